// Zelvo::SaveHelper: JSON text kept enciphered at rest (AES-128-ECB, PKCS#7, Base64), for save files
// and the language resources, plus the small file helpers around it. The key `mKey` is a build
// setting shared with ZVEncrypt's configuration assets; it is never logged.
//
// Anything unreadable (no Base64, a wrong key or damaged data, not JSON of the expected kind, or
// for the typed forms JSON that does not fit the record) is treated as missing: one warning, then
// null. The warning never holds the key or any of the deciphered text. Writes go to a temporary file in the
// same folder that is renamed over the old one, so a crash mid-write keeps the previous save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/JsonMapper.h"

namespace Zelvo {

// The top-level kind a caller expects from ReadData.
enum class ZVJsonKind { Any, Object, Array };

class SaveHelper {
public:
    // A constant, set up before any code runs: safe to read from anywhere.
    static const std::string_view mKey;

    // Writes `json` enciphered with mKey; false (logged, the old file untouched) when `json` is not
    // JSON or the file cannot be written.
    static bool SaveData(const std::string& fileName, std::string_view json);
    // With `isFile`, `str` is a path (a missing file is null, silently); otherwise the enciphered
    // text itself. Returns the deciphered JSON text.
    static std::optional<std::string> ReadData(std::string_view str, bool isFile,
                                               ZVJsonKind expected = ZVJsonKind::Any);

    // Typed forms through the JSON mapper: a registered record, or a list of them. Text (JSON
    // already) goes to the forms above.
    template <typename T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static bool SaveData(
        const std::string& fileName, const T& pObject) {
        const std::string json = engine::JsonMapper::ToJson(pObject);
        return SaveData(fileName, std::string_view(json));
    }
    template <typename T>
    static std::optional<T> ReadData(std::string_view str, bool isFile) {
        const std::optional<std::string> json = ReadData(str, isFile, KindOf<T>());
        if (!json) return std::nullopt;
        T value{};
        std::string error;
        if (!engine::JsonMapper::FromJson(*json, &value, &error)) {
            WarnUnfit(str, isFile, error);
            return std::nullopt;
        }
        return value;
    }

    // The key is the UTF-8 bytes of `pKey`: 16 of them (or 24, 32 for the longer key sizes).
    static std::optional<std::string> RijndaelEncrypt(std::string_view pString, std::string_view pKey);
    static std::optional<std::string> RijndaelDecrypt(std::string_view pString, std::string_view pKey);

    // Sets the cipher library up (it loads its algorithms on first use, a few milliseconds) so the
    // first file read later does not wait for that; safe from any thread.
    static void PrepareCipher();

    static bool IsFileExist(const std::string& filePath);
    static bool IsDirectoryExists(const std::string& filePath);
    // Creates or replaces the file with `content`, through a temporary file and a rename.
    static bool CreateFile(const std::string& fileName, std::string_view content);
    static bool CreateDirectory(const std::string& filePath);

private:
    template <typename T>
    struct IsList : std::false_type {};
    template <typename V>
    struct IsList<std::vector<V>> : std::true_type {};
    template <typename T>
    static constexpr ZVJsonKind KindOf() {
        return IsList<T>::value ? ZVJsonKind::Array : ZVJsonKind::Object;
    }
    // Names the record and the place of the first problem, never the values found there.
    static void WarnUnfit(std::string_view str, bool isFile, std::string_view mapperError);
};

}  // namespace Zelvo
