// engine::Prefab: a scene or prefab file (*.prefab.json) read once into template objects that live
// off-scene; Instantiate copies a template into the scene, LoadScene builds a file's objects into
// the scene under their own names. The file format:
//
//   { "name": "Door", "tag": "Untagged", "active": true, "layer": 0,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1] },
//     "components": [ { "type": "Button", "onClick": [ { "target": "@Door/Lock:Lock", "method": "Open" } ] }
//     ], "children": [ ... ] }
//
// A file holds one such object or an array of them. "rect" instead of "transform" gives the object
// a rectangle transform with those fields. Object references are paths from the file's root
// ("@Door/Lock"), component references add the type ("@Door/Lock:Lock"), assets are typed strings
// ("sprite:Atlas/MainAtlas#key"). Every mistake is logged with the file and its JSON pointer, and
// the rest of the file still loads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

class Prefab : public Asset {
public:
    ~Prefab() override;

    // Reads a file; null (logged) when it is not JSON or holds no object at all.
    static std::shared_ptr<Prefab> LoadFile(const std::filesystem::path& file, std::string displayName);
    static std::shared_ptr<Prefab> FromText(std::string_view text, std::string displayName);

    // A copy of the (first) root in the scene, named with "(Clone)", under `parent` (null: a root).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

    const std::vector<std::unique_ptr<GameObject>>& templates() const { return templates_; }
    int errorCount() const { return errors_; }
    const std::string& displayName() const { return displayName_; }

private:
    Prefab() = default;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::string displayName_;
    int errors_ = 0;
};

// Builds the objects of a scene file into the current scene; returns its root objects.
std::vector<GameObject*> LoadScene(std::string_view logicalPath);
std::vector<GameObject*> LoadSceneText(std::string_view text, const std::string& displayName);
// Replaces the current scene with a scene file's objects in the next frame, at its main-thread
// step: outside every walk of the scene, so the caller (a boot scene's component, say) finishes
// its frame first and is then destroyed with the rest. False (logged) when there is no such file.
bool LoadSceneAsync(std::string_view logicalPath);

}  // namespace engine
