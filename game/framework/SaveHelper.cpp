// Built with LATCHKEY_CIPHER_KEY defined (game/CMakeLists.txt): this is the one place the key enters
// the program.
#include "game/framework/SaveHelper.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/FileRead.h"
#include "game/framework/Base64.h"

#ifndef LATCHKEY_CIPHER_KEY
#error "LATCHKEY_CIPHER_KEY must be defined by the build"
#endif

namespace Zelvo {
namespace {

namespace fs = std::filesystem;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key's length in bytes alone picks the AES variant. Null marks an unusable length, which
// Decipher and RijndaelEncrypt test first so that a bad key gets its own message.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

// Why a text could not be deciphered; the caller words the one warning.
enum class Failure { None, BadKey, NotBase64, BadCipherText };

const char* Describe(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "";
        case Failure::BadKey:
            return "the key is not 16, 24 or 32 bytes long";
        case Failure::NotBase64:
            return "the text is not Base64";
        case Failure::BadCipherText:
            return "it does not decipher with this key (wrong key or damaged data)";
    }
    // Reached only by a value outside the enum; with no default label above, compilers can warn
    // when a new Failure is not handled.
    return "";
}

// Runs both directions through one context that lives for this call. ECB takes no IV, hence the
// second null, and padding stays at OpenSSL's default, PKCS#7. Null covers every failure without a
// reason; the callers word it.
std::optional<std::string> RunCipher(bool encrypt, std::string_view key, const unsigned char* in,
                                     std::size_t size) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!context ||
        EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding can make the output longer than the input, so a spare block is reserved and the
    // excess cut off below. Enciphering 20 bytes writes 16 in Update and 16 in Final, so 32 are
    // kept; deciphering those 32 gives 20 again.
    std::string out(size + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    // Final must write right behind Update's output. When deciphering, Final is where a length
    // that is not whole blocks, or wrong padding, shows up; empty input fails here too, as it
    // lacks the padding block.
    if (EVP_CipherUpdate(context.get(), outBytes, &written, in, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), outBytes + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

// Checks the key before the text, so a wrong key length is not reported as damaged data. It logs
// nothing: `failure` holds the reason, or None on success, and ReadData and RijndaelDecrypt each
// word their own warning.
std::optional<std::string> Decipher(std::string_view text, std::string_view key, Failure& failure) {
    failure = Failure::None;
    if (CipherFor(key) == nullptr) {
        failure = Failure::BadKey;
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = FromBase64(text);
    if (!bytes) {
        failure = Failure::NotBase64;
        return std::nullopt;
    }
    std::optional<std::string> plain = RunCipher(false, key, bytes->data(), bytes->size());
    if (!plain) failure = Failure::BadCipherText;
    return plain;
}

// FromBase64 skips white space but refuses these three bytes, so a file that an editor saved with
// a UTF-8 byte order mark would otherwise count as not Base64.
std::string_view WithoutBom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

bool MatchesKind(const nlohmann::json& json, ZVJsonKind kind) {
    switch (kind) {
        case ZVJsonKind::Any:
            return true;
        case ZVJsonKind::Object:
            return json.is_object();
        case ZVJsonKind::Array:
            return json.is_array();
    }
    return false;
}

const char* KindName(ZVJsonKind kind) {
    switch (kind) {
        case ZVJsonKind::Any:
            return "JSON";
        case ZVJsonKind::Object:
            return "a JSON object";
        case ZVJsonKind::Array:
            return "a JSON array";
    }
    return "JSON";
}

}  // namespace

constinit const std::string_view SaveHelper::mKey = LATCHKEY_CIPHER_KEY;

bool SaveHelper::SaveData(const std::string& fileName, std::string_view json) {
    if (!nlohmann::json::accept(json)) {
        engine::Debug::LogWarning(engine::Str("SaveHelper.SaveData: ", fileName,
                                              ": the data to save is not JSON; the file is left as it was"));
        return false;
    }
    // A failed encryption ends the chain before CreateFile runs, so the existing file is not
    // touched.
    const std::optional<std::string> cipherText = RijndaelEncrypt(json, mKey);
    return cipherText && CreateFile(fileName, *cipherText);
}

std::optional<std::string> SaveHelper::ReadData(std::string_view str, bool isFile, ZVJsonKind expected) {
    // Names the input in warnings; for direct text this fixed phrase is used, so the text itself
    // stays out of the log.
    std::string source = "enciphered text";
    std::string fileText;
    if (isFile) {
        source = std::string(str);
        if (!IsFileExist(source)) return std::nullopt;
        std::string reason;
        if (!engine::ReadWholeFile(source, &fileText, &reason)) {
            engine::Debug::LogWarning(engine::Str("SaveHelper.ReadData: ", source, ": cannot be read (",
                                                  reason, "); treated as missing"));
            return std::nullopt;
        }
        // From here both forms share one path. `fileText` is declared outside this block because
        // `str` is only a view into it and is still read by Decipher.
        str = fileText;
    }

    Failure failure = Failure::None;
    std::optional<std::string> plain = Decipher(WithoutBom(str), mKey, failure);
    if (!plain) {
        engine::Debug::LogWarning(
            engine::Str("SaveHelper.ReadData: ", source, ": ", Describe(failure), "; treated as missing"));
        return std::nullopt;
    }
    // The false turns parse exceptions into a discarded value. The parsed tree serves only this
    // check: the caller gets the text, so `[]` read with Object expected ends as a warning and
    // null.
    const nlohmann::json json = nlohmann::json::parse(*plain, nullptr, false);
    if (json.is_discarded() || !MatchesKind(json, expected)) {
        engine::Debug::LogWarning(engine::Str("SaveHelper.ReadData: ", source,
                                              ": the deciphered text is not ", KindName(expected),
                                              "; treated as missing"));
        return std::nullopt;
    }
    return plain;
}

void SaveHelper::WarnUnfit(std::string_view str, bool isFile, std::string_view mapperError) {
    // The mapper words its first problem "Record: /json/pointer: what was wrong"; what was wrong
    // may quote the data, so only the record and the pointer are kept.
    std::string_view record = "the record";
    std::string_view place = "/";
    // For "Save: /items/2/count: bad value" the record is "Save" and the place "/items/2/count".
    // Without a colon and space both defaults stay; if no pointer follows the record, the place
    // stays "/", so the message's wording is not copied.
    if (const std::size_t colon = mapperError.find(": "); colon != std::string_view::npos) {
        record = mapperError.substr(0, colon);
        std::string_view rest = mapperError.substr(colon + 2);
        if (rest.starts_with('/')) place = rest.substr(0, rest.find(": "));
    }
    engine::Debug::LogWarning(engine::Str("SaveHelper.ReadData: ", isFile ? str : "enciphered text",
                                          ": the deciphered JSON does not fit ", record, " at ", place,
                                          "; treated as missing"));
}

std::optional<std::string> SaveHelper::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
    if (CipherFor(pKey) == nullptr) {
        engine::Debug::LogWarning(engine::Str("SaveHelper.RijndaelEncrypt: ", Describe(Failure::BadKey)));
        return std::nullopt;
    }
    const std::optional<std::string> cipherText =
        RunCipher(true, pKey, reinterpret_cast<const unsigned char*>(pString.data()), pString.size());
    if (!cipherText) {
        engine::Debug::LogWarning("SaveHelper.RijndaelEncrypt: the cipher failed");
        return std::nullopt;
    }
    // Base64 makes the cipher bytes plain text: 20 bytes of input become 32 enciphered and 44
    // characters here.
    return ToBase64({reinterpret_cast<const std::uint8_t*>(cipherText->data()), cipherText->size()});
}

// Enciphers one dummy block through the same RunCipher path that real saves use and drops the
// result. A failure is not logged here; the context and buffers are local to the call.
void SaveHelper::PrepareCipher() {
    const unsigned char block[16] = {};
    (void)RunCipher(true, mKey, block, sizeof block);
}

// Unlike ReadData, this neither strips a byte order mark nor requires JSON; it returns whatever
// bytes come out.
std::optional<std::string> SaveHelper::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
    Failure failure = Failure::None;
    std::optional<std::string> plain = Decipher(pString, pKey, failure);
    if (!plain) engine::Debug::LogWarning(engine::Str("SaveHelper.RijndaelDecrypt: ", Describe(failure)));
    return plain;
}

// The error_code overload answers false instead of throwing when the path is missing or cannot be
// examined; a directory is false as well.
bool SaveHelper::IsFileExist(const std::string& filePath) {
    std::error_code error;
    return fs::is_regular_file(filePath, error);
}

bool SaveHelper::IsDirectoryExists(const std::string& filePath) {
    std::error_code error;
    return fs::is_directory(filePath, error);
}

bool SaveHelper::CreateFile(const std::string& fileName, std::string_view content) {
    const fs::path target(fileName);
    fs::path temporary = target;
    // Appends to the whole name, so "a.sav" becomes "a.sav.tmp" beside it. Staying in the same
    // folder lets the rename below replace the target without copying across file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Closing flushes the buffered bytes, so the test must come after it to catch a full disk.
        // The stream keeps earlier errors, so this one test also covers a failed open or write.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            engine::Debug::LogWarning(engine::Str("SaveHelper: ", temporary.string(),
                                                  ": cannot be written (does the folder exist?); ", fileName,
                                                  " is left as it was"));
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        // A second error_code, so that removing the temporary file does not overwrite `error`,
        // whose message is logged next.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        engine::Debug::LogWarning(
            engine::Str("SaveHelper: cannot replace ", fileName, ": ", error.message()));
        return false;
    }
    return true;
}

bool SaveHelper::CreateDirectory(const std::string& filePath) {
    std::error_code error;
    // Makes missing parent folders too. Its return value is false when the folder already exists,
    // so only `error` decides, and an existing folder counts as success.
    fs::create_directories(filePath, error);
    if (error) {
        engine::Debug::LogWarning(
            engine::Str("SaveHelper: cannot create the folder ", filePath, ": ", error.message()));
        return false;
    }
    return true;
}

}  // namespace Zelvo
