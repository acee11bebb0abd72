// UIManager: the panel stack. Pushing a panel pauses the one below and enters the new one; popping
// exits the top panel and resumes the one that comes to the top. The stack creates no panels: they
// all live under "UICanvas" from the start and are found by name (the UIPanelType value's name)
// the first time they are asked for, so each must be active then; once found, a panel is kept and
// found again even while its object is inactive. Showing and hiding is each panel's own business.
// There is one manager per engine (so each test's engine has its own), made on first use, which
// reads the panel table "Jsons/UIPanelType".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/UIPanelInfo.h"
#include "game/core/UIPanelType.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class BasePanel;

class UIManager {
public:
    struct UIPanelTypeJson {
        std::vector<UIPanelInfo> infoList;
        static void Reflect(engine::TypeBuilder<UIPanelTypeJson>& type);
    };

    // Reads the panel table; use Instance() rather than making one.
    UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    static UIManager& Instance();

    void PushPanel(UIPanelType panelType);
    void PopPanel();
    void PopAllPanel();
    // The panel located for that type; null (logged) for a type that was never pushed.
    BasePanel* FindPanel(UIPanelType ty) const;

    // Why the last panel that could not be located was not: the table entry at fault (or the
    // table itself), or the scene object that is missing. Empty while every push succeeded.
    const std::string& lastFault() const { return lastFault_; }

    // The stack, bottom first (for checks and diagnostics).
    const std::vector<engine::Ref<BasePanel>>& panelStack() const { return panelStack_; }
    const std::map<UIPanelType, std::string>& panelPathDict() const { return panelPathDict_; }

private:
    void ParseUIPanelTypeJson();
    BasePanel* GetPanel(UIPanelType panelType);
    BasePanel* Top() const;
    BasePanel* Fail(std::string fault);

    std::map<UIPanelType, std::string> panelPathDict_;
    std::map<UIPanelType, engine::Ref<BasePanel>> panelDict_;
    std::vector<engine::Ref<BasePanel>> panelStack_;
    // What went wrong reading the panel table, each naming the table and the entry, in table order;
    // a panel without an entry is blamed on these.
    std::vector<std::string> tableFaults_;
    std::string lastFault_;
};
