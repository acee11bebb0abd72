// ZVChannel::OppoJumpLeisureSubject: a button that, on the "oppo" channel, opens the store game
// centre's leisure page; on other channels a click does nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace ZVChannel {

class OppoJumpLeisureSubject : public engine::Behaviour {
public:
    void OnClick();

    std::string TypeName() const override { return "OppoJumpLeisureSubject"; }
    static void Reflect(engine::TypeBuilder<OppoJumpLeisureSubject>& type);

protected:
    void Start() override;
};

}  // namespace ZVChannel
