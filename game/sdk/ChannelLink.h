// ZVChannel::ChannelLink: the marker of a scene object whose look depends on the store channel.
// When its object starts it asks the channel manager to apply the table's entry for ID to Go (or,
// when Go is unset, to its own object).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <typename T>
class TypeBuilder;
}  // namespace engine

namespace ZVChannel {

class ChannelLink : public engine::Behaviour {
public:
    int ID = 0;
    engine::Ref<engine::GameObject> Go;

    std::string TypeName() const override { return "ChannelLink"; }
    static void Reflect(engine::TypeBuilder<ChannelLink>& type);

protected:
    void Start() override;
};

}  // namespace ZVChannel
