// LTLocalization: the run-time text table, one per language. Code that fills in a text at run time
// (hints, captions, day cards, names) asks GetText for a key; the table is the language file
// "LTLocalization/" + code for the device language (English when the device's language has no file),
// enciphered at rest like the save data. A key the table lacks comes back as "[NoDefine]" + key, so
// a missing text is visible on screen and in tests instead of silently blank.
//
// The shared table lives per engine (a fresh engine, as every test makes, starts without one) and is
// made on the first GetText. A language file that does not decipher or parse leaves the table it
// had (at first, the English one) and logs the file.
//
// The readable source of every language file is tools/localization/Localizedtest.csv; see
// content/README.md for how to add a text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

class LTLocalization {
public:
    static constexpr std::string_view LANGUAGE_ENGLISH = "EN";
    static constexpr std::string_view LANGUAGE_CHINESE = "CN";
    static constexpr std::string_view LANGUAGE_JAPANESE = "JP";
    static constexpr std::string_view LANGUAGE_CHINESETRADITIONAL = "CN_HK";
    static constexpr std::string_view LANGUAGE_KOREA = "KR";
    // The spreadsheet's key column and its resource name (the tool side; the game does not use them).
    static constexpr std::string_view KEY_CODE = "KEY";
    static constexpr std::string_view FILE_PATH = "LTLocalization/Localizedtest";

    LTLocalization();

    // The text for `key` in the device language; "[NoDefine]" + key when the table has none.
    static std::string GetText(std::string_view key);
    // A new shared table in the device language.
    static void Init();
    // The shared table switched to `setLanguage` (made first if there is none).
    static void ManualSetLanguage(engine::SystemLanguage setLanguage);

    // The file code of a system language: CN, CN_HK, JP, KR, or EN for every other one.
    static std::string_view GetLanguageAB(engine::SystemLanguage language);
    // Where the tool side reads the spreadsheet and writes a language file.
    static std::string GetWinReadPath(std::string_view fileName);
    static std::string GetWinSavePath(std::string_view fileName);

    // The shared table, or null before the first GetText / Init / ManualSetLanguage.
    static LTLocalization* Shared();

    engine::SystemLanguage language = engine::SystemLanguage::Chinese;
    std::map<std::string, std::string, std::less<>> textData;

private:
    void SetLanguage(engine::SystemLanguage setLanguage) { language = setLanguage; }
    // Loads the language file of `language` (or the English one) into textData.
    void ReadData();
};
