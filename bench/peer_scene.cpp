// The side-by-side scene, on our engine (bench/peer/main.lua is the same scene for the Lua
// engine; bench/peer_compare.py runs both). A 1280 x 720 window, vsync off, clear colour
// (0.1, 0.1, 0.12): one 64 x 64 picture made at start (red along x, green along y, blue 0.8, a
// darker three-pixel border) drawn as 60 tinted sprites in a 12 x 5 grid, 20 labels at size 20
// ("第 1 天", then "Label N: drawer key"), and the 25 moving objects of the shooter workload
// (bench/PeerWorkload.h: 15 falling objects and 10 bullets as trigger boxes, every falling object
// tested against every bullet each frame) drawn as yellow rectangles.
//
//   peer_scene start        the first frame presented, then exit
//   peer_scene sim N        N frames of the workload, no window
//   peer_scene render N     N frames drawn and presented
//
// Each mode prints "overlaps C" (C summed over the frames: 2100 after 10,000).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/PeerWorkload.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEnvironment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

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

bench::PeerWorkload* BuildScene(bool drawn) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->AddComponent<Camera>()->set_backgroundColor({0.1f, 0.1f, 0.12f, 1});
    if (!drawn) return bench::PeerWorkload::Create();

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
    // The workload's objects have their lower-left corner at (x, y), y up; each gets a yellow
    // rectangle, moved with it.
    auto pictures = std::make_shared<std::unordered_map<const Transform*, RectTransform*>>();
    return bench::PeerWorkload::Create([canvas, pictures](const bench::PeerWorkload::Mover& m) {
        RectTransform*& rect = (*pictures)[m.transform];
        if (!rect) {
            GameObject* o = GameObject::CreateWith<RectTransform>("Box", canvas->transform());
            o->AddComponent<Image>()->color = {1, 0.85f, 0.1f, 1};
            rect = Place(o, 0, 0, static_cast<float>(m.w), static_cast<float>(m.h));
        }
        rect->set_anchoredPosition({static_cast<float>(m.x), static_cast<float>(m.y + m.h - kHeight)});
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const long long frames = argc > 2 ? std::atoll(argv[2]) : 0;
    if ((mode != "start" && mode != "sim" && mode != "render") || (mode != "start" && frames < 1)) {
        std::fprintf(stderr, "usage: peer_scene start | sim FRAMES | render FRAMES\n");
        return 2;
    }
    // Before any thread starts, as the game does.
    if (mode != "sim") WindowEnvironment::LeaveOutForWindow();
    Debug::SetPrintLevel(LogLevel::Error);
    RegisterEngineTypes();
    RegisterEngineAssetKinds();
    Engine engine;
    Screen::SetSize(kWidth, kHeight);
    bench::PeerWorkload* workload = BuildScene(mode != "sim");
    if (mode == "sim") {
        for (long long i = 0; i < frames; ++i) engine.Tick(bench::PeerWorkload::kStep);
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
            engine.Tick(bench::PeerWorkload::kStep);
            scene.Render(window->renderer());
        }
    }
    std::printf("overlaps %lld\n", workload->overlaps);
    return 0;
}
