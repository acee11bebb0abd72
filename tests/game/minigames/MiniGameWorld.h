// MiniGameWorld: a FlowWorld ("Logic" holds the level flowchart) beside a stand-in "UICanvas"
// whose GameFacade never starts but answers Instance(), with its two cover layers "ZZ" and
// "UiZZ" and the data flowchart "Data", and the game's volume at 0.5, so the mini-games' cover and
// sound calls reach something a test can look at.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/GameFacade.h"
#include "tests/engine/flow/FlowWorld.h"

namespace minigame_test {

// The engine's and the game's types, registered before the world loads its scene.
struct GameTypesFirst {
    GameTypesFirst() {
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
    }
};

class MiniGameWorld : private GameTypesFirst, public engine::testing::FlowWorld {
public:
    MiniGameWorld(const std::string& flowchart, const std::string& objects)
        : FlowWorld(flowchart, Facade() + (objects.empty() ? "" : ", " + objects)) {
        // The game's volume, as the start-up would apply a saved one: every sound is heard at it.
        if (GameFacade* facade = GameFacade::Instance()) facade->SetMenuVolume(0.5f, /*save=*/false);
    }

    static bool Covered() {
        engine::GameObject* zz = engine::GameObject::Find("ZZ");
        return zz != nullptr;  // lookups find active objects only
    }

private:
    static std::string Facade() {
        return R"({"name": "Data", "components": [{"type": "Flowchart",
                    "variables": [{"key": "Volume", "type": "float", "value": 0.5}]}]},
                  {"name": "ZZ", "active": false},
                  {"name": "UICanvas", "components": [{"type": "GameFacade", "enabled": false,
                    "ZZ": "@ZZ", "UiZZ": "@UICanvas/UiZZ", "DataFlowchart": "@Data:Flowchart"}],
                   "children": [{"name": "UiZZ", "active": false}]})";
    }
};

}  // namespace minigame_test
