// Registration of the UI toolkit's types and of the input and event-system steps.
#include "engine/ui/UiTypes.h"

#include "engine/core/Engine.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragFollower.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Makes the UI types, their enums and two engine modules known by name. RegisterUiTypes is the
// single entry point and must run before anything looks these names up. RectTransform and Camera
// are described by local structs whose Reflect functions are passed in explicitly, while the other
// types are registered by name alone. The strings are the names that lookups use, so changing one
// breaks data that refers to it.
struct RectTransformType {
    static void Reflect(TypeBuilder<RectTransform>& t) {
        // Each entry pairs a getter with a setter, so a write by name runs the same code as a
        // direct call.
        t.Base<Transform>()
            .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::set_anchorMin)
            .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::set_anchorMax)
            .Property("pivot", &RectTransform::pivot, &RectTransform::set_pivot)
            .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta)
            .Property("anchoredPosition", &RectTransform::anchoredPosition,
                      &RectTransform::set_anchoredPosition)
            .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::set_offsetMin)
            .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::set_offsetMax);
    }
};

// Holds no data and serves only as a home for the function, which keeps the description out of the
// Camera class. Just the two properties listed here are added to those of Behaviour.
struct CameraType {
    static void Reflect(TypeBuilder<Camera>& t) {
        t.Base<Behaviour>()
            .Property("orthographicSize", &Camera::orthographicSize, &Camera::set_orthographicSize)
            .Property("backgroundColor", &Camera::backgroundColor, &Camera::set_backgroundColor);
    }
};

}  // namespace

void RegisterUiTypes() {
    // The numbers in these tables are typed by hand and must match the enumerators; a new
    // enumerator needs its own entry here.
    TypeRegistry::RegisterEnum<RenderMode>(
        "RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    TypeRegistry::RegisterEnum<ScaleMode>("ScaleMode",
                                          {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    TypeRegistry::RegisterEnum<Transition>("Transition", {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}});
    // In TextAnchor only the first enumerator has an explicit number and the rest count up from
    // it. Inserting one in the middle shifts those after it, so this table must change too:
    // MiddleCenter is 4 because four come before it.
    TypeRegistry::RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                                          {"UpperCenter", 1},
                                                          {"UpperRight", 2},
                                                          {"MiddleLeft", 3},
                                                          {"MiddleCenter", 4},
                                                          {"MiddleRight", 5},
                                                          {"LowerLeft", 6},
                                                          {"LowerCenter", 7},
                                                          {"LowerRight", 8}});
    // Slider tests these directions by enumerator, so a wrong number here would make a named
    // direction run along another axis or backwards.
    TypeRegistry::RegisterEnum<SliderDirection>(
        "SliderDirection", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    TypeRegistry::RegisterEnum<MovementType>("MovementType",
                                             {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

    // The second argument supplies the description from the local struct above, as it does for
    // RectTransform on the next line.
    TypeRegistry::Register<Camera>("Camera", &CameraType::Reflect);
    TypeRegistry::Register<RectTransform>("RectTransform", &RectTransformType::Reflect);
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<Graphic>("Graphic");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<Text>("Text");
    // ColorBlock and SpriteState are plain structs rather than components; they are registered
    // because Selectable has fields of these types.
    TypeRegistry::Register<ColorBlock>("ColorBlock");
    TypeRegistry::Register<SpriteState>("SpriteState");
    // Listed ahead of Slider, which builds on it, just as Graphic comes before Image and Text.
    TypeRegistry::Register<Selectable>("Selectable");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Slider>("Slider");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<DragFollower>("DragFollower");

    // Each module is a name paired with its Install function, and input is registered ahead of
    // events.
    Engine::RegisterModule("input", &Input::Install);
    Engine::RegisterModule("events", &EventSystem::Install);
}

}  // namespace engine
