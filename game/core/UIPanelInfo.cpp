/*
 * Binds the two text fields of an entry and resolves the panel name through the enum registry.
 */
#include "game/core/UIPanelInfo.h"

#include "engine/reflect/TypeBuilder.h"

void UIPanelInfo::Reflect(engine::TypeBuilder<UIPanelInfo>& type) {
    type.Field("panelTypeString", &UIPanelInfo::panelTypeString).Field("path", &UIPanelInfo::path);
}

void UIPanelInfo::OnAfterDeserialize() {
    const engine::EnumInfo* names = engine::TypeRegistry::FindEnum(typeid(UIPanelType));
    int64_t value = 0;
    // While the enumeration is unregistered names is null, and the entry becomes kUnknown.
    panelType = names && names->ValueOf(panelTypeString, &value) ? static_cast<UIPanelType>(value) : kUnknown;
}
