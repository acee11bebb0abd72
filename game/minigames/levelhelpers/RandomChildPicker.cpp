// Showing a weighted pick of an object's children.
#include "game/minigames/levelhelpers/RandomChildPicker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/levelhelpers/RandomController.h"

// Draws names by weight and switches the matching children on or off. Pick fills a temporary
// RandomController, keeps its result in Picked and then goes through the children once. It can be
// called again, since Picked is cleared first and each candidate is set anew.
void RandomChildPicker::Pick() {
    Picked.clear();
    try {
        RandomController controller(Count);
        controller.datas = datas;
        // Clamped before narrowing to 16 bits: -5 becomes 0 and 70000 becomes 65535, where a bare
        // cast would wrap it to 4464.
        for (int w : weights) controller.weights.push_back(static_cast<uint16_t>(std::clamp(w, 0, 65535)));
        engine::RandomGenerator rand(
            static_cast<uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
        Picked = controller.ControllerRandomExtract(&rand);
    } catch (const std::out_of_range& e) {
        engine::Debug::LogError(
            engine::Str(game::ObjectPath(gameObject()), ": RandomChildPicker Count ", Count, ": ", e.what()));
        // A Count outside 0 to 2 leaves the children as they were, whereas a draw that returns
        // nothing goes on and hides the candidates.
        return;
    }
    for (const auto& child : gameObject()->children()) {
        const std::string& name = child->name();
        if (std::find(datas.begin(), datas.end(), name) == datas.end()) continue;
        child->SetActive(std::find(Picked.begin(), Picked.end(), name) != Picked.end());
    }
}

void RandomChildPicker::Reflect(engine::TypeBuilder<RandomChildPicker>& t) {
    t.Base<engine::Behaviour>()
        .Field("Count", &RandomChildPicker::Count)
        .Field("datas", &RandomChildPicker::datas)
        .Field("weights", &RandomChildPicker::weights)
        .Field("Picked", &RandomChildPicker::Picked)
        .Method("Pick", &RandomChildPicker::Pick);
}
