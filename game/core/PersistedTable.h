// PersistedTable<Record>: a table whose records change in play (levels, cards, hints). The shipped
// table ("Jsons/Level") is copied into the persistent folder ("/Level.json") on the first run and
// read back from that copy afterwards, so progress survives restarts; a save rewrites the copy
// whole. The file is UTF-8 with a byte-order mark, compact JSON, keys in the record's declaration
// order (the JSON mapper's form); reading takes it with or without the mark.
//
// Progress is never lost to a fault:
//   - a save goes to a temporary file that is renamed over the copy, so a crash mid-save leaves
//     the previous copy whole;
//   - a copy that cannot be read as the table is moved aside as "<file>.corrupt" (logged) and the
//     game carries on from the shipped table, which becomes the new copy;
//   - a table that did not load is never saved over its file: Save logs and returns false, as it
//     does when the write fails. The records in memory keep their changes either way.
// Records are shared so that what holds one (a level button, the current level) sees the changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonMapper.h"

namespace table_store {
// Persistent folder + fileName ("/Level.json" → ".../latchkey/Level.json").
std::string PersistedPath(std::string_view fileName);
// The shipped table's text without a byte-order mark; false (logged) when there is none.
bool ReadShipped(std::string_view resourcePath, std::string* text);
// The persisted copy's text; false when the file cannot be read.
bool ReadPersisted(const std::string& filePath, std::string* text);
// Moves an unreadable copy aside as filePath + ".corrupt"; false (logged) when it cannot be moved.
bool Quarantine(const std::string& filePath);
// Writes the byte-order mark and the text through a temporary file; false (logged) on failure.
bool Write(const std::string& filePath, std::string_view text);
}  // namespace table_store

template <typename Record>
class PersistedTable {
public:
    using Records = std::vector<std::shared_ptr<Record>>;

    PersistedTable(std::string resourcePath, std::string_view fileName)
        : resourcePath_(std::move(resourcePath)), filePath_(table_store::PersistedPath(fileName)) {}

    // Reads the persisted copy, or on the first run (or after a corrupt copy) the shipped table,
    // which is then written as the copy. True when the table loaded and may be saved; the records
    // are empty when there was nothing readable at all.
    bool Load();
    // Rewrites the persisted copy from the records; false (logged) when the table did not load or
    // the file cannot be written.
    bool Save() const;

    Records& records() { return records_; }
    const Records& records() const { return records_; }
    const std::string& filePath() const { return filePath_; }
    bool loaded() const { return loaded_; }

private:
    bool Map(std::string_view text, std::string* error) {
        std::vector<Record> plain;
        if (!engine::JsonMapper::FromJson(text, &plain, error)) return false;
        records_.clear();
        records_.reserve(plain.size());
        for (auto& record : plain) records_.push_back(std::make_shared<Record>(std::move(record)));
        return true;
    }

    std::string resourcePath_;
    std::string filePath_;
    Records records_;
    bool loaded_ = false;
};

template <typename Record>
bool PersistedTable<Record>::Load() {
    loaded_ = false;
    records_.clear();
    std::string shipped;
    const bool haveShipped = table_store::ReadShipped(resourcePath_, &shipped);
    std::string error;
    bool keepFile = false;  // an unreadable copy that could not be moved aside is not overwritten
    std::string persisted;
    if (table_store::ReadPersisted(filePath_, &persisted)) {
        if (Map(persisted, &error)) return loaded_ = true;
        engine::Debug::LogError(engine::Str(filePath_, ": cannot be read as the table \"", resourcePath_,
                                            "\" (", error,
                                            "); moving it aside and starting again from the shipped table"));
        keepFile = !table_store::Quarantine(filePath_);
    }
    if (!haveShipped) return false;
    if (!Map(shipped, &error)) {
        engine::Debug::LogError(engine::Str(resourcePath_, ": ", error));
        return false;
    }
    if (keepFile) return false;
    table_store::Write(filePath_, shipped);  // a failure is logged; the table still plays
    return loaded_ = true;
}

template <typename Record>
bool PersistedTable<Record>::Save() const {
    if (!loaded_) {
        engine::Debug::LogError(engine::Str(filePath_, ": not saved: the table \"", resourcePath_,
                                            "\" did not load, so its file is left as it is"));
        return false;
    }
    std::vector<Record> plain;
    plain.reserve(records_.size());
    for (const auto& record : records_) plain.push_back(*record);
    return table_store::Write(filePath_, engine::JsonMapper::ToJson(plain));
}
