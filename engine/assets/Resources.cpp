// Resource lookup, path checks and the per-engine cache.
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileRead.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Turns a kind and a logical path into a shared asset. Load looks in the cache first, then finds
// the loader registered for the kind, searches the content root for a file when the kind has
// extensions, and hands it to the loader's callback. The root and the cache belong to the current
// engine, while the loader list is one static for the whole process, so a kind has to be
// registered before it is asked for. A failed load is not cached, so the next request tries again.
// Unloading drops the cache's own references; holders elsewhere keep their assets.
struct ResourceCache {
    fs::path root = fs::current_path() / "content";
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;  // "kind:path"
};

ResourceCache& Cache() {
    return Engine::Current().Service<ResourceCache>();
}

std::vector<AssetLoader>& Loaders() {
    static std::vector<AssetLoader> loaders;
    return loaders;
}

// The result points into the loader vector, so a RegisterLoader call that grows the list can leave
// it dangling. Use it at once and do not store it.
const AssetLoader* FindLoader(std::string_view kind) {
    for (const auto& loader : Loaders()) {
        if (loader.kind == kind) return &loader;
    }
    return nullptr;
}

// Compares resolved paths component by component, not as text: with the root "/a/content", the
// file "/a/content2/x" differs at the last root component and is outside, though the strings share
// a prefix. A path that cannot be resolved counts as outside.
bool IsInside(const fs::path& file, const fs::path& root) {
    std::error_code ec;
    fs::path canonicalFile = fs::weakly_canonical(file, ec);
    if (ec) return false;
    fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    auto [rootEnd, fileIt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(), canonicalFile.end());
    return rootEnd == canonicalRoot.end();
}

}  // namespace

void Resources::SetContentRoot(const fs::path& root) {
    ResourceCache& cache = Cache();
    cache.root = root;
    // Keys hold logical paths without the root, so entries left from the old root would be
    // returned for the new one.
    cache.assets.clear();
}

fs::path Resources::ContentRoot() {
    return Cache().root;
}

const char* Resources::PathProblem(std::string_view logicalPath) {
    // Has to come before the test of front(), which is undefined on an empty view.
    if (logicalPath.empty()) return "it is empty";
    if (logicalPath.find('\0') != std::string_view::npos) return "it holds a NUL character";
    if (logicalPath.find('\\') != std::string_view::npos) return "it holds a backslash";
    // The second half catches absolute forms without a leading slash, such as "C:/x" on Windows.
    if (logicalPath.front() == '/' || fs::path(std::string(logicalPath)).is_absolute())
        return "it is absolute";
    // A plain substring test, so a name like "a..b" is refused as well.
    if (logicalPath.find("..") != std::string_view::npos) return "it holds \"..\"";
    return nullptr;
}

bool Resources::IsSafePath(std::string_view logicalPath) {
    const char* problem = PathProblem(logicalPath);
    if (!problem) return true;
    std::string printable;
    for (char c : logicalPath) printable += c == '\0' ? std::string("\\0") : std::string(1, c);
    Debug::LogError(Str("resource path \"", printable, "\" refused: ", problem));
    return false;
}

bool Resources::FindFile(std::string_view logicalPath, const std::vector<std::string>& extensions,
                         fs::path* file) {
    if (!IsSafePath(logicalPath)) return false;
    const fs::path root = Cache().root;
    for (const auto& extension : extensions) {
        fs::path candidate = root / (std::string(logicalPath) + extension);
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A file that exists but resolves outside the root ends the search; later extensions are
        // not tried.
        if (!IsInside(candidate, root)) {
            Debug::LogError(
                Str("resource path \"", logicalPath, "\" refused: it leads outside the content folder"));
            return false;
        }
        *file = candidate;
        return true;
    }
    return false;
}

bool Resources::ReadFile(const fs::path& file, std::string* bytes, std::string* error) {
    return ReadWholeFile(file, bytes, error);
}

void Resources::RegisterLoader(AssetLoader loader) {
    for (auto& existing : Loaders()) {
        if (existing.kind == loader.kind) {
            // Replacing in place is what lets RegisterEngineAssetKinds run twice without doubling
            // its kinds. Assets already cached from the old loader stay.
            existing = std::move(loader);
            return;
        }
    }
    Loaders().push_back(std::move(loader));
}

std::shared_ptr<Asset> Resources::Load(std::string_view kind, std::string_view path) {
    ResourceCache& cache = Cache();
    std::string key = Str(kind, ":", path);
    if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
    const AssetLoader* loader = FindLoader(kind);
    if (!loader) {
        Debug::LogError(Str("no loader for assets of kind \"", kind, "\" (", path, ")"));
        return nullptr;
    }
    fs::path file;
    if (!loader->extensions.empty() && !FindFile(path, loader->extensions, &file)) return nullptr;
    // The callback may call Load again, as the sprite loader does for its atlas, so no iterator
    // into the cache is kept across this call.
    std::shared_ptr<Asset> asset = loader->load(path, file);
    if (!asset) return nullptr;
    asset->SetOrigin(std::string(kind), std::string(path));
    cache.assets.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    return std::dynamic_pointer_cast<TextAsset>(Load("text", path));
}

