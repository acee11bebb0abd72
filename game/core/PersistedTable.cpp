// The load procedure behind PersistedTable, for any record type. The saved copy is completed at the
// JSON level before it is mapped: each saved record gets the fields it lacks from its shipped record
// (or from a default record), and the shipped records it lacks are put in, so the strict mapper
// then reads a whole table and anything it still refuses really is not the table's shape.
#include "game/core/PersistedTable.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileRead.h"

namespace table_store {
namespace {

namespace fs = std::filesystem;
using engine::JsonValue;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr size_t kNamedInLog = 6;  // fields or records listed by name in one log line

std::string_view WithoutBom(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

enum class Saved { Absent, Read, Unopenable };

// The saved copy's text. Unopenable (with the reason) when something is at the path but cannot be
// read: that file may hold the player's progress, so it is not to be replaced.
Saved ReadSaved(const std::string& path, std::string* text, std::string* reason) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return Saved::Absent;
    if (ec) {
        *reason = ec.message();
        return Saved::Unopenable;
    }
    if (fs::is_directory(status)) {
        *reason = "a folder is in its place";
        return Saved::Unopenable;
    }
    return engine::ReadWholeFile(path, text, reason) ? Saved::Read : Saved::Unopenable;
}

// The record's key field: "Id" (levels, hints) or "ID" (cards), when it is a whole number.
std::string KeyField(const JsonValue& defaults) {
    for (const char* name : {"Id", "ID"}) {
        const JsonValue* field = defaults.Find(name);
        if (field && field->isInt()) return name;
    }
    return {};
}

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < kNamedInLog; ++i) text += (i ? ", " : "") + items[i];
    if (items.size() > kNamedInLog) text += engine::Str(" and ", items.size() - kNamedInLog, " more");
    return text;
}

struct Completed {
    JsonValue document;
    std::vector<std::string> filled;  // JSON pointers of the fields that were missing
    std::vector<size_t> gained;       // positions of the shipped records put in
};

// The saved table completed from the shipped one; false (with the reason) when `saved` is not an
// array of objects. Values of the wrong type are left for the mapper to refuse.
bool Complete(const JsonValue& saved, const JsonValue& shipped, const JsonValue& defaults, Completed* out,
              std::string* error) {
    if (!saved.isArray()) {
        *error = engine::Str("expected an array of records, got ", saved.typeName());
        return false;
    }
    const JsonValue::Array noRows;
    const JsonValue::Array& shippedRows = shipped.isArray() ? shipped.asArray() : noRows;
    const std::string key = KeyField(defaults);
    std::vector<bool> claimed(shippedRows.size(), false);
    // The k-th saved record with a key matches the k-th shipped record with it, so a table that
    // ships a key twice does not gain the second copy again at every start.
    auto shippedWithKey = [&](int64_t id) -> std::ptrdiff_t {
        std::ptrdiff_t first = -1;
        for (size_t j = 0; j < shippedRows.size(); ++j) {
            const JsonValue* value = shippedRows[j].Find(key);
            if (!value || !value->isInt() || value->asInt() != id) continue;
            if (!claimed[j]) return static_cast<std::ptrdiff_t>(j);
            if (first < 0) first = static_cast<std::ptrdiff_t>(j);
        }
        return first;
    };

    JsonValue::Array rows;
    std::vector<std::ptrdiff_t> anchors;  // the shipped record each row stands for, or -1
    const JsonValue::Array& savedRows = saved.asArray();
    for (size_t i = 0; i < savedRows.size(); ++i) {
        if (!savedRows[i].isObject()) {
            *error = engine::Str("/", i, ": expected a record (an object), got ", savedRows[i].typeName());
            return false;
        }
        JsonValue row = savedRows[i];
        std::ptrdiff_t anchor = -1;
        const JsonValue* id = key.empty() ? nullptr : row.Find(key);
        if (id) {
            if (id->isInt()) anchor = shippedWithKey(id->asInt());
        } else if (i < shippedRows.size()) {
            anchor = static_cast<std::ptrdiff_t>(i);  // no key to go by: the record in its place
        }
        const JsonValue& base = anchor >= 0 ? shippedRows[static_cast<size_t>(anchor)] : defaults;
        for (const auto& [name, value] : defaults.asObject()) {
            if (row.Find(name)) continue;
            const JsonValue* from = base.Find(name);
            row.Set(name, from ? *from : value);
            out->filled.push_back(engine::Str("/", i, "/", name));
        }
        if (anchor >= 0) claimed[static_cast<size_t>(anchor)] = true;
        rows.push_back(std::move(row));
        anchors.push_back(anchor);
    }

    // Each missing shipped record goes after the last row that stands for a record shipped before
    // it, so new days follow the old ones and a card keeps its place among its day's cards.
    std::vector<bool> isGained(rows.size(), false);
    for (size_t j = 0; j < shippedRows.size(); ++j) {
        if (claimed[j]) continue;
        size_t at = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (anchors[r] >= 0 && static_cast<size_t>(anchors[r]) < j) at = r + 1;
        }
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), shippedRows[j]);
        anchors.insert(anchors.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::ptrdiff_t>(j));
        isGained.insert(isGained.begin() + static_cast<std::ptrdiff_t>(at), true);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (isGained[r]) out->gained.push_back(r);
    }
    out->document = std::move(rows);
    return true;
}

}  // namespace

