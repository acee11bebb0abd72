/*
 * Runs panels as a stack: GetPanel turns a type into a live component, and the pushes and pops
 * call its hooks. The table is read in the constructor and decides which types may be shown, while
 * the scene lookup goes by the type's name. A type that cannot be located leaves the stack as it
 * was.
 */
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
    // Logs before the move empties the text; the kept copy lets GetPanel quote it later.
    auto fault = [this](std::string text) {
        engine::Debug::LogError(engine::Str("UIManager: ", text));
        tableFaults_.push_back(std::move(text));
    };
    auto text = engine::Resources::LoadText(kPanelTable);
    if (!text) {
        fault(engine::Str("the panel table \"", kPanelTable, "\" is missing, so no panel can be shown"));
        return;
    }
    UIPanelTypeJson table;
    std::string error;
    if (!engine::JsonMapper::FromJson(text->text(), &table, &error)) {
        fault(engine::Str(kPanelTable, ": ", error, " (no panel can be shown)"));
        return;
    }
    // A bad entry costs only its own panel; the rest of the table still works.
    for (size_t i = 0; i < table.infoList.size(); ++i) {
        const UIPanelInfo& info = table.infoList[i];
        if (!info.HasKnownType()) {
            fault(engine::Str(kPanelTable, ": /infoList/", i, "/panelTypeString: \"", info.panelTypeString,
                              "\" names no UIPanelType value"));
        } else if (!panelPathDict_.emplace(info.panelType, info.path).second) {
            fault(engine::Str(kPanelTable, ": /infoList/", i, ": ", info.panelTypeString,
                              " is listed twice; the first entry is kept"));
        }
    }
}

BasePanel* UIManager::Fail(std::string fault) {
    engine::Debug::LogError(engine::Str("UIManager: ", fault));
    lastFault_ = std::move(fault);
    return nullptr;
}

BasePanel* UIManager::GetPanel(UIPanelType panelType) {
    // The Ref is tested too, because the entry of a destroyed panel stays in the map; the search
    // below then replaces it.
    if (auto found = panelDict_.find(panelType); found != panelDict_.end() && found->second) {
        return found->second.get();
    }
    const char* name = UIPanelTypeName(panelType);
    if (!panelPathDict_.contains(panelType)) {
        std::string fault = engine::Str(kPanelTable, " has no entry for ", name);
        // The entry is usually there but spelled wrong; name that entry rather than the panel.
        for (const std::string& tableFault : tableFaults_) fault += "; " + tableFault;
        return Fail(std::move(fault));
    }
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        return Fail(engine::Str("no active object \"", name,
                                "\" in the scene (a panel must be active the first time it is pushed)"));
    }
    auto* panel = object->GetComponent<BasePanel>();
    if (!panel) return Fail(engine::Str("the object \"", name, "\" has no panel component"));
    panelDict_[panelType] = panel;
    return panel;
}

BasePanel* UIManager::Top() const {
    return panelStack_.empty() ? nullptr : panelStack_.back().get();
}

void UIManager::PushPanel(UIPanelType panelType) {
    BasePanel* panel = GetPanel(panelType);
    if (!panel) return;
    // Reached only once the new panel is located, so a failed push never pauses the current one.
    // The new panel is stacked after OnEnter, so Top() still gives the old one during that call.
    if (BasePanel* top = Top()) top->OnPause();
    panel->OnEnter();
    panelStack_.emplace_back(panel);
}

void UIManager::PopPanel() {
    if (panelStack_.empty()) return;
    // Copied because pop_back destroys the stack's own Ref. A panel destroyed meanwhile is dropped
    // without OnExit, and the next one still resumes.
    engine::Ref<BasePanel> top = panelStack_.back();
    panelStack_.pop_back();
    if (top) top->OnExit();
    if (BasePanel* next = Top()) next->OnResume();
}

// Panels underneath are resumed before they exit in turn: with A below B, the calls are B OnExit,
// A OnResume, A OnExit.
void UIManager::PopAllPanel() {
    while (!panelStack_.empty()) PopPanel();
}

BasePanel* UIManager::FindPanel(UIPanelType ty) const {
    auto found = panelDict_.find(ty);
    // Also true for a panel that was located once but has since been destroyed; the scene is not
    // searched again here.
    if (found == panelDict_.end() || !found->second) {
        engine::Debug::LogError(
            engine::Str("UIManager.FindPanel: ", UIPanelTypeName(ty), " was never pushed"));
        return nullptr;
    }
    return found->second.get();
}
