// Dialogs built from engine UI objects at run time; see DesktopDialogs.h.
#include "plugins/DesktopDialogs.h"

#include "engine/assets/Font.h"
#include "engine/assets/FontLibrary.h"
#include "engine/core/Core.h"
#include "engine/platform/NativeBridge.h"
#include "engine/reflect/Messages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plugins/DesktopLayout.h"

namespace plugins {
namespace {

using engine::Color;
using engine::GameObject;
using engine::NativeArgs;
using engine::NativeType;
using engine::NativeValue;
using engine::RectTransform;
using engine::Vec2;

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPanel{0.96f, 0.96f, 0.96f, 1};
constexpr Color kInk{0.13f, 0.13f, 0.13f, 1};
constexpr Color kButton{0.22f, 0.47f, 0.85f, 1};
constexpr Vec2 kPanelSize{600, 400};
constexpr Vec2 kButtonSize{240, 80};

using layout::Child;
using layout::Rect;
using layout::Stretch;

engine::Text* AddText(GameObject* object, const std::string& text, int size, Color color) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // The label takes no pointer, so a press on a button's text goes to the button's own image.
    label->raycastTarget = false;
    return label;
}

// `x` moves the button's centre sideways from the middle of the panel. The anchors sit on the
// panel's bottom edge, so the centre lies 30 + 80 / 2 = 70 above it and 30 stays free below the
// button.
engine::Button* AddButton(GameObject* panel, const std::string& name, const std::string& label, float x) {
    GameObject* object = Child(name, panel);
    RectTransform* rect = Rect(object);
    rect->set_anchorMin({0.5f, 0});
    rect->set_anchorMax({0.5f, 0});
    rect->set_sizeDelta(kButtonSize);
    rect->set_anchoredPosition({x, 30 + kButtonSize.y / 2});
    auto* image = object->AddComponent<engine::Image>();
    image->color = kButton;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    GameObject* text = Child("Label", object);
    Stretch(text);
    AddText(text, label, 30, Color{1, 1, 1, 1});
    return button;
}

// The message broken into lines that fit `width` at the text's size: at spaces where there are
// some, else between characters (Chinese, Japanese). Without a font the text stays as it is.
std::string Wrapped(const std::string& text, int size, float width) {
    engine::FontLibrary* fonts = engine::FontLibrary::Default();
    engine::Font* font = fonts ? fonts->Get(size) : nullptr;
    // A message that already has a line break is returned as it is, even where one of its lines is
    // wider than `width`.
    if (!font || text.find('\n') != std::string::npos) return text;
    std::string out, line;
    auto fits = [&](const std::string& candidate) {
        return static_cast<float>(font->MeasureLine(candidate).width) <= width;
    };
    // Pieces: a word with the space after it, or a single character of a script without spaces.
    std::vector<std::string> pieces;
    for (size_t i = 0; i < text.size();) {
        // The first byte of a UTF-8 sequence tells its length: 0xE4 starts three bytes, 0xC3 two.
        // The text has to be valid UTF-8, or pieces would begin inside a character.
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        std::string piece = text.substr(i, length);
        i += length;
        const bool ascii = length == 1;
        // An ASCII character joins the piece before it until that piece ends in a space: "to be"
        // gives "to " and "be". It also joins a Chinese character before it, so a line never
        // starts with the ASCII full stop that follows one.
        if (ascii && !pieces.empty() && pieces.back().back() != ' ') {
            pieces.back() += piece;
        } else if (!ascii && length == 3 && lead >= 0xEA && lead <= 0xED && !pieces.empty() &&
                   pieces.back().back() != ' ') {
            pieces.back() += piece;  // Hangul keeps its words together, like Latin text
        } else {
            pieces.push_back(std::move(piece));
        }
    }
    for (const std::string& piece : pieces) {
        // Lines break only between pieces, so a word wider than `width` stays whole on a line of
        // its own. The check for an empty line keeps such a word from leaving a blank line above
        // it.
        if (!line.empty() && !fits(line + piece)) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
            line.clear();
            // A lone space, the second of two in a row, is not carried over to the start of the
            // next line.
            if (piece == " ") continue;
        }
        line += piece;
    }
    return out + line;
}

DesktopDialogs& Current() {
    return engine::Engine::Current().Service<DesktopDialogs>();
}

// okAt and closeAt are argument positions, with -1 for a button the call does not name. That
// button gets an empty label, and Show leaves it out: ZVShowDialogClose passes -1 and 2 and so
// gets a close button only.
NativeValue ShowFrom(const NativeArgs& args, int okAt, int closeAt) {
    auto text = [&args](int index) {
        return index < 0 ? std::string() : args[static_cast<size_t>(index)].asString();
    };
    return Current().Show(text(0), text(1), text(okAt), text(closeAt));
}

}  // namespace

void DesktopDialogs::Install(engine::Engine& engine) {
    constexpr NativeType S = NativeType::String;
    engine.Service<engine::NativeBridge>()
        .RegisterClass(kClassName)
        .Method("ZVShowDialog", {S, S}, [](const NativeArgs& args) { return ShowFrom(args, -1, -1); })
        .Method("ZVShowDialogClose", {S, S, S}, [](const NativeArgs& args) { return ShowFrom(args, -1, 2); })
        .Method("ZVShowDialogOK", {S, S, S, S}, [](const NativeArgs& args) { return ShowFrom(args, 2, 3); })
        .Method("ZVDissmissDialog", {NativeType::Int}, [](const NativeArgs& args) {
            Current().Dismiss(args[0].asInt());
            return NativeValue();
        });
}

