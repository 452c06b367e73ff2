#include "engine/audio/CachedClips.h"

#include <set>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"

namespace engine {

namespace {
[[maybe_unused]] const bool loaderInstalled = [] {
    resources().setLoader<AudioClip>([](const std::string& name) { return CachedClips::instance().load(name); });
    return true;
}();
}  // namespace

CachedClips& CachedClips::instance() {
    static CachedClips clips;
    return clips;
}

CachedClips::CachedClips() {
    // The catalogue is made first, so it outlives this and the worker never reads a destroyed one.
    (void)synthesisedClipNames();
    if (auto directory = ClipCache::defaultDirectory()) cache_.emplace(*directory);
}

CachedClips::~CachedClips() { stop(); }

// The worker lives only while clips wait: one still ending at the process exit would race the leak
// checker's stop-the-world in the sanitiser builds.
void CachedClips::queue(std::shared_ptr<AudioClip> planned) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(planned));
    if (working_) return;
    if (worker_.joinable()) worker_.join();
    working_ = true;
    worker_ = std::thread([this] { work(); });
}

std::shared_ptr<AudioClip> CachedClips::load(const std::string& name) {
    if (std::shared_ptr<AudioClip> planned = plannedClip(name)) {
        bool unheard = false;
        {
            std::lock_guard lock(mutex_);
            unheard = unheard_;
        }
        if (!unheard) queue(planned);
        return planned;
    }
    std::shared_ptr<AudioClip> clip = readOrSynthesise(name, false);
    // Once per name: a misspelt clip played every frame must not flood the log.
    static std::mutex reportedMutex;
    static std::set<std::string> reported;
    std::lock_guard lock(reportedMutex);
    if (!clip && reported.insert(name).second) log::warning("no audio clip named \"" + name + "\"");
    return clip;
}

// A streamed clip is best played from the mapped file, so after making it the file is read back.
std::shared_ptr<AudioClip> CachedClips::readOrSynthesise(const std::string& name, bool streamed) {
    std::optional<ClipCache> cache;
    {
        std::lock_guard lock(mutex_);
        cache = cache_;
    }
    if (cache)
        if (std::shared_ptr<AudioClip> cached = cache->read(name)) return cached;
    std::shared_ptr<AudioClip> made = synthesiseClip(name);
    if (!made || !cache || !cache->write(*made) || !streamed) return made;
    std::shared_ptr<AudioClip> mapped = cache->read(name);
    return mapped ? mapped : made;
}

void CachedClips::work() {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty()) {
        std::shared_ptr<AudioClip> clip = waiting_.front();
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        std::shared_ptr<AudioClip> samples = readOrSynthesise(clip->name(), true);
        if (samples && !clip->supply(samples))
            log::error("audio clip \"" + clip->name() + "\" came out in another shape than planned; it stays silent");
        lock.lock();
        busy_ = false;
    }
    working_ = false;
    changed_.notify_all();
}

void CachedClips::stop() {
    std::unique_lock lock(mutex_);
    waiting_.clear();
    changed_.wait(lock, [this] { return !working_; });
    if (worker_.joinable()) worker_.join();
}

void CachedClips::useDirectory(std::optional<std::filesystem::path> directory) {
    finishPending();
    {
        std::lock_guard lock(mutex_);
        cache_.reset();
        if (directory) cache_.emplace(*directory);
    }
    for (const std::string& name : synthesisedClipNames()) resources().remove<AudioClip>(name);
}

std::optional<std::filesystem::path> CachedClips::directory() const {
    std::lock_guard lock(mutex_);
    if (!cache_) return std::nullopt;
    return cache_->directory();
}

void CachedClips::setUnheard(bool unheard) {
    std::lock_guard lock(mutex_);
    unheard_ = unheard;
}

void CachedClips::finishPending() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

}  // namespace engine
