// ZVChannel::OppoDoGetVerifiedInfo: on the "oppo" channel, asks the store's game centre for the
// player's verification when its object starts; on other channels it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace ZVChannel {

class OppoDoGetVerifiedInfo : public engine::Behaviour {
public:
    std::string TypeName() const override { return "OppoDoGetVerifiedInfo"; }
    static void Reflect(engine::TypeBuilder<OppoDoGetVerifiedInfo>& type);

protected:
    void Start() override;
};

}  // namespace ZVChannel