std::string DesktopDialogs::ObjectName(int id) {
    return engine::Str("NativeDialog_", id);
}

int DesktopDialogs::Show(const std::string& title, const std::string& message, const std::string& okLabel,
                         const std::string& closeLabel) {
    // Ids count up from 1 and are not used again, so a late press or dismissal of a closed dialog
    // cannot hit a newer one.
    const int id = nextId_++;
    GameObject* root = GameObject::CreateWith<RectTransform>(ObjectName(id));
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The first dialog gets 30000, and one opened over it 30001.
    canvas->sortingOrder = kSortingOrder + static_cast<int>(open_.size());
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    canvas->UpdateRootLayout();

    // The dim layer takes every press outside the panel, so nothing below reacts while it shows.
    GameObject* dim = Child("Dim", root);
    Stretch(dim);
    dim->AddComponent<engine::Image>()->color = kDim;

    GameObject* panel = Child("Panel", root);
    Rect(panel)->set_sizeDelta(kPanelSize);
    panel->AddComponent<engine::Image>()->color = kPanel;
    GameObject* titleObject = Child("Title", panel);
    // Offsets count from the panel's corners. On the 400 high panel the title fills 310 to 380
    // from the bottom and the message 130 to 300, which keeps both clear of the buttons at 30 to
    // 110.
    Stretch(titleObject, {30, kPanelSize.y - 90}, {-30, -20});
    AddText(titleObject, title, 36, kInk);
    GameObject* messageObject = Child("Message", panel);
    Stretch(messageObject, {30, 130}, {-30, -100});
    // The wrapping width, 600 - 60 = 540, must match the insets of 30 on either side of the
    // message above.
    AddText(messageObject, Wrapped(message, 28, kPanelSize.x - 60), 28, kInk);

    const bool ok = !okLabel.empty();
    const bool close = !closeLabel.empty();
    // Confirm on the right and close on the left, as phone dialogs place them.
    if (ok) {
        // Two buttons have their centres at 150 and -150; at 240 wide that leaves a gap of 60
        // between them. A single button sits in the middle.
        AddButton(panel, "OkButton", okLabel, close ? 150.0f : 0.0f)->onClick.AddListener([id] {
            Current().Press(id, true);
        });
    }
    if (close) {
        AddButton(panel, "CloseButton", closeLabel, ok ? -150.0f : 0.0f)->onClick.AddListener([id] {
            Current().Press(id, false);
        });
    }
    if (!ok && !close) {
        // Without buttons a tap anywhere, on the panel or around it, closes the dialog.
        for (GameObject* target : {dim, panel}) {
            auto* cancel = target->AddComponent<engine::Button>();
            // These buttons are only tap areas, so the dim layer and the panel keep their look
            // when pressed.
            cancel->transition = engine::Transition::None;
            cancel->onClick.AddListener([id] { Current().Press(id, false); });
        }
    }
    open_[id] = root;
    return id;
}

int DesktopDialogs::ShowOwn(const std::string& title, const std::string& message, const std::string& okLabel,
                            const std::string& closeLabel, PressHandler onPress) {
    const int id = Show(title, message, okLabel, closeLabel);
    // An entry in own_ is what makes Press call the handler instead of sending the game a message.
    own_[id] = std::move(onPress);
    return id;
}

void DesktopDialogs::Dismiss(int id) {
    own_.erase(id);
    auto found = open_.find(id);
    if (found == open_.end()) return;
    // The Ref is empty if the object was destroyed in some other way; the entry is still removed.
    if (GameObject* root = found->second.get()) engine::Object::Destroy(root);
    open_.erase(found);
}

bool DesktopDialogs::IsOpen(int id) const {
    auto found = open_.find(id);
    return found != open_.end() && found->second;
}

void DesktopDialogs::Press(int id, bool submitted) {
    // Only the first press counts: once it has taken the dialog down, a second one ends here, so a
    // dialog gives a single answer.
    if (!IsOpen(id)) return;
    auto own = own_.find(id);
    if (own != own_.end()) {
        // Moved out first, because Dismiss erases the entry. The handler runs last, so it finds
        // this dialog closed and may show another one.
        PressHandler handler = std::move(own->second);
        Dismiss(id);
        if (handler) handler(submitted);
        return;
    }
    Dismiss(id);
    // The phone plugin's report arrives as a message on the main thread, after the dialog is gone.
    engine::Engine::Current().mainThread().Post([id, submitted] {
        // Looked up on delivery rather than at the press, so no pointer is held while the message
        // waits in the queue.
        GameObject* receiver = GameObject::Find(kReceiver);
        if (receiver == nullptr) {
            engine::Debug::LogWarning(engine::Str("native dialog: no scene object \"", kReceiver,
                                                  "\" to tell that dialog ", id, " was closed"));
            return;
        }
        engine::SendMessage(receiver, submitted ? "OnSubmit" : "OnCancel", engine::Arg(std::to_string(id)));
    });
}

}  // namespace plugins