std::shared_ptr<Prefab> Resources::LoadPrefab(std::string_view path) {
    return std::dynamic_pointer_cast<Prefab>(Load("prefab", path));
}

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    for (const char* kind : {"prefab", "atlas", "text"}) {
        const AssetLoader* loader = FindLoader(kind);
        fs::path file;
        // The first kind with a file decides: if that file then fails to load, the result is null
        // and later kinds are not tried.
        if (loader && FindFile(path, loader->extensions, &file)) return Load(kind, path);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view path) {
    std::shared_ptr<Asset> asset = LoadAny(path);
    if (!asset) return {};
    if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset)) {
        return std::vector<std::shared_ptr<Asset>>(atlas->sprites().begin(), atlas->sprites().end());
    }
    return {asset};
}

void Resources::Unload(std::string_view path) {
    auto& assets = Cache().assets;
    std::erase_if(assets, [&](const auto& entry) {
        std::string_view key = entry.first;
        size_t colon = key.find(':');
        if (colon == std::string_view::npos) return false;
        std::string_view cached = key.substr(colon + 1);
        // Unloading "Atlas/Items" drops "atlas:Atlas/Items" and "sprite:Atlas/Items#key" but not
        // "sprite:Atlas/Items2#key", where the next character is '2'. The size test keeps the
        // index in range.
        return cached == path ||
               (cached.starts_with(path) && cached.size() > path.size() && cached[path.size()] == '#');
    });
}

void Resources::UnloadAll() {
    Cache().assets.clear();
}

int Resources::UnloadUnusedAssets() {
    auto& assets = Cache().assets;
    // An atlas is in use while any of its sprites is: a sprite on screen keeps it, so the next
    // sprite asked of it comes from the same pages instead of drawing the whole atlas again. A
    // sprite's own holders are its atlas and, once asked for by path, the cache.
    auto spriteHeld = [&](const Sprite& sprite, long holders) {
        auto cached = assets.find("sprite:" + sprite.path());
        if (cached != assets.end() && cached->second.get() == &sprite) ++holders;
        return holders;
    };
    auto unused = [&](const std::shared_ptr<Asset>& asset) {
        if (asset.use_count() != 1) return false;
        const auto* atlas = dynamic_cast<const SpriteAtlas*>(asset.get());
        if (!atlas) return true;
        // A sprite held by its atlas and by the cache has a count of 2 and 2 expected holders, so
        // it is not in use; a world object holding it makes 3, and the atlas stays.
        return std::none_of(atlas->sprites().begin(), atlas->sprites().end(),
                            [&](const auto& sprite) { return sprite.use_count() > spriteHeld(*sprite, 1); });
    };
    int dropped = 0;
    // A cached atlas holds its sprites, so a pass frees an unused atlas and the next pass the
    // sprites that only it and the cache still held; repeat until nothing more goes.
    for (size_t before = 0; before != assets.size();) {
        before = assets.size();
        std::vector<std::string> gone;
        // Bound by reference because a copied pointer would raise use_count to 2 and nothing would
        // look unused. Keys are gathered first, since erasing here would break the loop's
        // iterator.
        for (const auto& [key, asset] : assets) {
            if (unused(asset)) gone.push_back(key);
        }
        for (const std::string& key : gone) assets.erase(key);
        dropped += static_cast<int>(gone.size());
    }
    return dropped;
}

void RegisterEngineAssetKinds() {
    Resources::RegisterLoader({"text",
                               {".json", ".txt", ".bytes", ".csv", ""},
                               [](std::string_view, const fs::path& file) -> std::shared_ptr<Asset> {
                                   std::string bytes, error;
                                   if (!Resources::ReadFile(file, &bytes, &error)) {
                                       Debug::LogError(Str(file.string(), ": cannot be read (", error, ")"));
                                       return nullptr;
                                   }
                                   return std::make_shared<TextAsset>(std::move(bytes));
                               }});
    Resources::RegisterLoader({"prefab",
                               {".prefab.json"},
                               [](std::string_view path, const fs::path& file) -> std::shared_ptr<Asset> {
                                   return Prefab::LoadFile(file, std::string(path) + ".prefab.json");
                               }});
    RegisterSpriteAssetKinds();
    RegisterMaterialAssetKind();
    RegisterAnimationAssetKinds();
    RegisterAudioAssetKinds();
}

std::shared_ptr<Asset> ResolveAssetString(const std::string& typed, ReadContext& context) {
    size_t colon = typed.find(':');
    if (colon == std::string::npos || colon == 0) {
        context.Error("expected an asset string \"kind:path\", got \"" + typed + "\"");
        return nullptr;
    }
    std::string kind = typed.substr(0, colon);
    std::string path = typed.substr(colon + 1);
    // Checked before Load so that an unknown kind is reported through the context, not just
    // logged.
    if (!FindLoader(kind)) {
        context.Error("unknown asset kind \"" + kind + "\" in \"" + typed + "\"");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = Resources::Load(kind, path);
    if (!asset) context.Error("asset \"" + typed + "\" not found");
    return asset;
}

std::string AssetToString(const Asset* asset) {
    return asset ? asset->kind() + ":" + asset->path() : std::string();
}

}  // namespace engine
