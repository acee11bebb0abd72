// Time reads the clock of the current engine; with none (plain unit tests) it reads zeros.
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
const Clock& CurrentClock() {
    static const Clock kStopped{};
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->clock() : kStopped;
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = CurrentClock();
    return static_cast<float>(c.inFixedStep ? c.fixedDelta : c.delta);
}
float Time::time() {
    return static_cast<float>(CurrentClock().time);
}
double Time::timeAsDouble() {
    return CurrentClock().time;
}
float Time::fixedDeltaTime() {
    return static_cast<float>(CurrentClock().fixedDelta);
}
long long Time::frameCount() {
    return CurrentClock().frameCount;
}

}  // namespace engine
