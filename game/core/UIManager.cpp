#include "game/core/UIManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/reflect/JsonMapper.h"
#include "game/core/BasePanel.h"

namespace {
constexpr const char* kPanelTable = "Jsons/UIPanelType";
}

void UIManager::UIPanelTypeJson::Reflect(engine::TypeBuilder<UIPanelTypeJson>& type) {
    type.Field("infoList", &UIPanelTypeJson::infoList);
}

UIManager::UIManager() {
    ParseUIPanelTypeJson();
}

UIManager& UIManager::Instance() {
    return engine::Engine::Current().Service<UIManager>();
}

void UIManager::ParseUIPanelTypeJson() {
    auto text = engine::Resources::LoadText(kPanelTable);
    if (!text) {
        engine::Debug::LogError(engine::Str("UIManager: the panel table \"", kPanelTable,
                                            "\" is missing, so no panel can be shown"));
        return;
    }
    UIPanelTypeJson table;
    std::string error;
    if (!engine::JsonMapper::FromJson(text->text(), &table, &error)) {
        engine::Debug::LogError(engine::Str(kPanelTable, ": ", error, " (no panel can be shown)"));
        return;
    }
    // A bad entry costs only its own panel; the rest of the table still works.
    for (size_t i = 0; i < table.infoList.size(); ++i) {
        const UIPanelInfo& info = table.infoList[i];
        if (!info.HasKnownType()) {
            engine::Debug::LogError(engine::Str(kPanelTable, ": /infoList/", i, "/panelTypeString: \"",
                                                info.panelTypeString, "\" names no UIPanelType value"));
        } else if (!panelPathDict_.emplace(info.panelType, info.path).second) {
            engine::Debug::LogError(engine::Str(kPanelTable, ": /infoList/", i, ": ", info.panelTypeString,
                                                " is listed twice; the first entry is kept"));
        }
    }
}

BasePanel* UIManager::GetPanel(UIPanelType panelType) {
    if (auto found = panelDict_.find(panelType); found != panelDict_.end() && found->second) {
        return found->second.get();
    }
    const char* name = UIPanelTypeName(panelType);
    if (!panelPathDict_.contains(panelType)) {
        engine::Debug::LogError(engine::Str("UIManager: ", kPanelTable, " has no entry for ", name));
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        engine::Debug::LogError(engine::Str("UIManager: no active object \"", name,
                                            "\" (a panel must be active the first time it is pushed)"));
        return nullptr;
    }
    auto* panel = object->GetComponent<BasePanel>();
    if (!panel) {
        engine::Debug::LogError(engine::Str("UIManager: the object \"", name, "\" has no panel component"));
        return nullptr;
    }
    panelDict_[panelType] = panel;
    return panel;
}

BasePanel* UIManager::Top() const {
    return panelStack_.empty() ? nullptr : panelStack_.back().get();
}

void UIManager::PushPanel(UIPanelType panelType) {
    BasePanel* panel = GetPanel(panelType);
    if (!panel) return;
    if (BasePanel* top = Top()) top->OnPause();
    panel->OnEnter();
    panelStack_.emplace_back(panel);
}

void UIManager::PopPanel() {
    if (panelStack_.empty()) return;
    engine::Ref<BasePanel> top = panelStack_.back();
    panelStack_.pop_back();
    if (top) top->OnExit();
    if (BasePanel* next = Top()) next->OnResume();
}

void UIManager::PopAllPanel() {
    while (!panelStack_.empty()) PopPanel();
}

BasePanel* UIManager::FindPanel(UIPanelType ty) const {
    auto found = panelDict_.find(ty);
    if (found == panelDict_.end() || !found->second) {
        engine::Debug::LogError(
            engine::Str("UIManager.FindPanel: ", UIPanelTypeName(ty), " was never pushed"));
        return nullptr;
    }
    return found->second.get();
}
