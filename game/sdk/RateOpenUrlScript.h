// ZVChannel::RateOpenUrlScript: a "rate us" button a channel table attaches: a click opens the
// store page given as "Key1" of the entry's settings. Without a "Key1" the button opens nothing.
// Only web and store links open, through the platform's opener (never a shell).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sdk/IChannelLink.h"

namespace engine {
class Button;
template <typename T>
class TypeBuilder;
}  // namespace engine

namespace ZVChannel {

class RateOpenUrlScript : public engine::Behaviour, public IChannelLink {
public:
    engine::Ref<engine::Button> m_Btn;
    std::string m_URL;

    void ChannelLink(const std::map<std::string, std::string>& obj) override;
    void OnClick();

    std::string TypeName() const override { return "RateOpenUrlScript"; }
    static void Reflect(engine::TypeBuilder<RateOpenUrlScript>& type);

protected:
    void Start() override;
};

}  // namespace ZVChannel
