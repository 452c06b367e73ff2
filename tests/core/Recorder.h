#pragma once
// A component that writes every callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onPhysicsStep() override { note("physics"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

inline Recorder& record(engine::SceneObject& object, Journal& journal, std::string label) {
    // Journal attached before the component's callbacks can run: build it detached, then attach.
    auto recorder = std::make_unique<Recorder>();
    recorder->journal = &journal;
    recorder->label = std::move(label);
    return static_cast<Recorder&>(object.addComponent(std::move(recorder)));
}

}  // namespace test
