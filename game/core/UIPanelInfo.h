// UIPanelInfo: one entry of the panel table "Jsons/UIPanelType": a panel's type name and its
// resource path. The type itself is not in the JSON; it is parsed from the name (exact,
// case-sensitive) once the entry has been read.
#pragma once

#include <string>

#include "game/core/UIPanelType.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

struct UIPanelInfo {
    // What panelType holds when panelTypeString names no panel.
    static constexpr UIPanelType kUnknown = static_cast<UIPanelType>(-1);

    UIPanelType panelType = kUnknown;
    std::string panelTypeString;
    std::string path;

    void OnAfterDeserialize();
    bool HasKnownType() const { return panelType != kUnknown; }

    static void Reflect(engine::TypeBuilder<UIPanelInfo>& type);
};
