// Zelvo::ZVEncrypt: the block cipher of the SDK configuration assets (XXTEA over little-endian
// words, the byte length appended as one more word before enciphering). The framing is the stored
// format of shipped data and must not change. Keys of any length are cut or zero-padded to 16 bytes.
//
// Deciphering signals a wrong key or damaged data only by returning nothing; callers treat that as
// a missing configuration. Text is UTF-8 throughout.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelvo {

using ZVBytes = std::vector<std::uint8_t>;

class ZVEncrypt {
public:
    static constexpr std::uint32_t delta = 0x9E3779B9;

    // The ciphertext is 4 * (ceil(length / 4) + 1) bytes; empty data stays empty.
    static ZVBytes Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);
    static ZVBytes Encrypt(std::span<const std::uint8_t> data, std::string_view key);
    static ZVBytes Encrypt(std::string_view data, std::span<const std::uint8_t> key);
    static ZVBytes Encrypt(std::string_view data, std::string_view key);

    static std::string EncryptToBase64String(std::span<const std::uint8_t> data,
                                             std::span<const std::uint8_t> key);
    static std::string EncryptToBase64String(std::span<const std::uint8_t> data, std::string_view key);
    static std::string EncryptToBase64String(std::string_view data, std::span<const std::uint8_t> key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);

    // Nothing for a wrong key, damaged data or a length that is not a multiple of four.
    static std::optional<ZVBytes> Decrypt(std::span<const std::uint8_t> data,
                                          std::span<const std::uint8_t> key);
    static std::optional<ZVBytes> Decrypt(std::span<const std::uint8_t> data, std::string_view key);

    static std::optional<ZVBytes> DecryptBase64String(std::string_view data,
                                                      std::span<const std::uint8_t> key);
    static std::optional<ZVBytes> DecryptBase64String(std::string_view data, std::string_view key);

    static std::optional<std::string> DecryptToString(std::span<const std::uint8_t> data,
                                                      std::span<const std::uint8_t> key);
    static std::optional<std::string> DecryptToString(std::span<const std::uint8_t> data,
                                                      std::string_view key);

    static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                  std::span<const std::uint8_t> key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key);

private:
    using Words = std::vector<std::uint32_t>;

    static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const Words& k);
    static Words ToUInt32Array(std::span<const std::uint8_t> data, bool includeLength);
    static std::optional<ZVBytes> ToByteArray(const Words& data, bool includeLength);
    static Words FixKey(std::span<const std::uint8_t> key);
    static void Encrypt(Words& v, const Words& k);
    static void Decrypt(Words& v, const Words& k);
};

}  // namespace Zelvo
