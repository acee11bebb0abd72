// JSON keeps the three types apart by itself: integers are written without a point and floats with
// one (nlohmann writes 1.0f as "1.0"), so the file stays readable with no type tags.
#include "engine/platform/PrefsStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileRead.h"
#include "engine/reflect/JsonValue.h"

namespace engine {

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(std::string_view key, Value value) {
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        // JSON has no spelling for these; storing one would lose the key at the next start.
        Debug::LogWarning(Str("prefs: not storing ", *f, " under \"", key, "\" (not a finite number)"));
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value && !unsaved_) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Write();
}

void PrefsStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Write();
}

void PrefsStore::Clear() {
    values_.clear();
    Write();
}

bool PrefsStore::Flush() {
    if (unsaved_) Write();
    return !unsaved_;
}

std::string PrefsStore::Serialize() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&root, &key](const auto& v) { root[key] = v; }, value);
    }
    return root.dump(2) + "\n";
}

void PrefsStore::BeginBatch() {
    ++batches_;
}

void PrefsStore::EndBatch() {
    if (batches_ == 0 || --batches_ > 0 || !batched_) return;
    batched_ = false;
    Write();
}

void PrefsStore::Write() {
    if (batches_ > 0) {
        batched_ = true;
        return;
    }
    if (!keepOff_.empty()) {
        if (!unsaved_) Debug::LogError(Str("prefs: not saved over ", file_.string(), ": ", keepOff_));
        unsaved_ = true;
        return;
    }
    std::string error;
    const std::string contents = Serialize();
    unsaved_ = !WriteFileAtomically(file_, contents, &error);
    if (unsaved_) {
        Debug::LogError(Str("prefs: ", error, " (the change is kept in memory)"));
    } else {
        Debug::Log("prefs: " + SavedNote(file_, contents));
    }
}

void PrefsStore::Load() {
    if (RemoveStaleTemporary(file_)) {
        Debug::Log(Str("prefs: removed the temporary file an interrupted save left beside ", file_.string()));
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;  // first run
    std::string reason;
    std::string text;
    if (ec) {
        reason = ec.message();
    } else {
        ReadWholeFile(file_, &text, &reason);
    }
    if (!reason.empty()) {
        // The player's settings may be in there: play on the defaults, and leave the file alone.
        keepOff_ = "it could not be opened when the game started (" + reason + ")";
        Debug::LogError(Str("prefs: cannot open ", file_.string(), " (", reason,
                            "); playing with default settings, and nothing is saved over it in this run"));
        return;
    }
    // Too deep a file is damaged like any other: printing one of its values (the warning below)
    // would recurse once per level.
    std::string damage;
    nlohmann::json root;
    if (!JsonValue::CheckDepth(text, &damage)) {
        damage = "is not a prefs file: " + damage;
    } else {
        root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!root.is_object()) damage = "is not a JSON object";
    }
    if (!damage.empty()) {
        std::filesystem::path aside;
        std::string error;
        if (MoveAsideAsCorrupt(file_, &aside, &error)) {
            Debug::LogWarning(Str("prefs: ", file_.string(), " ", damage, "; kept as ", aside.string(),
                                  " and starting with no prefs"));
        } else {
            keepOff_ = "its damaged copy could not be moved aside (" + error + ")";
            Debug::LogError(Str("prefs: ", file_.string(), " ", damage, " and ", keepOff_,
                                "; starting with no prefs and saving none over it"));
        }
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_unsigned()) {
            // Read as signed, 2^64 - 1 would come back as -1.
            auto n = value.get<unsigned long long>();
            if (n <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                values_.emplace(key, static_cast<int>(n));
                continue;
            }
        } else if (value.is_number_integer()) {
            auto n = value.get<long long>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                values_.emplace(key, static_cast<int>(n));
                continue;
            }
        } else if (value.is_number_float()) {
            auto f = static_cast<float>(value.get<double>());
            if (std::isfinite(f)) {
                values_.emplace(key, f);
                continue;
            }
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
            continue;
        }
        Debug::LogWarning(Str("prefs: ", file_.string(), ": key \"", key, "\" holds ", value.dump(),
                              ", not an int, float or string; dropped"));
    }
}

}  // namespace engine
