// The facade finds the store of the current engine; with no engine running there is no folder to
// keep anything in, which is a programming error worth a log line rather than a crash.
#include "engine/platform/Prefs.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrefsStore.h"

namespace engine {
namespace {

PrefsStore* Store() {
    PlatformServices* services = PlatformServices::Current();
    if (!services) {
        Debug::LogError("Prefs used with no engine running");
        return nullptr;
    }
    return &services->prefs();
}

template <typename T>
const T* Typed(std::string_view key) {
    PrefsStore* store = Store();
    const PrefsStore::Value* value = store ? store->Find(key) : nullptr;
    return value ? std::get_if<T>(value) : nullptr;
}

void Set(std::string_view key, PrefsStore::Value value) {
    if (PrefsStore* store = Store()) store->Set(key, std::move(value));
}

}  // namespace

Prefs::Batch::Batch() {
    if (PrefsStore* store = Store()) store->BeginBatch();
}

Prefs::Batch::~Batch() {
    if (PrefsStore* store = Store()) store->EndBatch();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Typed<int>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Typed<float>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Typed<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    PrefsStore* store = Store();
    return store && store->Find(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = Store()) store->Delete(key);
}

void Prefs::DeleteAll() {
    if (PrefsStore* store = Store()) store->Clear();
}

void Prefs::Save() {
    if (PrefsStore* store = Store()) store->Flush();
}

}  // namespace engine
