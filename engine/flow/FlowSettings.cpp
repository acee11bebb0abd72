// Per-engine settings of the flowchart runtime.
#include "engine/flow/FlowSettings.h"

#include <exception>

#include "engine/core/Core.h"

namespace engine {

FlowSettings& FlowSettings::Current() {
    return Engine::Current().Service<FlowSettings>();
}

float FlowSettings::EffectVolume() const {
    if (!effectVolume_) return 1.0f;
    try {
        return effectVolume_();
    } catch (const std::exception& e) {
        Debug::LogError(Str("effect volume provider failed: ", e.what()));
    } catch (...) {
        Debug::LogError("effect volume provider failed");
    }
    return 1.0f;
}

}  // namespace engine
