#include "engine/audio/MusicTracks.h"

namespace engine {

const std::vector<SongPlan>& musicTracks() {
    static const std::vector<SongPlan> tracks = {
        // Minor and driving: i - VI - III - VII, then iv - VI - i - VII.
        {"Music Night Drive", 112, 57, true, {0, 5, 2, 6}, {3, 5, 0, 6}, BassStyle::Eighths, DrumStyle::Backbeat, 7},
        // Bright and easy: I - V - vi - IV, then IV - V - iii - vi.
        {"Music Sunset Cruise", 96, 53, false, {0, 4, 5, 3}, {3, 4, 2, 5}, BassStyle::Syncopated, DrumStyle::HalfTime, 19},
        // Fast and pumping: i - VII - VI - VII, then i - iv - VI - v.
        {"Music Full Throttle", 128, 52, true, {0, 6, 5, 6}, {0, 3, 5, 4}, BassStyle::Offbeat, DrumStyle::FourOnTheFloor, 31},
    };
    return tracks;
}

}  // namespace engine
