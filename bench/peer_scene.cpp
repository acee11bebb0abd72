// The side-by-side scene, on our engine (bench/peer/main.lua is the same scene for the Lua
// engine; bench/peer_compare.py runs both). A 1280 x 720 window, vsync off, clear colour
// (0.1, 0.1, 0.12): one 64 x 64 picture made at start (red along x, green along y, blue 0.8, a
// darker three-pixel border) drawn as 60 tinted sprites in a 12 x 5 grid, 20 labels at size 20
// ("第 1 天", then "Label N: drawer key"), and 25 yellow boxes that bounce about the window and
// count, frame by frame, the pairs of them that overlap. Everything is in whole pixels, so both
// engines count the same.
//
//   peer_scene start        the first frame presented, then exit
//   peer_scene sim N        N frames of the boxes, no window
//   peer_scene render N     N frames drawn and presented
//
// Each mode prints "overlaps C" (C summed over the frames).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720, kBoxes = 25, kBox = 16;

// A box of the mini-game: whole-pixel place and speed, bouncing off the window's edges.
struct Box {
    int x, y, vx, vy;
    RectTransform* rect = nullptr;
};

std::vector<Box> StartingBoxes() {
    std::vector<Box> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        boxes.push_back({(i * 173) % (kWidth - kBox), (i * 97) % (kHeight - kBox),
                         (i % 2 ? 1 : -1) * (1 + i % 4), (i % 3 ? 1 : -1) * (1 + (i * 7) % 3)});
    }
    return boxes;
}

// Moves every box one frame and returns how many pairs overlap afterwards.
int Step(std::vector<Box>& boxes) {
    for (Box& b : boxes) {
        b.x += b.vx;
        b.y += b.vy;
        if (b.x < 0 || b.x > kWidth - kBox) {
            b.vx = -b.vx;
            b.x += 2 * b.vx;
        }
        if (b.y < 0 || b.y > kHeight - kBox) {
            b.vy = -b.vy;
            b.y += 2 * b.vy;
        }
    }
    int overlaps = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.x < b.x + kBox && b.x < a.x + kBox && a.y < b.y + kBox && b.y < a.y + kBox) ++overlaps;
        }
    }
    return overlaps;
}

// Places a rectangle by its top-left corner in window pixels (y down), like the Lua engine.
RectTransform* Place(GameObject* object, float x, float y, float w, float h) {
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({0, 1});
    rect->set_pivot({0, 1});
    rect->set_sizeDelta({w, h});
    rect->set_anchoredPosition({x, -y});
    return rect;
}

class Boxes : public Behaviour {
public:
    std::vector<Box> boxes;
    long long overlaps = 0;

protected:
    void Update() override {
        overlaps += Step(boxes);
        for (Box& b : boxes) {
            if (b.rect) b.rect->set_anchoredPosition({static_cast<float>(b.x), static_cast<float>(-b.y)});
        }
    }
};

Boxes* BuildScene(bool drawn) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->AddComponent<Camera>()->set_backgroundColor({0.1f, 0.1f, 0.12f, 1});
    auto* boxes = GameObject::Create("Boxes")->AddComponent<Boxes>();
    boxes->boxes = StartingBoxes();
    if (!drawn) return boxes;

    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto picture = std::make_shared<Bitmap>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color c{x / 63.0f, y / 63.0f, 0.8f, 1};
            bool border = x < 3 || y < 3 || x > 60 || y > 60;
            if (border) c = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1};
            picture->Set(x, y, Pixel::FromColor(c));
        }
    }
    auto sprite = std::make_shared<Sprite>(picture, Rect{0, 0, 64, 64});
    for (int i = 0; i < 60; ++i) {
        GameObject* o = GameObject::CreateWith<RectTransform>("Sprite", canvas->transform());
        Place(o, static_cast<float>(20 + (i % 12) * 104), static_cast<float>(20 + (i / 12) * 104), 64, 64);
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite;
        image->color = {1, 0.55f + 0.09f * static_cast<float>(i % 5), 0.6f + 0.1f * static_cast<float>(i % 4),
                        1};
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::CreateWith<RectTransform>("Label", canvas->transform());
        Place(o, static_cast<float>(20 + (i % 4) * 310), static_cast<float>(560 + (i / 4) * 30), 300, 28);
        auto* text = o->AddComponent<Text>();
        text->text = i == 0 ? std::string("第 1 天") : Str("Label ", i + 1, ": drawer key");
        text->fontSize = 20;
        text->color = {1, 1, 1, 1};
    }
    for (Box& b : boxes->boxes) {
        GameObject* o = GameObject::CreateWith<RectTransform>("Box", canvas->transform());
        b.rect = Place(o, static_cast<float>(b.x), static_cast<float>(b.y), kBox, kBox);
        o->AddComponent<Image>()->color = {1, 0.85f, 0.1f, 1};
    }
    return boxes;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long long frames = argc > 2 ? std::atoll(argv[2]) : 0;
    if ((mode != "start" && mode != "sim" && mode != "render") || (mode != "start" && frames < 1)) {
        std::fprintf(stderr, "usage: peer_scene start | sim FRAMES | render FRAMES\n");
        return 2;
    }
    Debug::SetPrintLevel(LogLevel::Error);
    RegisterEngineTypes();
    RegisterEngineAssetKinds();
    Engine engine;
    Screen::SetSize(kWidth, kHeight);
    Boxes* boxes = BuildScene(mode != "sim");
    constexpr double kDelta = 1.0 / 60.0;
    if (mode == "sim") {
        for (long long i = 0; i < frames; ++i) engine.Tick(kDelta);
    } else {
        std::string error;
        auto window = Window::Open("peer scene", kWidth, kHeight, &error);
        if (!window) {
            std::fprintf(stderr, "peer_scene: no window (%s)\n", error.c_str());
            return 1;
        }
        SceneRenderer scene;
        const long long count = mode == "start" ? 1 : frames;
        for (long long i = 0; i < count; ++i) {
            window->PollEvents();
            engine.Tick(kDelta);
            scene.Render(window->renderer());
        }
    }
    std::printf("overlaps %lld\n", boxes->overlaps);
    return 0;
}
