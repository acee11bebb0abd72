// Component and Behaviour: enabling, routines, names.
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Answers a component's questions through the game object it is attached to, giving null, an empty
// tag or false while detached. A behaviour passes changes of its switch to the scene and its
// routines to the current engine's scheduler, with itself as owner. A copy keeps neither
// attachment nor cloner: both start null.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kNone;
    return gameObject_ ? gameObject_->tag() : kNone;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

std::string Component::TypeName() const {
    // The demangled class name without namespaces; classes registered for content override it.
    int status = 0;
    // The buffer comes from malloc, hence the free below, which accepts null. A class
    // engine::Button has its last "::" at 6, so substr(8) gives "Button".
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* object = gameObject();
    // The new value is already stored, so an inactive object only remembers it. The
    // enableDelivered_ tests below keep OnEnable and OnDisable in pairs.
    if (!object || IsDestroyed() || !object->activeInHierarchy()) return;
    if (enabled && !enableDelivered_) {
        object->scene()->Enable(*this);
    } else if (!enabled && enableDelivered_) {
        object->scene()->Disable(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() && gameObject()->activeInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || IsDestroyed() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning(Str("routine not started: ", gameObject() ? gameObject()->name() : std::string("?"),
                              "/", TypeName(), " is inactive or destroyed"));
        return 0;
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    // TryCurrent makes stopping a no-op when no engine is current, where Current would assert.
    if (Engine* engine = Engine::TryCurrent()) engine->routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAll(this);
}

}  // namespace engine
