// The configuration cipher: its length framing, key fixing and known ciphertexts (the stored format
// of shipped assets), and deciphering that answers "nothing" for a wrong key or damaged data.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/ZVEncrypt.h"

namespace Zelvo {
namespace {

// Exactly sixteen characters, the fixed key length, so it is neither padded nor cut.
const std::string kKey = "q7w3e9r1t5y2u8i4";

// Takes two digits at a time. The test i + 1 < size drops an odd last digit, and std::stoi throws
// if a pair does not start with a hex digit.
ZVBytes Hex(std::string_view hex) {
    ZVBytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Makes repeatable data with varied bytes: 1, 8, 15 and so on. The cast wraps at 256, so index 37
// gives 260 and is stored as 4.
ZVBytes Counting(std::size_t size) {
    ZVBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// Plain data is filled up to whole four-byte words, and one more word holds its length. Five bytes
// take two words plus one, 12 bytes in all. Empty data is the exception and stays empty. The
// length word is what lets Decrypt cut the filling off again.
TEST(ZVEncrypt, CipherTextIsWholeWordsPlusALengthWordAndDecryptsBack) {
    const std::pair<std::size_t, std::size_t> sizes[] = {{0, 0},  {1, 8},  {4, 8},
                                                         {5, 12}, {8, 12}, {1000, 1004}};
    for (const auto& [plain, cipher] : sizes) {
        const ZVBytes data = Counting(plain);
        const ZVBytes encrypted = ZVEncrypt::Encrypt(data, kKey);
        EXPECT_EQ(encrypted.size(), cipher) << plain << " bytes";
        EXPECT_EQ(ZVEncrypt::Decrypt(encrypted, kKey), data) << plain << " bytes";
    }
}

TEST(ZVEncrypt, KnownCipherTexts) {
    // Worked out by hand from the algorithm, outside this code: they pin the stored format.
    struct Case {
        std::string plain, key, cipherHex;
    };
    const Case cases[] = {
        {"A", kKey, "79feaad4f5e771b2"},
        {"Zelvo", kKey, "6dd293b9a06e856f7c0adc39"},
        {R"({"channel":"default","ads":true})", kKey,
         "2d1926d30f5fe069e8240867ad48e37c7ac8a4f292690e60c49b09e521722cc68dc0f6d2"},
        {"Zelvo", "0123456789", "43aa553a123b8e2efd027190"},
    };
    // Checks both directions, so a change that altered Encrypt and Decrypt alike would still be
    // caught.
    for (const Case& c : cases) {
        EXPECT_EQ(ZVEncrypt::Encrypt(c.plain, c.key), Hex(c.cipherHex)) << c.plain;
        EXPECT_EQ(ZVEncrypt::DecryptToString(Hex(c.cipherHex), c.key), c.plain) << c.plain;
    }
}

TEST(ZVEncrypt, ShortKeysArePaddedWithZerosAndLongKeysCut) {
    const std::string plain = "a configuration text";
    const std::string ten = "0123456789";
    // Ten characters and six zero bytes make sixteen, so both keys come to the same.
    EXPECT_EQ(ZVEncrypt::Encrypt(plain, ten), ZVEncrypt::Encrypt(plain, ten + std::string(6, '\0')));
    const std::string twenty = "0123456789abcdefWXYZ";
    EXPECT_EQ(ZVEncrypt::Encrypt(plain, twenty), ZVEncrypt::Encrypt(plain, twenty.substr(0, 16)));
    // Guards against the key being ignored, which would let the two equalities above pass.
    EXPECT_NE(ZVEncrypt::Encrypt(plain, twenty), ZVEncrypt::Encrypt(plain, kKey));
}

// Decrypt answers with an empty optional instead of garbage. The wrong keys differ from the right
// one in a single character.
TEST(ZVEncrypt, WrongKeyOrDamagedDataGivesNothing) {
    const ZVBytes encrypted = ZVEncrypt::Encrypt(std::string(R"({"ads":[1,2,3]})"), kKey);
    for (char c = 'a'; c <= 'z'; ++c) {
        std::string wrong = kKey;
        wrong[5] = c;
        if (wrong == kKey) continue;
        EXPECT_EQ(ZVEncrypt::Decrypt(encrypted, wrong), std::nullopt) << wrong;
    }
    struct Damage {
        const char* name;
        ZVBytes data;
    };
    ZVBytes flipped = encrypted;
    flipped[3] ^= 0x40;
    // The plain text has 15 bytes, so the cipher text has 20. Taking or adding one byte breaks the
    // whole-word size. Taking one word leaves 16, a valid size, so that case has to be refused by
    // what it deciphers to.
    const Damage damaged[] = {
        {"one byte short", ZVBytes(encrypted.begin(), encrypted.end() - 1)},
        {"one byte long",
         [&] {
             ZVBytes b = encrypted;
             b.push_back(0);
             return b;
         }()},
        {"one word short", ZVBytes(encrypted.begin(), encrypted.end() - 4)},
        {"a bit flipped", flipped},
        // Shorter than a word: with no word to decipher, zeros would pass for an empty text.
        {"three zero bytes", ZVBytes{0, 0, 0}},
        {"one zero byte", ZVBytes{0}},
    };
    for (const Damage& d : damaged) {
        EXPECT_EQ(ZVEncrypt::Decrypt(d.data, kKey), std::nullopt) << d.name;
        EXPECT_EQ(ZVEncrypt::DecryptToString(d.data, kKey), std::nullopt) << d.name;
    }
}

// Empty data is a valid result and differs from the empty optional that stands for failure.
TEST(ZVEncrypt, EmptyDataComesBackEmpty) {
    EXPECT_TRUE(ZVEncrypt::Encrypt(ZVBytes{}, kKey).empty());
    EXPECT_EQ(ZVEncrypt::Decrypt(ZVBytes{}, kKey), ZVBytes{});
    EXPECT_EQ(ZVEncrypt::DecryptToString(ZVBytes{}, kKey), "");
}

// The text has characters outside ASCII, so the round trip must keep bytes and not characters. The
// bad texts have a space and an exclamation mark, padding in the middle, and one padding sign too
// few.
TEST(ZVEncrypt, Base64FormsRoundTripAndRejectOtherText) {
    const std::string plain = "配置 text";
    const std::string text = ZVEncrypt::EncryptToBase64String(plain, kKey);
    EXPECT_EQ(ZVEncrypt::DecryptBase64StringToString(text, kKey), plain);
    EXPECT_EQ(ZVEncrypt::DecryptBase64String(text, kKey), ZVBytes(plain.begin(), plain.end()));
    for (const char* bad : {"not base64!", "QUJD=RA==", "QUJDRA="}) {
        EXPECT_EQ(ZVEncrypt::DecryptBase64StringToString(bad, kKey), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace Zelvo
