// Shared pieces of the animation tests: a headless world stepping 1/8 s frames (so key and event
// times in the fixtures fall exactly on frames), stand-in sprites of the kind "testsprite", a sprite
// holder found by its fields, and receivers that note every animation event they get.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/World.h"

namespace engine::testing {

// What a sprite renderer or UI image looks like to the animator: a "sprite" asset field and a colour.
struct AnimFace : Behaviour {
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    std::string spriteName() const { return sprite ? sprite->path() : "none"; }
    static void Reflect(TypeBuilder<AnimFace>& t) {
        t.Base<Behaviour>().Field("sprite", &AnimFace::sprite).Field("color", &AnimFace::color);
    }
};

// Has a "sprite" that is only a name: the animator must look past it to the real sprite holder.
struct AnimLabel : Behaviour {
    std::string sprite = "unchanged";
    static void Reflect(TypeBuilder<AnimLabel>& t) {
        t.Base<Behaviour>().Field("sprite", &AnimLabel::sprite);
    }
};

// Notes "Name@frame" for each event (also in `echo`, which outlives the listener); Middle takes the
// int parameter.
struct AnimListener : Behaviour {
    std::vector<std::string> heard;
    std::vector<std::string>* echo = nullptr;
    void Note(const std::string& what) {
        heard.push_back(what + "@" + std::to_string(Time::frameCount()));
        if (echo) echo->push_back(heard.back());
    }
    void Started() { Note("Started"); }
    void Ended() { Note("Ended"); }
    void Middle(int n) { Note("Middle:" + std::to_string(n)); }
    void DoorOpened() { Note("DoorOpened"); }
    void OverCall() { Note("OverCall"); }
    static void Reflect(TypeBuilder<AnimListener>& t) {
        t.Base<Behaviour>()
            .Method("Started", &AnimListener::Started)
            .Method("Ended", &AnimListener::Ended)
            .Method("Middle", &AnimListener::Middle)
            .Method("DoorOpened", &AnimListener::DoorOpened)
            .Method("OverCall", &AnimListener::OverCall);
    }
};

// The event names alone, without frames.
inline std::vector<std::string> Names(const std::vector<std::string>& heard) {
    std::vector<std::string> names;
    for (const auto& entry : heard) names.push_back(entry.substr(0, entry.find('@')));
    return names;
}

class AnimationWorld : public ::testing::Test {
protected:
    explicit AnimationWorld(double delta = 0.125) : world(delta) {
        TypeRegistry::Register<AnimFace>("AnimFace");
        TypeRegistry::Register<AnimLabel>("AnimLabel");
        TypeRegistry::Register<AnimListener>("AnimListener");
        Resources::RegisterLoader({"testsprite", {}, [](std::string_view, const std::filesystem::path&) {
                                       return std::make_shared<Sprite>(nullptr, Rect{0, 0, 1, 1});
                                   }});
    }

    // An object built from a scene file, as content makes it: a label, a face, the animator with the
    // controller and a listener, and a child "Handle".
    GameObject* Spawn(const std::string& name, const std::string& controller) {
        std::string text = R"({ "name": ")" + name + R"(", "components": [
            { "type": "AnimLabel" }, { "type": "AnimFace" },
            { "type": "Animator", "controller": ")" +
                           controller + R"(" },
            { "type": "AnimListener" } ],
            "children": [ { "name": "Handle" } ] })";
        std::vector<GameObject*> roots = LoadSceneText(text, name + ".prefab.json");
        EXPECT_EQ(roots.size(), 1u);
        return roots.empty() ? nullptr : roots.front();
    }

    // The name hash of the current state of layer `layer`.
    static int StateOf(const Animator& animator, int layer = 0) {
        return animator.GetCurrentAnimatorStateInfo(layer).shortNameHash;
    }

    World world;
};

}  // namespace engine::testing
