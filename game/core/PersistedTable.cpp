#include "game/core/PersistedTable.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/IOUtility.h"

namespace table_store {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view WithoutBom(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

}  // namespace

std::string PersistedPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + std::string(fileName);
}

bool ReadShipped(std::string_view resourcePath, std::string* text) {
    auto asset = engine::Resources::LoadText(resourcePath);
    if (!asset) {
        engine::Debug::LogError(engine::Str("table \"", resourcePath, "\" not found under ",
                                            engine::Resources::ContentRoot().string()));
        return false;
    }
    *text = WithoutBom(asset->text());
    return true;
}

bool ReadPersisted(const std::string& filePath, std::string* text) {
    return IOUtility::isFileExists(filePath) && engine::Resources::ReadFile(filePath, text);
}

bool Quarantine(const std::string& filePath) {
    std::error_code ec;
    std::filesystem::rename(filePath, filePath + ".corrupt", ec);
    if (!ec) {
        engine::Debug::LogWarning(engine::Str(filePath, ": kept as ", filePath, ".corrupt"));
        return true;
    }
    engine::Debug::LogError(engine::Str(filePath, ": cannot be moved aside (", ec.message(),
                                        "); it is left as it is and this run's progress is not saved"));
    return false;
}

bool Write(const std::string& filePath, std::string_view text) {
    std::string bytes;
    bytes.reserve(kBom.size() + text.size());
    bytes.append(kBom).append(WithoutBom(text));
    std::string error;
    if (engine::WriteFileAtomically(filePath, bytes, &error)) return true;
    engine::Debug::LogError(engine::Str("table not saved: ", error));
    return false;
}

}  // namespace table_store
