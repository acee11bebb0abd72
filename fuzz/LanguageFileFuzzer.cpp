// The language files as the game reads them: the input is the deciphered text, enciphered here
// with the game's key so the whole read (decipher, then the key → text table) sees it as a file's
// content. Any text gives a table or is refused with a reason; a table written out reads back the
// same.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/framework/SaveHelper.h"
#include "game/presentation/LTLocalizationData.h"

using Zelvo::SaveHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::string> file =
        SaveHelper::RijndaelEncrypt(fuzz::Text(data, size), SaveHelper::mKey);
    fuzz::Check(file.has_value(), "any text enciphers");
    const std::optional<std::string> json = SaveHelper::ReadData(*file, false, Zelvo::ZVJsonKind::Object);
    if (!json) return 0;
    std::string why;
    const std::optional<LTLocalizationData> table = LTLocalizationData::FromJson(*json, &why);
    if (!table) {
        fuzz::Check(!why.empty(), "a refused language file says why");
        return 0;
    }
    const std::optional<LTLocalizationData> again = LTLocalizationData::FromJson(table->ToJson(), &why);
    fuzz::Check(
        again && again->LanguageType == table->LanguageType && again->LanguageData == table->LanguageData,
        "a written language table reads back the same");
    return 0;
}
