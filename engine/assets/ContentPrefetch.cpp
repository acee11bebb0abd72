// Prefetched content documents: one task a file, handed over by file path.
#include "engine/assets/ContentPrefetch.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    std::vector<std::thread> readers;
    ~Pending() { JoinAll(); }
    void JoinAll() {
        std::vector<std::thread> done;
        {
            std::lock_guard lock(mutex);
            done.swap(readers);
        }
        for (std::thread& reader : done) reader.join();
    }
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

// The atlases a scene's text names in its sprite references ("sprite:Atlas/MainAtlas#key"), in the
// order they first appear (the order the load meets them), found without parsing the text: a name
// found in a string that is not a reference only costs a wasted read.
std::vector<std::string> AtlasesNamedIn(std::string_view text) {
    constexpr std::string_view kPrefix = "\"sprite:";
    std::vector<std::string> atlases;
    std::set<std::string_view> seen;
    for (size_t at = text.find(kPrefix); at != std::string_view::npos; at = text.find(kPrefix, at)) {
        at += kPrefix.size();
        const size_t hash = text.find_first_of("#\"", at);
        if (hash == std::string_view::npos) break;
        if (text[hash] == '#' && hash > at && seen.insert(text.substr(at, hash - at)).second)
            atlases.emplace_back(text.substr(at, hash - at));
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
    // Found here the way the load finds it (a refused path is logged as the load would log it).
    fs::path sceneFile;
    if (!Resources::FindFile(logicalPath, {".prefab.json"}, &sceneFile)) return;
    // One thread for all, in the order the load wants them: the scene, then its atlases as its
    // text names them. Threads of their own would each wait to be made while the sound library
    // loads on another one.
    auto scene = std::make_shared<std::promise<Parsed>>();
    Hold(sceneFile, scene->get_future());
    std::thread reader([scene, sceneFile, root = Resources::ContentRoot()] {
        std::string text;
        if (!Resources::ReadFile(sceneFile, &text)) {
            scene->set_value({});
            return;
        }
        // Each atlas is waited for from now on, so the load does not read one itself meanwhile.
        std::vector<std::pair<fs::path, std::promise<Parsed>>> atlases;
        for (const std::string& atlas : AtlasesNamedIn(text)) {
            // Where the atlas loader looks; a file it would refuse is read for nothing and never
            // taken.
            if (Resources::PathProblem(atlas)) continue;
            fs::path atlasFile = root / (atlas + ".atlas.json");
            std::error_code error;
            if (!fs::is_regular_file(atlasFile, error)) continue;
            atlases.emplace_back(atlasFile, std::promise<Parsed>());
            Hold(atlasFile, atlases.back().second.get_future());
        }
        scene->set_value(Parse(std::move(text)));
        for (auto& [file, promise] : atlases) promise.set_value(ReadAndParse(file));
    });
    Pending& pending = Prefetched();
    std::lock_guard lock(pending.mutex);
    pending.readers.push_back(std::move(reader));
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
    Pending& pending = Prefetched();
    pending.JoinAll();
    std::lock_guard lock(pending.mutex);
    pending.files.clear();
}

}  // namespace engine
