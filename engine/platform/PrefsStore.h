// engine::PrefsStore: the typed key-value store behind engine::Prefs, kept in one JSON file. Every
// change is written through to the file at once (atomically; a batch's changes at its end), so a
// kill loses nothing that was set, and the temporary file a kill can leave is removed at the next
// start. A missing file is a first run; a damaged one is kept aside as "prefs.json.corrupt"
// (numbered after the first) and the store starts empty; one that exists but cannot be opened is
// left alone: the defaults play and nothing is written over it in that run.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsStore {
public:
    // An int, a float or a string; a key keeps the type it was last set with.
    using Value = std::variant<int, float, std::string>;

    // Loads `file` if it exists.
    explicit PrefsStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // Null when the key is absent.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void Clear();
    // Writes the file again if an earlier write failed; true when the file holds every change.
    bool Flush();
    // Between the two (nested or not), changes are kept and written once, at the outermost end.
    void BeginBatch();
    void EndBatch();

    // The file's text for the current values (keys sorted).
    std::string Serialize() const;

private:
    void Load();
    void Write();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool unsaved_ = false;  // the last write failed
    int batches_ = 0;       // open BeginBatch calls
    bool batched_ = false;  // a write waits for the end of the batch
    std::string keepOff_;   // why the file must not be written over this run (empty: it may)
};

}  // namespace engine