std::string PersistedPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + std::string(fileName);
}

bool Write(const std::string& filePath, std::string_view text) {
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom).append(WithoutBom(text));
    std::string error;
    if (engine::WriteFileAtomically(filePath, bytes, &error)) {
        engine::Debug::Log(engine::SavedNote(filePath, bytes));
        return true;
    }
    engine::Debug::LogError(engine::Str("table not saved: ", error));
    return false;
}

LoadResult Load(std::string_view resourcePath, const std::string& filePath, const JsonValue& defaults,
                const MapDocument& map) {
    LoadResult result;
    if (engine::RemoveStaleTemporary(filePath)) {
        engine::Debug::Log(engine::Str(filePath, ": removed the temporary file an interrupted save left"));
    }

    std::string shippedText;
    JsonValue shipped = JsonValue::Array{};
    bool haveShipped = false;
    if (auto asset = engine::Resources::LoadText(resourcePath)) {
        shippedText = WithoutBom(asset->text());
        std::string error;
        if (!JsonValue::Parse(shippedText, &shipped, &error)) {
            engine::Debug::LogError(engine::Str(resourcePath, ": invalid JSON: ", error));
            shipped = JsonValue::Array{};
        } else if (!map(shipped, &error)) {
            engine::Debug::LogError(engine::Str(resourcePath, ": ", error));
            shipped = JsonValue::Array{};
        } else {
            haveShipped = true;
        }
    } else {
        engine::Debug::LogError(engine::Str("table \"", resourcePath, "\" not found under ",
                                            engine::Resources::ContentRoot().string()));
    }
    auto playShipped = [&] {
        result.playable = haveShipped && map(shipped, nullptr);
        return result;
    };

    std::string savedText, reason;
    const Saved saved = ReadSaved(filePath, &savedText, &reason);
    if (saved == Saved::Unopenable) {
        engine::Debug::LogError(engine::Str(filePath, ": cannot be opened (", reason,
                                            "); the shipped table plays in memory and nothing is saved "
                                            "over this file until the game starts again"));
        result.notSaveable = "it could not be opened when the game started";
        return playShipped();
    }
    if (saved == Saved::Read) {
        JsonValue document;
        Completed completed;
        std::string error;
        if (JsonValue::Parse(savedText, &document, &error) &&
            Complete(document, shipped, defaults, &completed, &error) && map(completed.document, &error)) {
            if (!completed.filled.empty()) {
                engine::Debug::LogWarning(engine::Str(
                    filePath, ": saved records lacked ", Listed(completed.filled),
                    "; they take the shipped record's value (or the default for a record not shipped)"));
            }
            if (!completed.gained.empty()) {
                engine::Debug::Log(engine::Str(filePath, ": ", completed.gained.size(),
                                               " shipped records the save did not have are added"));
            }
            result.playable = true;
            result.saveable = true;
            result.completed = !completed.filled.empty();
            result.gained = std::move(completed.gained);
            return result;
        }
        engine::Debug::LogError(engine::Str(filePath, ": cannot be read as the table \"", resourcePath,
                                            "\" (", error,
                                            "); moving it aside and starting again from the shipped table"));
        fs::path aside;
        if (engine::MoveAsideAsCorrupt(filePath, &aside, &error)) {
            engine::Debug::LogWarning(engine::Str(filePath, ": kept as ", aside.string()));
        } else {
            engine::Debug::LogError(engine::Str(
                filePath, ": ", error, "; it is left as it is and this run's progress is not saved"));
            result.notSaveable = "its unreadable copy could not be moved aside";
            return playShipped();
        }
    }
    if (!playShipped().playable) return result;
    Write(filePath, shippedText);  // a failure is logged; the table still plays and later saves retry
    result.saveable = true;
    return result;
}

}  // namespace table_store
