// Starting a level's flowchart blocks from scene events.
#include "game/minigames/levelhelpers/Level11Mgr.h"

#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"

// Hands the block name to the shared mini-game starter, with this object and its flowchart; the
// flowchart reference is passed on unchecked, and the caller gets no result back.
void Level11Mgr::BlockStartExecution(const std::string& blockName) {
    game::StartMiniGameBlock(gameObject(), Flowchart.get(), blockName);
}

void Level11Mgr::Reflect(engine::TypeBuilder<Level11Mgr>& t) {
    t.Base<engine::Behaviour>()
        .Field("Flowchart", &Level11Mgr::Flowchart)
        .Method("BlockStartExecution", &Level11Mgr::BlockStartExecution);
}
