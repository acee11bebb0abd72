// engine::Resources: assets by logical path ("Jsons/Level", "Protos/Levels/Day1", "Atlas/ItemAtlas")
// under the content root, each kind mapped to files by extension, cached until unloaded. A path is
// refused (logged, treated as missing) when it is absolute, holds "..", a backslash or a NUL, or
// resolves outside the content root (through a symbolic link, say).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Prefab;

// How one kind of asset is found and loaded. With extensions, the cache finds the file first and
// passes it to `load`; without, `load` gets an empty file and resolves the path itself (a sprite
// "Atlas/Items#key" names a file and a sprite in it). `load` returns null, after logging why,
// when the asset cannot be made.
struct AssetLoader {
    std::string kind;
    std::vector<std::string> extensions;  // tried in order: ".prefab.json", ".json", ...
    std::function<std::shared_ptr<Asset>(std::string_view logicalPath, const std::filesystem::path& file)>
        load;
};

class Resources {
public:
    // The content root of the current engine (default: the folder "content" in the working folder).
    static void SetContentRoot(const std::filesystem::path& root);
    static std::filesystem::path ContentRoot();

    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    static std::shared_ptr<Prefab> LoadPrefab(std::string_view path);
    static std::shared_ptr<Asset> Load(std::string_view kind, std::string_view path);
    // Loads whatever exists at the path, trying every kind (prefab first, then atlas, then text).
    static std::shared_ptr<Asset> LoadAny(std::string_view path);
    // Every asset at the path: the sprites of an atlas in file order, otherwise the one asset
    // LoadAny finds; empty when there is none.
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);

    // Drops the cached asset at the path (an atlas takes its sprites "path#name" along).
    static void Unload(std::string_view path);
    static void UnloadAll();
    // Drops every cached asset that nothing outside the cache holds any more (what a destroyed
    // level object alone was using); returns how many went. Assets still in use stay cached.
    static int UnloadUnusedAssets();

    // Checks a logical path and finds its file among the extensions; false (logged when the path
    // itself is refused) when there is none. Loaders use this for their own kinds.
    static bool FindFile(std::string_view logicalPath, const std::vector<std::string>& extensions,
                         std::filesystem::path* file);
    // True when the logical path is acceptable (see above); logs the refusal otherwise.
    static bool IsSafePath(std::string_view logicalPath);
    // Why a path is refused ("it holds \"..\""), or null when it is acceptable; nothing is logged,
    // so a loader can report the refusal at its own place in a file.
    static const char* PathProblem(std::string_view logicalPath);
    // The whole file (a regular file of at most kMaxReadFileBytes); false with the reason in
    // `error` otherwise.
    static bool ReadFile(const std::filesystem::path& file, std::string* bytes, std::string* error = nullptr);

    // Registers a kind of asset (engine start-up and subsystems do this once).
    static void RegisterLoader(AssetLoader loader);
};

// Registers the engine's asset kinds ("text", "prefab", "atlas", "sprite", "material", "clip",
// "controller"); safe to call more than once.
void RegisterEngineAssetKinds();

}  // namespace engine
