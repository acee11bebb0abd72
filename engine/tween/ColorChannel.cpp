// Finding and driving the colour of a component: accessors registered in C++ first, then the
// registered "color" field.
#include "engine/tween/ColorChannel.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Finds a component's colour and reads or writes it through one of two routes: an accessor
// function or a reflected field. Of() picks the route once and stores it in the channel; Get() and
// Set() then follow it for as long as the component lives. Accessors sit in one shared list, built
// on first use, and channels refer to them by index, so entries must keep their positions.
std::vector<ColorChannel::Accessor>& ColorChannel::Accessors() {
    static std::vector<Accessor> accessors;
    return accessors;
}

// Replacing in place keeps the index, so channels made earlier use the new functions.
void ColorChannel::AddAccessor(std::type_index key, Getter get, Setter set) {
    for (Accessor& accessor : Accessors()) {
        if (accessor.key == key) {
            accessor.get = std::move(get);
            accessor.set = std::move(set);
            return;
        }
    }
    Accessors().push_back({key, std::move(get), std::move(set)});
}

std::optional<ColorChannel> ColorChannel::Of(Component& component) {
    ColorChannel channel;
    channel.component_ = &component;
    const auto& accessors = Accessors();
    // The first accessor to answer true wins, in order of registration. The probed colour itself
    // is dropped.
    for (size_t i = 0; i < accessors.size(); ++i) {
        Color probe;
        if (accessors[i].get && accessors[i].get(component, &probe)) {
            channel.accessor_ = static_cast<int>(i);
            return channel;
        }
    }
    const TypeInfo* type = TypeRegistry::TypeOf(component);
    if (!type || !type->fromObject) return std::nullopt;
    // The walk goes from the component's own type towards its bases, so a derived "color" field is
    // found before an inherited one.
    for (const TypeInfo* t = type; t; t = t->base) {
        for (const FieldInfo& field : t->fields) {
            if (field.name == "color" && field.kind == FieldKind::Color && field.valueType == typeid(Color) &&
                field.get && field.set) {
                channel.type_ = type;
                channel.declaring_ = t;
                channel.field_ = &field;
                return channel;
            }
        }
        // Without toBase, FieldOwner() could not reach a field declared further up.
        if (!t->toBase) break;
    }
    return std::nullopt;
}

// An object's own channels come before those of its children, depth first. A destroyed child is
// skipped with everything below it.
std::vector<ColorChannel> ColorChannel::Collect(GameObject& object, bool includeChildren) {
    std::vector<ColorChannel> channels;
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        if (auto channel = Of(*component)) channels.push_back(std::move(*channel));
    }
    if (includeChildren) {
        for (const auto& child : object.children()) {
            if (child->IsDestroyed()) continue;
            auto below = Collect(*child, true);
            channels.insert(channels.end(), std::make_move_iterator(below.begin()),
                            std::make_move_iterator(below.end()));
        }
    }
    return channels;
}

// A base part may lie at another address than the whole object, so the pointer is converted one
// base at a time until it fits the type that declares the field. A failed conversion ends the walk
// with null.
void* ColorChannel::FieldOwner() const {
    void* object = type_->fromObject(component_.get());
    for (const TypeInfo* t = type_; t != declaring_ && object; t = t->base) object = t->toBase(object);
    return object;
}

// A default Color comes back when the component is gone or the field's owner can't be reached.
Color ColorChannel::Get() const {
    Color color;
    if (!component_) return color;
    if (accessor_ >= 0) {
        Accessors()[static_cast<size_t>(accessor_)].get(*component_, &color);
    } else if (void* owner = FieldOwner()) {
        field_->Get(owner, &color);
    }
    return color;
}

void ColorChannel::Set(Color color) const {
    if (!component_) return;
    if (accessor_ >= 0) {
        Accessors()[static_cast<size_t>(accessor_)].set(*component_, color);
    } else if (void* owner = FieldOwner()) {
        field_->Set(owner, color);
    }
}

}  // namespace engine
