// The screen's size into flowchart variables.
#include "game/commands/ScreenProperty.h"

#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// Each table is indexed by the enumerator's number, so "WidthHightRatio" has to stay at index 2. A
// new enumerator needs its text at the matching place here and its pair in RegisterEnums.
const char* const kGetSetNames[] = {"Get", "Set"};
const char* const kPropertyNames[] = {"Width", "Hight", "WidthHightRatio"};

// N is deduced from the array, so the bound follows the table when it grows. Property 3 is past
// the three names and gives "?"; a negative number becomes a huge size_t and fails the same test,
// so no value reads outside the table.
template <typename E, size_t N>
const char* NameOf(E value, const char* const (&names)[N]) {
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "?";
}

}  // namespace

// These numbers must equal those of the enumerations in the header, since they are written out by
// hand and nothing here compares the two.
void ScreenProperty::RegisterEnums() {
    engine::TypeRegistry::RegisterEnum<GetSet>("ScreenProperty.GetSet", {{"Get", 0}, {"Set", 1}});
    engine::TypeRegistry::RegisterEnum<Property>("ScreenProperty.Property",
                                                 {{"Width", 0}, {"Hight", 1}, {"WidthHightRatio", 2}});
}

void ScreenProperty::OnEnter() {
    // Set is answered before the flowchart is asked for anything, so it warns the same way with or
    // without a variable. A property number outside the three matches no case and passes without a
    // warning, but the block still goes on.
    if (getOrSet == GetSet::Set) {
        switch (property) {
            case Property::Width:
                engine::Debug::LogWarning("Cannot Set Screen.width, it is read only");
                break;
            case Property::Hight:
                engine::Debug::LogWarning("Cannot Set Screen.height, it is read only");
                break;
            case Property::WidthHightRatio:
                engine::Debug::LogWarning("Cannot Set Screen.widthHightRatio, it is read only");
                break;
        }
        Continue();
        return;
    }
    engine::Flowchart* flowchart = GetFlowchart();
    // A command without a flowchart and a key that names nothing both end as a null variable, so
    // one test below covers the two.
    engine::Variable* variable = flowchart ? flowchart->FindVariable(inOutVar) : nullptr;
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogWarning(engine::Str(Where(), ": ", why, "; nothing is stored"));
    };
    int width = engine::Screen::width(), height = engine::Screen::height();
    if (!variable) {
        refuse(inOutVar.empty() ? std::string("no variable is set")
                                : engine::Str("no variable \"", inOutVar, "\" in the flowchart"));
    } else if (property == Property::WidthHightRatio) {
        // As<float>() serves as the type test: it gives null for a variable of another kind, and
        // only a non-null result is written through.
        if (!variable->As<float>()) {
            refuse(engine::Str("the ratio needs a float variable, \"", inOutVar, "\" is ",
                               engine::WithArticle(variable->type())));
        } else if (width <= 0) {
            // This keeps a zero or negative width out of the division below. Both sides are cast
            // to float there, so 1920 / 1080 gives 1.7777778 and not the integer 1.
            refuse("the screen has no width");
        } else {
            *variable->As<float>() = static_cast<float>(height) / static_cast<float>(width);
        }
    } else if (property == Property::Width || property == Property::Hight) {
        if (!variable->As<int>()) {
            refuse(engine::Str("the size needs an integer variable, \"", inOutVar, "\" is ",
                               engine::WithArticle(variable->type())));
        } else {
            *variable->As<int>() = property == Property::Width ? width : height;
        }
    } else {
        refuse(engine::Str("property ", static_cast<int>(property), " is unknown"));
    }
    // Stored or refused, each path of a Get arrives here, so a wrong variable never holds the
    // block.
    Continue();
}

std::string ScreenProperty::GetSummary() const {
    engine::Flowchart* flowchart = GetFlowchart();
    engine::Variable* variable = flowchart ? flowchart->FindVariable(inOutVar) : nullptr;
    // Either kind of variable is accepted for the summary; whether it suits the chosen property is
    // tested in OnEnter.
    if (!variable || (!variable->As<int>() && !variable->As<float>()))
        return "Error: no variable set to push or pull data to or from";
    return engine::Str(NameOf(getOrSet, kGetSetNames), " ", NameOf(property, kPropertyNames));
}

void ScreenProperty::Reflect(engine::TypeBuilder<ScreenProperty>& t) {
    t.Base<engine::Command>()
        .Field("getOrSet", &ScreenProperty::getOrSet)
        .Field("property", &ScreenProperty::property)
        .Field("inOutVar", &ScreenProperty::inOutVar);
    engine::CommandInfo(t, "Screen", "ScreenProperty", "获取Screen类的一些特性");
    engine::FieldTip(t, "getOrSet", "Get reads the screen; Set is refused, the screen is read only");
    engine::FieldTip(t, "property", "Width, Hight (pixels) or WidthHightRatio (height / width)");
    engine::FieldTip(t, "inOutVar", "The integer (size) or float (ratio) variable that receives it");
}
