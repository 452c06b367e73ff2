#pragma once
// The resource store's loader of audio clips: every synthesised clip is made once and then read from
// the clip cache (engine::ClipCache) in later runs. A long clip whose length is known beforehand (a
// song) is handed out at once as a clip still waiting for its samples, and read or synthesised on a
// worker thread, so no frame waits for music; it plays as silence of its full length until then.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipCache.h"

namespace engine {

class CachedClips {
public:
    static CachedClips& instance();
    ~CachedClips();

    std::shared_ptr<AudioClip> load(const std::string& name);
    // Caches in that folder from now on (nullopt: no cache) and forgets every clip loaded so far.
    void useDirectory(std::optional<std::filesystem::path> directory);
    std::optional<std::filesystem::path> directory() const;
    // Results-only runs (the race command) promise that no clip is heard from now on: a clip whose
    // length is known beforehand (a song) is handed out as it is, keeping time as silence, and its
    // samples are never read or made.
    void setUnheard(bool unheard);
    // Blocks until every waiting clip handed out so far has its samples.
    void finishPending();
    // Forgets the clips still waiting (they stay silent) and ends the worker once the clip in hand is
    // made. Called before the process exits: the tables a clip is made from are destroyed at exit, in
    // no order the worker could follow.
    void stop();

private:
    CachedClips();
    std::shared_ptr<AudioClip> readOrSynthesise(const std::string& name, bool streamed);
    void queue(std::shared_ptr<AudioClip> planned);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<ClipCache> cache_;
    std::deque<std::shared_ptr<AudioClip>> waiting_;
    bool busy_ = false;
    bool working_ = false;
    bool unheard_ = false;
    std::thread worker_;
};

}  // namespace engine
