#pragma once
// One car's upgrade bonus tables: entry i of a list is the bonus of upgrade level i (levels 0 to 9).
#include <string>
#include <vector>

namespace engine {
struct ReadContext;
}

struct Vel_VehicleUpgrades {
    std::vector<float> tireTraction;
    std::vector<float> steerSensitivity;
    std::vector<float> topSpeed;
    std::vector<float> acceleration;
    std::vector<float> brakePower;

    static constexpr int levelCount = 10;

    // Every list covers all levels; where names this table in the error. Throws ContentError.
    void validate(const engine::ReadContext& context, const std::string& where) const;
};
