// Building the house ads; see DesktopAdViews.h.
#include "plugins/DesktopAdViews.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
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
using engine::RectTransform;
using engine::Vec2;

// The game's palette: dark brown ink, cream cards, orange buttons.
constexpr Color kInk{0.29f, 0.20f, 0.16f, 1};
constexpr Color kCream{1.0f, 0.96f, 0.90f, 1};
constexpr Color kOrange{0.95f, 0.56f, 0.25f, 1};
constexpr Color kDim{0, 0, 0, 0.7f};
constexpr Color kWhite{1, 1, 1, 1};

// The language is asked for at each call, so the copy and the countdown use whatever the
// application reports at that moment. Plain Chinese and both of its scripts select the Chinese
// texts; every other language gets English.
bool Chinese() {
    const engine::SystemLanguage language = engine::Application::systemLanguage();
    return language == engine::SystemLanguage::Chinese ||
           language == engine::SystemLanguage::ChineseSimplified ||
           language == engine::SystemLanguage::ChineseTraditional;
}

// Holds pointers only. CopyFor fills them from string literals, which live as long as the program,
// so a Copy can be passed by value and nothing has to be freed.
struct Copy {
    const char* title;
    const char* line;
    const char* icon;  // a sprite of the game's atlases
};

// The album for the strip, a day still to play for the rest.
Copy CopyFor(AdKind kind) {
    const bool zh = Chinese();
    switch (kind) {
        case AdKind::Banner:
            return {zh ? "卡片图鉴" : "The card album",
                    zh ? "每一天都藏着一张卡片，集齐它们！" : "Every day hides a card. Collect them all!",
                    "Atlas/MainAtlas#gk_day_card"};
        case AdKind::Rect:
            return {zh ? "下一天在等你" : "A new day is waiting",
                    zh ? "门后还有新的谜题" : "Another locked room, another way out",
                    "Atlas/MainAtlas#gk_day_card_locked"};
        case AdKind::Interstitial:
            return {zh ? "下一天在等你" : "A new day is waiting",
                    zh ? "你能逃出下一个房间吗？" : "Can you escape the next room?",
                    "Atlas/MainAtlas#gk_day_card_locked"};
        case AdKind::Rewarded:
            return {zh ? "卡片图鉴" : "The card album",
                    zh ? "看完这段广告即可获得提示" : "Watch to the end to get your hint",
                    "Atlas/MainAtlas#gk_day_card"};
    }
    // Every enumerator has returned by now; this covers a value outside AdKind.
    return {"", "", ""};
}

using layout::Child;
using layout::Rect;
using layout::Stretch;

// A rectangle of the parent given in fractions of its size (left, bottom, right, top).
void Span(GameObject* object, float left, float bottom, float right, float top) {
    // The fractions go into the anchors and both offsets are zeroed, so the edges lie exactly on
    // the anchors and follow the parent when its size changes. In the 640 by 820 panel the title's
    // span of 0.05 to 0.95 by 0.80 to 0.92 is 576 by 98.4 units.
    RectTransform* rect = Rect(object);
    rect->set_anchorMin({left, bottom});
    rect->set_anchorMax({right, top});
    rect->set_offsetMin({0, 0});
    rect->set_offsetMax({0, 0});
}

// Raycasts are off unless asked for, so decorations such as the card and badge let a tap through
// to the frame or panel behind them, and only those surfaces, the dim layer and the skip button
// take it.
engine::Image* Fill(GameObject* object, Color color, bool raycast = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

// The text takes no raycasts; otherwise the label stretched over the skip button would catch the
// tap meant for the button's image.
engine::Text* Label(GameObject* object, const std::string& text, int size, Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = anchor;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

void Icon(GameObject* object, const char* spritePath) {
    // The cast gives null both when nothing was loaded and when the asset is not a sprite, so the
    // two cases end in the same plain mark.
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Load("sprite", spritePath));
    engine::Image* image = Fill(object, kWhite);
    image->sprite = sprite;
    image->preserveAspect = true;
    if (!sprite) image->color = kOrange;  // content without the atlas: a plain mark
}

// Creates the named canvas that both builders hang their objects on. Without `scaled` it gets no
// CanvasScaler, so one canvas unit stays one pixel, which the strip's size and position rely on.
GameObject* Root(const std::string& adsID, int sortingOrder, bool scaled) {
    GameObject* root = GameObject::CreateWith<RectTransform>(DesktopAdViews::AdObjectName(adsID));
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Strips are placed in screen pixels; full-screen ads scale with the screen like the game.
    if (scaled) root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    // Laid out before the callers add children, since those are anchored to fractions of this
    // root.
    canvas->UpdateRootLayout();
    return root;
}

}  // namespace

