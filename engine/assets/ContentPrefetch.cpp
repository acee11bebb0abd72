// Prefetched content documents: one task a file, handed over by file path.
#include "engine/assets/ContentPrefetch.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/reflect/JsonValue.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Parsed {
    bool ok = false;
    JsonValue document;
};

struct Pending {
    std::mutex mutex;
    std::map<fs::path, std::future<Parsed>> files;
};

Pending& Prefetched() {
    static Pending pending;
    return pending;
}

Parsed Parse(std::string text) {
    Parsed parsed;
    std::string error;
    parsed.ok = JsonValue::Parse(text, &parsed.document, &error);
    return parsed;
}

Parsed ReadAndParse(const fs::path& file) {
    std::string text;
    if (!Resources::ReadFile(file, &text)) return {};
    return Parse(std::move(text));
}

// The atlases a scene's text names in its sprite references ("sprite:Atlas/MainAtlas#key"), found
// without parsing it: a name found in a string that is not a reference only costs a wasted read.
std::set<std::string> AtlasesNamedIn(std::string_view text) {
    constexpr std::string_view kPrefix = "\"sprite:";
    std::set<std::string> atlases;
    for (size_t at = text.find(kPrefix); at != std::string_view::npos; at = text.find(kPrefix, at)) {
        at += kPrefix.size();
        const size_t hash = text.find_first_of("#\"", at);
        if (hash == std::string_view::npos) break;
        if (text[hash] == '#' && hash > at) atlases.emplace(text.substr(at, hash - at));
        at = hash;
    }
    return atlases;
}

void Hold(const fs::path& file, std::future<Parsed> task) {
    Pending& pending = Prefetched();
    std::lock_guard lock(pending.mutex);
    pending.files.insert_or_assign(file, std::move(task));
}

}  // namespace

void ContentPrefetch::Scene(std::string_view logicalPath) {
    // Found here the way the load finds it (a refused path is logged as the load would log it);
    // the rest runs on a thread of its own, the atlases each on one more.
    fs::path sceneFile;
    if (!Resources::FindFile(logicalPath, {".prefab.json"}, &sceneFile)) return;
    const fs::path root = Resources::ContentRoot();
    auto task = std::async(std::launch::async, [sceneFile, root] {
        std::string text;
        if (!Resources::ReadFile(sceneFile, &text)) return Parsed{};
        for (const std::string& atlas : AtlasesNamedIn(text)) {
            // Where the atlas loader looks; a file it would refuse is read for nothing and never
            // taken.
            if (Resources::PathProblem(atlas)) continue;
            fs::path atlasFile = root / (atlas + ".atlas.json");
            std::error_code error;
            if (!fs::is_regular_file(atlasFile, error)) continue;
            Hold(atlasFile, std::async(std::launch::async, ReadAndParse, atlasFile));
        }
        return Parse(std::move(text));
    });
    Hold(sceneFile, std::move(task));
}

bool ContentPrefetch::Take(const fs::path& file, JsonValue* document) {
    std::future<Parsed> task;
    {
        Pending& pending = Prefetched();
        std::lock_guard lock(pending.mutex);
        auto it = pending.files.find(file);
        if (it == pending.files.end()) return false;
        task = std::move(it->second);
        pending.files.erase(it);
    }
    Parsed parsed = task.get();
    if (!parsed.ok) return false;
    *document = std::move(parsed.document);
    return true;
}

void ContentPrefetch::Clear() {
    std::map<fs::path, std::future<Parsed>> dropped;
    {
        Pending& pending = Prefetched();
        std::lock_guard lock(pending.mutex);
        dropped.swap(pending.files);
    }
    // Each future waits for its task as it goes, outside the lock.
}

}  // namespace engine
