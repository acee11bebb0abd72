// ScreenProperty: reads the screen's size into a flowchart variable. Get Width and Get Hight store
// the size in pixels into an integer variable; Get WidthHightRatio stores height ÷ width (1.7777778
// on a 1080 × 1920 portrait screen) into a float variable. The screen cannot be set: Set only logs a
// warning. inOutVar is the key of the variable; a variable of the wrong kind, or a ratio of a screen
// without width, stores nothing (logged). The block goes on at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/flow/Command.h"

class ScreenProperty : public engine::Command {
public:
    enum class GetSet : int32_t { Get = 0, Set = 1 };
    enum class Property : int32_t { Width = 0, Hight = 1, WidthHightRatio = 2 };

    GetSet getOrSet = GetSet::Get;
    Property property = Property::Width;
    std::string inOutVar;

    void OnEnter() override;
    std::string GetSummary() const override;
    static void Reflect(engine::TypeBuilder<ScreenProperty>& type);

    // Registers the two nested enumerations (before the class).
    static void RegisterEnums();
};