std::string DesktopAdViews::AdObjectName(const std::string& adsID) {
    return "DesktopAd_" + adsID;
}

// Builds the strip but leaves it unplaced: the frame is anchored to the screen's top left corner,
// and the caller has to follow with PlaceStrip. The caller also owns the returned root and
// destroys it.
GameObject* DesktopAdViews::MakeStrip(const std::string& adsID, AdKind kind, Vec2 sizePixels) {
    GameObject* root = Root(adsID, kBannerSortingOrder, false);
    GameObject* frame = Child("Frame", root);
    RectTransform* rect = Rect(frame);
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_sizeDelta(sizePixels);
    // A tap on the ad lands on the ad, as on a phone, not on the game below it.
    Fill(frame, kInk, true);
    // The rim is 3% of the height but at least 2 pixels: a strip 116 high gets 3.48, one 50 high
    // gets 2 instead of 1.5.
    const float border = std::max(2.0f, sizePixels.y * 0.03f);
    GameObject* card = Child("Card", frame);
    Stretch(card, {border, border}, {-border, -border});
    Fill(card, kCream);

    const Copy copy = CopyFor(kind);
    const float h = sizePixels.y;
    GameObject* icon = Child("Icon", frame);
    // The icon's box is 80% of the strip's height, and its width is that same length turned into a
    // fraction of the strip's width, which makes it square. At 730 by 116 this is 92.8 pixels, or
    // 0.127 of the width, so the box runs from 0.02 to 0.147. The max keeps a zero width from
    // dividing.
    Span(icon, 0.02f, 0.1f, 0.02f + 0.8f * h / std::max(1.0f, sizePixels.x), 0.9f);
    Icon(icon, copy.icon);
    GameObject* caption = Child("Caption", frame);
    // Starts 0.02 of the width after the icon's right edge; it repeats the icon's formula, so the
    // two have to change together.
    Span(caption, 0.04f + 0.8f * h / std::max(1.0f, sizePixels.x), 0.05f, 0.97f, 0.95f);
    Label(caption, std::string(copy.title) + "\n" + copy.line, static_cast<int>(std::max(10.0f, h * 0.22f)),
          kInk, engine::TextAnchor::MiddleLeft);
    GameObject* badge = Child("Badge", frame);
    RectTransform* badgeRect = Rect(badge);
    badgeRect->set_anchorMin({1, 1});
    badgeRect->set_anchorMax({1, 1});
    // With the pivot in the badge's own top right corner, the offset of one border on each axis
    // sets that corner just inside the rim.
    badgeRect->set_pivot({1, 1});
    badgeRect->set_sizeDelta({h * 0.5f, h * 0.26f});
    badgeRect->set_anchoredPosition({-border, -border});
    Fill(badge, kOrange);
    Label(badge, "AD", static_cast<int>(std::max(8.0f, h * 0.18f)), kWhite);
    return root;
}

void DesktopAdViews::PlaceStrip(GameObject* root, int x, int y) {
    // A null root or one without a "Frame" child is ignored. Screen y grows downwards and UI y
    // upwards, hence the minus: a 730 by 116 strip placed at (365, 58) gets the position (365,
    // -58) and fills the top left corner.
    engine::Transform* frame = root ? root->transform()->Find("Frame") : nullptr;
    if (frame)
        static_cast<RectTransform*>(frame)->set_anchoredPosition(
            {static_cast<float>(x), -static_cast<float>(y)});
}

