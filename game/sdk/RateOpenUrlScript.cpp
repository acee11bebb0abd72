/*
 * Takes the link in ChannelLink, hooks the button in Start and opens the link in OnClick. The link
 * is read at click time, so ChannelLink may run before or after Start.
 */
#include "game/sdk/RateOpenUrlScript.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace ZVChannel {

void RateOpenUrlScript::Reflect(engine::TypeBuilder<RateOpenUrlScript>& type) {
    type.Base<engine::Behaviour>()
        .Field("m_URL", &RateOpenUrlScript::m_URL)
        .Method("OnClick", &RateOpenUrlScript::OnClick);
}

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& obj) {
    auto found = obj.find("Key1");
    // A missing "Key1" clears the field, so an address set earlier, for example through
    // reflection, does not survive.
    m_URL = found == obj.end() ? std::string() : found->second;
}

void RateOpenUrlScript::Start() {
    m_Btn = gameObject()->GetComponent<engine::Button>();
    if (!m_Btn) return;
    engine::Ref<RateOpenUrlScript> self = this;
    m_Btn->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void RateOpenUrlScript::OnClick() {
    if (m_URL.empty()) return;
    engine::Application::OpenURL(m_URL);
}

}  // namespace ZVChannel
