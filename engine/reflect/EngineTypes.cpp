// Registration of the engine's own types, and the reference fix-up Instantiate uses.
#include "engine/animation/Animation.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/flow/FlowTypes.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// Copies made by Instantiate still point at the originals' objects; point references that lead
// into the copied tree at the copies instead (references leading outside stay as they are).
void RemapClonedReferences(const std::vector<std::pair<const Object*, Object*>>& copies) {
    RefRemap remap;
    for (const auto& [original, copy] : copies) remap.map[original] = copy;
    for (const auto& [original, copy] : copies) {
        auto* component = dynamic_cast<Component*>(copy);
        if (!component) continue;
        const TypeInfo* type = TypeRegistry::TypeOf(*component);
        if (!type || !type->fromObject) continue;
        type->ForEachField(type->fromObject(component), [&](const FieldInfo& field, void* object) {
            if (field.remap) field.remap(object, remap);
        });
    }
}

struct GameObjectType {
    static void Reflect(TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); }
};

struct TransformType {
    static void Reflect(TypeBuilder<Transform>& t) {
        t.Base<Component>()
            .Property("position", &Transform::localPosition, &Transform::set_localPosition)
            .Property("rotation", &Transform::localEulerAngles, &Transform::set_localEulerAngles)
            .Property("scale", &Transform::localScale, &Transform::set_localScale)
            .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
            .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling);
    }
};

struct BehaviourType {
    static void Reflect(TypeBuilder<Behaviour>& t) {
        t.Base<Component>().Property("enabled", &Behaviour::enabled, &Behaviour::set_enabled);
    }
};

}  // namespace

void RegisterEngineTypes() {
    TypeRegistry::Register<Object>("Object");
    TypeRegistry::Register<GameObject>("GameObject", &GameObjectType::Reflect);
    TypeRegistry::Register<Component>("Component");
    TypeRegistry::Register<Transform>("Transform", &TransformType::Reflect);
    TypeRegistry::Register<Behaviour>("Behaviour", &BehaviourType::Reflect);
    TypeRegistry::Register<EventBinding>("EventBinding");
    RegisterRenderTypes();
    RegisterAnimationTypes();
    GameObject::SetCloneFixup(&RemapClonedReferences);
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterTweenModule();
    RegisterAudioTypes();
    RegisterFlowTypes();
}

}  // namespace engine
