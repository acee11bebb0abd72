// PersistedTable<Record>: a table whose records change in play (levels, cards, hints). The shipped
// table ("Jsons/Level") is copied into the persistent folder ("/Level.json") on the first run and
// read back from that copy afterwards, so progress survives restarts; a save rewrites the copy
// whole. The file is UTF-8 with a byte-order mark, compact JSON, keys in the record's declaration
// order (the JSON mapper's form); reading takes it with or without the mark.
//
// Progress is never lost to a fault, of the disk or of an older version of the game:
//   - a save goes to a temporary file that is renamed over the copy, so a crash mid-save leaves
//     the previous copy whole; a temporary file a kill left behind is removed at the next load;
//   - a saved record matches its shipped record by its key field ("Id" or "ID"; by position when
//     the record has none). A field the saved record lacks takes the shipped record's value, or the
//     record type's default when nothing shipped matches; keys the record does not know are ignored;
//   - shipped records the copy lacks (an older save, new days in an update, "[]") are added, each in
//     its shipped place; the owner is told which (Load's hook) before the completed copy is saved;
//   - only text that is not the table's shape at all (not JSON, not an array of records, a value of
//     the wrong type) is moved aside as "<file>.corrupt" (numbered, never over an earlier copy), and
//     the game carries on from the shipped table, which becomes the new copy;
//   - a copy that exists but cannot be opened (no permission, a folder in its place) is left as it
//     is: the shipped table plays in memory and nothing is saved over that file in this run.
// Records are shared so that what holds one (a level button, the current level) sees the changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonMapper.h"

namespace table_store {
// Persistent folder + fileName ("/Level.json" → ".../latchkey/Level.json").
std::string PersistedPath(std::string_view fileName);
// Writes the byte-order mark and the text through a temporary file; false (logged) on failure.
bool Write(const std::string& filePath, std::string_view text);

// What loading found; see PersistedTable::Load.
struct LoadResult {
    bool playable = false;       // the records were mapped
    bool saveable = false;       // saves may go over the file
    bool completed = false;      // the saved copy lacked fields or records: write it back
    std::vector<size_t> gained;  // positions of the shipped records the saved copy lacked
    std::string notSaveable;     // why saves are refused, for the log
};
// Maps a whole table document into the owner's records; false with the first problem in `error`.
using MapDocument = std::function<bool(const engine::JsonValue& document, std::string* error)>;
// The load procedure for any record type; `defaults` is a default record as a JSON object (its
// keys are the record's fields, in order). On return the records mapped last are the ones to play.
LoadResult Load(std::string_view resourcePath, const std::string& filePath, const engine::JsonValue& defaults,
                const MapDocument& map);
}  // namespace table_store

template <typename Record>
class PersistedTable {
public:
    using Records = std::vector<std::shared_ptr<Record>>;
    // Told which records (positions in `records`) the saved copy gained from the shipped table, so
    // the owner can settle what its rules say about them; the copy is saved after it returns.
    using GainedHook = std::function<void(Records& records, const std::vector<size_t>& gained)>;

    PersistedTable(std::string resourcePath, std::string_view fileName)
        : resourcePath_(std::move(resourcePath)), filePath_(table_store::PersistedPath(fileName)) {}

    // Reads the persisted copy (completed from the shipped table), or on the first run (or after a
    // corrupt copy) the shipped table, which is then written as the copy. True when there are
    // records to play; whether they may be saved is saveable().
    bool Load(const GainedHook& onGained = {});
    // Rewrites the persisted copy from the records; false (logged) when the table did not load,
    // its file could not be opened at load, or the file cannot be written.
    bool Save() const;

    Records& records() { return records_; }
    const Records& records() const { return records_; }
    const std::string& filePath() const { return filePath_; }
    bool loaded() const { return loaded_; }
    bool saveable() const { return saveable_; }

private:
    bool Map(const engine::JsonValue& document, std::string* error) {
        std::vector<Record> plain;
        if (!engine::JsonMapper::FromJsonValue(document, &plain, error)) return false;
        records_.clear();
        records_.reserve(plain.size());
        for (auto& record : plain) records_.push_back(std::make_shared<Record>(std::move(record)));
        return true;
    }

    std::string resourcePath_;
    std::string filePath_;
    Records records_;
    bool loaded_ = false;
    bool saveable_ = false;
    std::string notSaveable_;
};

template <typename Record>
bool PersistedTable<Record>::Load(const GainedHook& onGained) {
    records_.clear();
    table_store::LoadResult result = table_store::Load(
        resourcePath_, filePath_, engine::JsonMapper::ToJsonValue(Record{}),
        [this](const engine::JsonValue& document, std::string* error) { return Map(document, error); });
    if (!result.playable) records_.clear();
    loaded_ = result.playable;
    saveable_ = result.playable && result.saveable;
    notSaveable_ = result.playable ? result.notSaveable : "the table \"" + resourcePath_ + "\" did not load";
    if (!loaded_) return false;
    if (!result.gained.empty() && onGained) onGained(records_, result.gained);
    if (saveable_ && (result.completed || !result.gained.empty())) Save();
    return true;
}

template <typename Record>
bool PersistedTable<Record>::Save() const {
    if (!saveable_) {
        engine::Debug::LogError(
            engine::Str(filePath_, ": not saved: ", notSaveable_, ", so its file is left as it is"));
        return false;
    }
    std::vector<Record> plain;
    plain.reserve(records_.size());
    for (const auto& record : records_) plain.push_back(*record);
    return table_store::Write(filePath_, engine::JsonMapper::ToJson(plain));
}
