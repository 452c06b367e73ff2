#pragma once
// Stepwise routines: C++20 coroutines that wait for a frame, some seconds or a condition.
//
//   Routine blink() {
//       co_await nextFrame();
//       co_await seconds(0.5f);            // scaled time: frozen while the time scale is 0
//       co_await until([&] { return done; });
//       co_await otherRoutine();           // runs a nested routine to its end
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a routine waits for before it may resume.
struct Wait {
    enum class Kind { Frame, ScaledSeconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;  // relative when requested, absolute deadline once registered
    std::function<bool()> condition;
};

// Shared by a routine and the routines it awaits: the innermost frame to resume and its wait.
struct RoutineTask {
    std::coroutine_handle<> current;
    Wait wait;
    bool waitRegistered = false;
    long registeredFrame = 0;
    bool finished = false;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineTask> task;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                auto& promise = self.promise();
                if (promise.continuation) {
                    promise.task->current = promise.continuation;
                    return promise.continuation;
                }
                promise.task->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one, to its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
        auto& child = handle_.promise();
        child.task = parent.promise().task;
        child.continuation = parent;
        child.task->current = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that records a wait on the routine's task and suspends.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) {
        auto& task = *self.promise().task;
        task.current = self;
        task.wait = std::move(wait);
        task.waitRegistered = false;
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {Wait{Wait::Kind::Frame, 0, {}}}; }
inline WaitAwaiter seconds(float s) { return {Wait{Wait::Kind::ScaledSeconds, s, {}}}; }
inline WaitAwaiter realSeconds(float s) { return {Wait{Wait::Kind::RealSeconds, s, {}}}; }
inline WaitAwaiter until(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Condition, 0, std::move(condition)}};
}
// Waits until anything with an isDone() member reports done (web requests, loads).
template <class T>
WaitAwaiter untilDone(const T& operation) {
    return until([&operation] { return operation.isDone(); });
}

}  // namespace engine
