#pragma once
// A component whose named operations write down how they were called, for click lists and events.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test {

class CallLog : public engine::Component {
public:
    std::vector<std::string> calls;

    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int v) { calls.push_back("TakeInt " + std::to_string(v)); }
    void TakeFloat(float v) { calls.push_back("TakeFloat " + std::to_string(v)); }
    void TakeString(const std::string& v) { calls.push_back("TakeString " + v); }
    void TakeBool(bool v) { calls.push_back(std::string("TakeBool ") + (v ? "true" : "false")); }
};

}  // namespace test
