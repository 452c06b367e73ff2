// Arbitrary bytes as a stored ghost lap, and as an imported JSON file: read, or refused cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/race/GhostLap.h"
#include "game/race/GhostLapJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const GhostLap lap = decodeGhostLap(bytes);
        lap.at(lap.lapTime / 2);
    } catch (const BadGhostLap&) {
    }
    try {
        ghostLapsFromJson(bytes);
    } catch (const BadGhostLap&) {
    }
    return 0;
}
