// The run-time text table; see LTLocalization.h.
#include "game/presentation/LTLocalization.h"

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "game/framework/SaveHelper.h"
#include "game/presentation/LTLocalizationData.h"

namespace {

constexpr std::string_view kFolder = "LTLocalization/";

// The shared table of one engine.
struct SharedTable {
    // Owns the table; replacing this pointer destroys the previous one.
    std::unique_ptr<LTLocalization> mInstance;
};

SharedTable& Holder() {
    return engine::Engine::Current().Service<SharedTable>();
}

}  // namespace

LTLocalization::LTLocalization() = default;

// A plain query that creates nothing itself: null without a current engine, without a holder, or
// while the holder is still empty.
LTLocalization* LTLocalization::Shared() {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (!current) return nullptr;
    SharedTable* holder = current->FindService<SharedTable>();
    return holder ? holder->mInstance.get() : nullptr;
}

// Shared is asked again after Init, because the table did not exist at the first call. Once a
// table exists, even one left empty by a failed load, Init is not repeated here and missing keys
// get the "[NoDefine]" form.
std::string LTLocalization::GetText(std::string_view key) {
    if (!Shared()) Init();
    const LTLocalization* table = Shared();
    if (table) {
        if (auto it = table->textData.find(key); it != table->textData.end()) return it->second;
    }
    return "[NoDefine]" + std::string(key);
}

// The new table starts empty and is loaded before it replaces the old one. Pointers obtained
// earlier from Shared are invalid afterwards.
void LTLocalization::Init() {
    auto table = std::make_unique<LTLocalization>();
    table->SetLanguage(engine::Application::systemLanguage());
    table->ReadData();
    Holder().mInstance = std::move(table);
}

// Unlike Init, this reloads an existing table in place, so pointers from Shared stay valid and
// ReadData can keep the present texts if the new file is unreadable.
void LTLocalization::ManualSetLanguage(engine::SystemLanguage setLanguage) {
    SharedTable& holder = Holder();
    if (!holder.mInstance) holder.mInstance = std::make_unique<LTLocalization>();
    holder.mInstance->SetLanguage(setLanguage);
    holder.mInstance->ReadData();
}

std::string_view LTLocalization::GetLanguageAB(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // The general Chinese value shares the simplified file; only the traditional one has its own
    // code.
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LANGUAGE_CHINESE;
        case SystemLanguage::ChineseTraditional:
            return LANGUAGE_CHINESETRADITIONAL;
        case SystemLanguage::Japanese:
            return LANGUAGE_JAPANESE;
        case SystemLanguage::Korean:
            return LANGUAGE_KOREA;
        default:
            return LANGUAGE_ENGLISH;
    }
}

std::string LTLocalization::GetWinReadPath(std::string_view fileName) {
    return engine::Str(engine::Resources::ContentRoot().string(), "/Excels/", fileName, ".csv");
}

std::string LTLocalization::GetWinSavePath(std::string_view fileName) {
    return engine::Str(engine::Resources::ContentRoot().string(), "/Resources/LTLocalization/", fileName,
                       ".txt");
}

namespace {

// The table of the language file at `path`; nothing (logged) when it does not decipher or parse.
std::optional<LTLocalizationData> ReadLanguageFile(const std::string& path, const engine::TextAsset& asset) {
    const std::optional<std::string> json =
        Zelvo::SaveHelper::ReadData(asset.text(), false, Zelvo::ZVJsonKind::Object);
    // This reason stands when ReadData returned nothing; FromJson overwrites it when the text
    // deciphers but does not fit.
    std::string why = "it does not decipher with the game's key";
    std::optional<LTLocalizationData> data;
    if (json) data = LTLocalizationData::FromJson(*json, &why);
    if (!data) {
        engine::Debug::LogError(
            engine::Str("LTLocalization: the language file \"", path, "\" cannot be read (", why, ")"));
    }
    return data;
}

}  // namespace

// `found` records that a file exists, `data` that it could be read. The two are kept apart because
// a missing file and a broken one lead to different fallbacks and log messages.
void LTLocalization::ReadData() {
    const std::string own = engine::Str(kFolder, GetLanguageAB(language));
    const std::string english = engine::Str(kFolder, LANGUAGE_ENGLISH);
    std::optional<LTLocalizationData> data;
    bool found = false;
    if (auto asset = engine::Resources::LoadText(own)) {
        found = true;
        data = ReadLanguageFile(own, *asset);
    }
    // No file of the language's own, or one that cannot be read while there are no texts yet: the
    // English file. A broken file never replaces texts the table already has.
    if (!data && (!found || textData.empty()) && own != english) {
        // With Korean set and no KR file, EN is loaded even over existing texts. With a broken KR
        // file, EN is tried only while textData is empty.
        if (auto asset = engine::Resources::LoadText(english)) {
            found = true;
            data = ReadLanguageFile(english, *asset);
        }
    }
    // Logged only when no file exists at all; ReadLanguageFile has already logged an unreadable
    // one.
    if (!found) {
        engine::Debug::LogError("未检测到语言配置文件");
        return;
    }
    if (!data) return;
    // Cleared only once a complete replacement is in hand, so the earlier returns leave the old
    // texts untouched. Keys from the previous language do not linger.
    textData.clear();
    for (auto& [key, value] : data->LanguageData) textData.emplace(key, std::move(value));
}
