// latchkey-cipher: enciphers and deciphers content files with the game's two ciphers, so authors can
// produce and inspect them. "xxtea" is the raw-byte cipher of the SDK configuration assets, "aes" the
// Base64 text cipher of the language files and saves. The key defaults to the build's key.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/FileRead.h"
#include "game/framework/Base64.h"
#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"

namespace {

// Returns 1 so a caller can print the message and end main with a failing exit status in one
// statement, as in "return Fail(...)".
int Fail(const std::string& message) {
    std::fprintf(stderr, "latchkey-cipher: %s\n", message.c_str());
    return 1;
}

// An empty file gives an empty string; nullopt means only that the read failed.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::string contents;
    if (!engine::ReadWholeFile(path, &contents)) return std::nullopt;
    return contents;
}

// Binary mode keeps xxtea output byte for byte, with no newline translation. A failed open also
// ends in false, because the stream's fail state persists through the write and the close.
bool WriteWhole(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the buffer, so the check below also catches an error that shows up only
    // then, such as a full disk.
    out.close();
    return static_cast<bool>(out);
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    std::string cipher;
    std::string key(Zelvo::SaveHelper::mKey);
    std::string input;
    std::string output;

    CLI::App cli{"Enciphers or deciphers a content file with one of the game's ciphers.", "latchkey-cipher"};
    cli.add_option("mode", mode, "encrypt or decrypt")
        ->required()
        ->check(CLI::IsMember({"encrypt", "decrypt"}));
    cli.add_option("--cipher", cipher,
                   "xxtea: raw bytes (configuration assets); aes: Base64 text (language files)")
        ->required()
        ->check(CLI::IsMember({"xxtea", "aes"}));
    cli.add_option("--key", key, "Key text (default: the build's key)");
    cli.add_option("IN", input, "File to read")->required();
    cli.add_option("OUT", output, "File to write (replaced)")->required();
    // Returns from main on a parse error or --help, so below here mode and cipher each hold one of
    // their listed values.
    CLI11_PARSE(cli, argc, argv);

    // The tool reports failures itself, naming the file; the library's warnings would only repeat them.
    engine::Debug::SetPrintLevel(engine::LogLevel::Error);

    if (key.empty()) return Fail("--key must not be empty");
    // AES takes keys of 128, 192 or 256 bits. size() counts bytes, not characters: ten two-byte
    // UTF-8 characters make 20 and are refused. xxtea needs only a non-empty key.
    if (cipher == "aes" && key.size() != 16 && key.size() != 24 && key.size() != 32) {
        return Fail("--key must be 16, 24 or 32 bytes long for the aes cipher");
    }
    // The whole input is in memory before the output is opened, so IN and OUT may name the same
    // file, and a failure before the final write leaves OUT untouched.
    const std::optional<std::string> text = ReadWhole(input);
    if (!text) return Fail("cannot read " + Quoted(input) + ": " + std::strerror(errno));

    std::optional<std::string> result;
    if (cipher == "xxtea") {
        if (mode == "encrypt") {
            const Zelvo::ZVBytes bytes = Zelvo::ZVEncrypt::Encrypt(*text, key);
            result = std::string(bytes.begin(), bytes.end());
        } else {
            // A view into text, not a copy; text must outlive it.
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text->data()),
                                                      text->size());
            result = Zelvo::ZVEncrypt::DecryptToString(bytes, key);
            if (!result) {
                return Fail(Quoted(input) +
                            " does not decipher with this key (wrong key or cipher, or damaged data)");
            }
        }
    } else if (mode == "encrypt") {
        result = Zelvo::SaveHelper::RijndaelEncrypt(*text, key);
        if (!result) return Fail("cannot encipher " + Quoted(input));
    } else {
        // The decoded bytes are dropped: this test only gives non-Base64 input its own message,
        // and RijndaelDecrypt gets the original text.
        if (!Zelvo::FromBase64(*text)) return Fail(Quoted(input) + " is not Base64 text (wrong cipher?)");
        result = Zelvo::SaveHelper::RijndaelDecrypt(*text, key);
        if (!result)
            return Fail(Quoted(input) + " does not decipher with this key (wrong key or damaged data)");
    }

    // Each branch above has either filled result or returned, so the dereference holds.
    if (!WriteWhole(output, *result))
        return Fail("cannot write " + Quoted(output) + ": " + std::strerror(errno));
    return 0;
}
