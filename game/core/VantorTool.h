// VantorTool: small helpers the game's scripts share: copying a prefab from resources into the
// scene (level templates), fading images in and out with their hit tests, and finding a
// registered class by its simple name.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
struct TypeInfo;
}  // namespace engine

class VantorTool {
public:
    VantorTool() = delete;

    // A copy of the prefab at the resource path in the scene, or null after logging
    // "无法加载资源，路径为: " + path when there is none (a refused path is logged as such too).
    static engine::GameObject* InstantiateGO(std::string_view path);
    // Every image on img's object and its active descendants: opaque white or transparent black,
    // and whether it takes the pointer.
    // Shows `context` as a long toast over the game, through the native bridge: the player
    // activity runs, on its UI thread, Toast.makeText(application context, text, LENGTH_LONG).show().
    static void ShowToast(const std::string& context);
    static void FadeImgIncludeChilds(engine::Image* img, bool showColor, bool showRaycast);
    static void FadeImg(engine::Image* m, bool show);
    // The registered class whose simple name is `name`, or null.
    static const engine::TypeInfo* GetTypeByName(std::string_view name);
};
