// Helpers for flowchart tests: a flowchart built from the scene-file form, and a command that
// records when it runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/World.h"

namespace engine::testing {

// Appends its `mark` to a shared list when entered, then leaves as told: continue, jump to
// `jumpTo` (when >= 0), hold the block (hold), or throw (fail).
class Mark : public Command {
public:
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    std::string mark;
    int jumpTo = -1;
    bool hold = false;
    bool fail = false;

    void OnEnter() override {
        Seen().push_back(mark);
        if (fail) throw std::runtime_error("broken command " + mark);
        if (hold) return;
        if (jumpTo >= 0) {
            Continue(jumpTo);
        } else {
            Continue();
        }
    }
    std::string GetSummary() const override { return mark; }
    static void Reflect(TypeBuilder<Mark>& t) {
        t.Base<Command>()
            .Field("mark", &Mark::mark)
            .Field("jumpTo", &Mark::jumpTo)
            .Field("hold", &Mark::hold)
            .Field("fail", &Mark::fail);
    }
};

// A world whose scene holds one object "Logic" with the flowchart described by `flowchartJson`
// (the component's members after "type").
class FlowWorld : public World {
public:
    explicit FlowWorld(std::string_view flowchartJson, std::string_view otherObjects = "") {
        TypeRegistry::Register<Mark>("Mark");
        Mark::Seen().clear();
        std::string text = "[{\"name\": \"Logic\", \"components\": [{\"type\": \"Flowchart\", " +
                           std::string(flowchartJson) + "}]}" +
                           (otherObjects.empty() ? std::string() : ", " + std::string(otherObjects)) + "]";
        roots = LoadSceneText(text, "flow.prefab.json");
        flowchart = roots.empty() ? nullptr : roots[0]->GetComponent<Flowchart>();
    }
    std::vector<GameObject*> roots;
    Flowchart* flowchart = nullptr;
};

}  // namespace engine::testing
