// The ciphers against programs outside the game: the authors' cipher tool in both directions for
// both ciphers, its errors, and AES text made by the openssl command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"
#include "tests/support/TempFolder.h"

namespace Zelvo {
namespace {

using engine::testing::TempFolder;

// A JSON object of 70 bytes, 24 of them from eight Japanese characters of three bytes each, so the
// round trips cover text beyond ASCII and more than one cipher block.
const std::string kPlain = R"({"LanguageType":"JP","LanguageData":{"t3":"鍵は引き出しの中"}})";

// std::system returns a wait status, not an exit code, so the code has to be unpacked. A command
// ended by a signal gives -1, which callers comparing with 0 treat as a failure.
int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes stop the shell from splitting or expanding the path; the path itself must not
// contain one.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Runs the tool with `arguments`; its stderr goes to `errors`.
int RunTool(const std::string& arguments, const std::string& errors) {
    // The redirection empties the errors file at each start, so a later read sees the messages of
    // this run alone.
    return RunCommand(std::string(LATCHKEY_CIPHER_TOOL) + " " + arguments + " 2>" + Quoted(errors));
}

// A view, not a copy: the text must outlive its use. Passing a temporary works within a single
// call expression, because the temporary lives until the whole expression ends.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Pairs a cipher's name on the command line with the game's own way of writing and reading a file
// in it, so that both tests run unchanged for each cipher.
struct ToolCase {
    const char* cipher;
    std::function<void(const std::string& path, const std::string& plain)> libraryWrites;
    // An empty optional means the file could not be read back; it compares unequal to the plain
    // text, so the test fails without dereferencing it.
    std::function<std::optional<std::string>(const std::string& path)> libraryReads;
};

// Found by GoogleTest through the argument's namespace, so it must stay beside ToolCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.cipher;
}

class CipherTool : public ::testing::TestWithParam<ToolCase> {
protected:
    // Must stay the first member: the paths below are initialised from it, in order of
    // declaration.
    TempFolder folder;
    std::string plain = folder.File("plain.json");
    std::string cipher = folder.File("cipher.bin");
    std::string out = folder.File("out.json");
    std::string errors = folder.File("errors.txt");
};

TEST_P(CipherTool, EnciphersWhatTheGameReads) {
    TempFolder::Write(plain, kPlain);
    const std::string args =
        std::string("encrypt --cipher ") + GetParam().cipher + " " + Quoted(plain) + " " + Quoted(cipher);
    // On failure the tool's own message is printed, as the exit code alone does not say what went
    // wrong.
    ASSERT_EQ(RunTool(args, errors), 0) << TempFolder::Read(errors);
    EXPECT_EQ(GetParam().libraryReads(cipher), kPlain);
}

TEST_P(CipherTool, DeciphersWhatTheGameWrote) {
    GetParam().libraryWrites(cipher, kPlain);
    const std::string args =
        std::string("decrypt --cipher ") + GetParam().cipher + " " + Quoted(cipher) + " " + Quoted(out);
    ASSERT_EQ(RunTool(args, errors), 0) << TempFolder::Read(errors);
    EXPECT_EQ(TempFolder::Read(out), kPlain);
}

INSTANTIATE_TEST_SUITE_P(
    CipherTool, CipherTool,
    ::testing::Values(
        ToolCase{"xxtea",
                 [](const std::string& path, const std::string& text) {
                     // The cipher text is binary. Building the string from an iterator range keeps
                     // zero bytes, which a C string would cut at.
                     const ZVBytes bytes = ZVEncrypt::Encrypt(text, SaveHelper::mKey);
                     TempFolder::Write(path, std::string(bytes.begin(), bytes.end()));
                 },
                 [](const std::string& path) {
                     return ZVEncrypt::DecryptToString(Bytes(TempFolder::Read(path)), SaveHelper::mKey);
                 }},
        ToolCase{
            "aes", [](const std::string& path, const std::string& text) { SaveHelper::SaveData(path, text); },
            [](const std::string& path) { return SaveHelper::ReadData(path, true, ZVJsonKind::Object); }}),
    [](const auto& param) { return std::string(param.param.cipher); });

TEST(CipherToolOptions, KeyOptionReplacesTheBuildKey) {
    TempFolder folder;
    const std::string plain = folder.File("ZVADSCfg.txt"), cipher = folder.File("ZVADSCfg.bytes");
    TempFolder::Write(plain, kPlain);
    ASSERT_EQ(RunTool("encrypt --cipher xxtea --key shortkey " + Quoted(plain) + " " + Quoted(cipher),
                      folder.File("errors.txt")),
              0);
    const std::string bytes = TempFolder::Read(cipher);
    EXPECT_EQ(ZVEncrypt::DecryptToString(Bytes(bytes), "shortkey"), kPlain);
    // A wrong key gives no result instead of garbled text, which also proves that the tool used
    // the given key and not the build's.
    EXPECT_EQ(ZVEncrypt::DecryptToString(Bytes(bytes), SaveHelper::mKey), std::nullopt);
}

TEST(CipherToolOptions, FailuresSayWhatAndNameTheFile) {
    TempFolder folder;
    const std::string plain = folder.File("plain.json"), aes = folder.File("language.txt");
    TempFolder::Write(plain, kPlain);
    // The AES form is Base64 text, so the same file serves as damaged input for xxtea and as valid
    // input for AES under a wrong key.
    TempFolder::Write(aes, *SaveHelper::RijndaelEncrypt(kPlain, SaveHelper::mKey));
    const std::string out = Quoted(folder.File("out"));
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each command has one thing wrong, so the message can be tied to it. For example, "short" is
    // 5 bytes and must be refused for its length, while a 16-byte key that does not fit passes
    // that check and fails at deciphering.
    const Case cases[] = {
        {"decrypt --cipher aes " + Quoted(folder.File("absent.txt")) + " " + out,
         "cannot read '" + folder.File("absent.txt") + "'"},
        {"decrypt --cipher xxtea " + Quoted(aes) + " " + out, "'" + aes + "' does not decipher"},
        {"decrypt --cipher aes " + Quoted(plain) + " " + out, "'" + plain + "' is not Base64"},
        {"decrypt --cipher aes --key 0000000000000000 " + Quoted(aes) + " " + out,
         "'" + aes + "' does not decipher"},
        {"encrypt --cipher aes --key short " + Quoted(plain) + " " + out, "16, 24 or 32 bytes"},
        {"encrypt --cipher aes " + Quoted(plain) + " " + Quoted(folder.File("no/such/folder")),
         "cannot write"},
        {"scramble --cipher aes " + Quoted(plain) + " " + out, "scramble"},
        {"encrypt " + Quoted(plain) + " " + out, "--cipher"},
    };
    const std::string errors = folder.File("errors.txt");
    for (const Case& c : cases) {
        EXPECT_NE(RunTool(c.arguments, errors), 0) << c.arguments;
        const std::string said = TempFolder::Read(errors);
        EXPECT_NE(said.find(c.message), std::string::npos) << c.arguments << "\n" << said;
        // The build's key must not leak into an error message.
        EXPECT_EQ(said.find(SaveHelper::mKey), std::string::npos) << c.arguments;
    }
    EXPECT_EQ(RunCommand(std::string(LATCHKEY_CIPHER_TOOL) + " --help >/dev/null"), 0);
}

TEST(OpensslInterop, RijndaelDecryptReadsTheCommandsOutput) {
    // A missing program skips the test instead of failing it, since openssl belongs to the machine
    // and not to the build.
    if (RunCommand("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl program on PATH";
    TempFolder folder;
    const std::string plain = folder.File("plain.json");
    const std::string cipher = folder.File("cipher.txt");
    TempFolder::Write(plain, kPlain);
    std::string hexKey;
    // The -K option takes the key as hex, two digits per byte: 'A' becomes "41". The unsigned type
    // matters, because a negative char would be widened and print as "ffffff80" instead of "80";
    // pair holds two digits and the terminator.
    for (unsigned char c : SaveHelper::mKey) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        hexKey += pair;
    }
    // Base64 in 64-column lines, as the command writes it by default.
    ASSERT_EQ(RunCommand("openssl enc -aes-128-ecb -K " + hexKey + " -base64 -in " + Quoted(plain) +
                         " -out " + Quoted(cipher)),
              0)
        << "openssl enc failed";

    const std::string text = TempFolder::Read(cipher);
    // Makes sure the input really has line breaks inside it. 70 bytes are padded to 80, which is
    // 108 Base64 characters: a line of 64 and one of 44, with newlines at positions 64 and 109.
    // With a single line the two positions would be equal.
    ASSERT_NE(text.find('\n'), text.rfind('\n')) << "expected several lines";
    // Decrypting must skip those line breaks, first on the text directly and then when the game
    // reads the same file.
    EXPECT_EQ(SaveHelper::RijndaelDecrypt(text, SaveHelper::mKey), kPlain);
    EXPECT_EQ(SaveHelper::ReadData(cipher, true, ZVJsonKind::Object), kPlain);
}

}  // namespace
}  // namespace Zelvo
