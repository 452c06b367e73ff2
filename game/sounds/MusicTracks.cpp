#include "game/sounds/MusicTracks.h"

namespace sounds {

using namespace engine;

const std::vector<SongPlan>& musicTracks() {
    static const std::vector<SongPlan> tracks = {
        // "Night Drive": minor and driving, i - VI - III - VII, then iv - VI - i - VII.
        {"Music 1", 112, 57, true, {0, 5, 2, 6}, {3, 5, 0, 6}, BassStyle::Eighths, DrumStyle::Backbeat, 7},
        // "Sunset Cruise": bright and easy, I - V - vi - IV, then IV - V - iii - vi.
        {"Music 2", 96, 53, false, {0, 4, 5, 3}, {3, 4, 2, 5}, BassStyle::Syncopated, DrumStyle::HalfTime, 19},
        // "Full Throttle": fast and pumping, i - VII - VI - VII, then i - iv - VI - v.
        {"Music 3", 128, 52, true, {0, 6, 5, 6}, {0, 3, 5, 4}, BassStyle::Offbeat, DrumStyle::FourOnTheFloor, 31},
    };
    return tracks;
}

}  // namespace sounds