GameObject* DesktopAdViews::MakeFullScreen(const std::string& adsID, AdKind kind,
                                           std::function<void()> onSkip) {
    // Siblings added later are drawn over earlier ones, so the dim layer comes first, then the
    // panel with its card, then the contents.
    GameObject* root = Root(adsID, kFullScreenSortingOrder, true);
    GameObject* dim = Child("Dim", root);
    Stretch(dim);
    Fill(dim, kDim, true);  // the game below takes no touches while the ad plays

    GameObject* panel = Child("Panel", root);
    Rect(panel)->set_sizeDelta({640, 820});
    Fill(panel, kInk, true);
    GameObject* card = Child("Card", panel);
    Stretch(card, {6, 6}, {-6, -6});
    Fill(card, kCream);

    const Copy copy = CopyFor(kind);
    GameObject* badge = Child("Badge", panel);
    RectTransform* badgeRect = Rect(badge);
    badgeRect->set_anchorMin({0, 1});
    badgeRect->set_anchorMax({0, 1});
    badgeRect->set_pivot({0, 1});
    badgeRect->set_sizeDelta({90, 46});
    badgeRect->set_anchoredPosition({24, -24});
    Fill(badge, kOrange);
    Label(badge, "AD", 30, kWhite);

    GameObject* title = Child("Title", panel);
    // The spans stack downwards without overlapping: title, icon, line, then the countdown, which
    // ends at 0.19 of 820, about 156 units above the panel's bottom. The skip button, 84 high and
    // centred at 80, reaches up to 122 and so stays clear of it.
    Span(title, 0.05f, 0.80f, 0.95f, 0.92f);
    Label(title, copy.title, 44, kInk);
    GameObject* icon = Child("Icon", panel);
    Span(icon, 0.2f, 0.38f, 0.8f, 0.78f);
    Icon(icon, copy.icon);
    GameObject* line = Child("Line", panel);
    Span(line, 0.05f, 0.28f, 0.95f, 0.37f);
    Label(line, copy.line, 30, kInk);
    GameObject* countdown = Child("Countdown", panel);
    Span(countdown, 0.05f, 0.19f, 0.95f, 0.27f);
    // Empty until the first SetCountdown, which finds this object by its path.
    Label(countdown, "", 28, kInk);

    GameObject* skip = Child("SkipButton", panel);
    RectTransform* skipRect = Rect(skip);
    skipRect->set_anchorMin({0.5f, 0});
    skipRect->set_anchorMax({0.5f, 0});
    skipRect->set_sizeDelta({260, 84});
    skipRect->set_anchoredPosition({0, 80});
    engine::Image* skipImage = Fill(skip, kOrange, true);
    auto* button = skip->AddComponent<engine::Button>();
    button->targetGraphic = skipImage;
    // The click only calls onSkip; nothing here takes the ad down, so the callback has to destroy
    // the root.
    button->onClick.AddListener(std::move(onSkip));
    GameObject* skipLabel = Child("Label", skip);
    Stretch(skipLabel);
    const bool zh = Chinese();
    const bool rewarded = kind == AdKind::Rewarded;
    Label(skipLabel, rewarded ? (zh ? "跳过" : "Skip") : (zh ? "关闭" : "Close"), 32, kWhite);
    return root;
}

void DesktopAdViews::SetCountdown(GameObject* root, AdKind kind, int secondsLeft) {
    // The path has to match the object names given in MakeFullScreen. If the root, the object or
    // its text is gone, the call does nothing.
    engine::Transform* at = root ? root->transform()->Find("Panel/Countdown") : nullptr;
    auto* label = at ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    const bool zh = Chinese();
    // The number is shown as given; rounding the time left to whole seconds is the caller's part.
    if (kind == AdKind::Rewarded) {
        label->text = zh ? engine::Str("还剩 ", secondsLeft, " 秒获得奖励（跳过则没有奖励）")
                         : engine::Str("Reward in ", secondsLeft, " s (skipping gives no reward)");
    } else {
        label->text = zh ? engine::Str("广告 ", secondsLeft, " 秒后结束")
                         : engine::Str("The ad ends in ", secondsLeft, " s");
    }
}

}  // namespace plugins
