// PushPanelByPlot and PopPanelByPlot: the level-script commands that open and close panels of the
// panel stack from a block, so scene buttons (the result screen's home button, the menu buttons)
// and flowcharts can move between screens without code of their own.
#pragma once

#include <string>

#include "engine/flow/Command.h"

// Pushes the panel named `PanelName` (the exact, case-sensitive name of a UIPanelType value). A
// name that names no panel pushes nothing, is logged and holds the block at this command.
class PushPanelByPlot : public engine::Command {
public:
    std::string PanelName;

    void OnEnter() override;
    static void Reflect(engine::TypeBuilder<PushPanelByPlot>& type);
};

// Pops the top panel, or every panel when `IsPopAll`.
class PopPanelByPlot : public engine::Command {
public:
    bool IsPopAll = false;

    void OnEnter() override;
    static void Reflect(engine::TypeBuilder<PopPanelByPlot>& type);
};
