#pragma once
// Handles to scene objects and components that turn false once their target is destroyed.
#include <memory>

namespace engine {

// Shared between a tracked object and every handle to it; outlives the object.
struct Lifeline {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked() : lifeline_(std::make_shared<Lifeline>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { lifeline_->alive = false; }

    bool isAlive() const { return lifeline_->alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

protected:
    // Called when destruction is decided; handles go false from here on.
    void markDestroyed() { lifeline_->alive = false; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifeline_(target ? target->lifeline() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.get()), lifeline_(other.get() ? other.get()->lifeline() : nullptr) {}

    T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        target_ = nullptr;
        lifeline_.reset();
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
