/*
 * Packs bytes into 32-bit words, enciphers or deciphers the whole message as one block, and
 * unpacks the words into bytes, text or Base64. The overloads for text and Base64 only convert
 * their arguments and results; the work happens in the forms of Encrypt and Decrypt that take two
 * byte spans. Those append the byte length before enciphering and check it after deciphering,
 * which is how a wrong key is noticed. Everything is static and works on local copies, so calls
 * share no state and need no order.
 */
#include "game/framework/ZVEncrypt.h"

#include <algorithm>
#include <array>

#include "game/framework/Base64.h"

namespace Zelvo {
namespace {

// Gives a view of the caller's characters, not a copy, so the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Keeps failure apart from empty text: no bytes at all stays nullopt, while an empty byte vector
// becomes an empty string.
std::optional<std::string> ToText(const std::optional<ZVBytes>& bytes) {
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

// Five bytes fill two words, the length makes a third, and the result is 12 bytes. Data that is
// not empty thus gives the word cipher at least two words, the fewest it works on. The dereference
// holds because ToByteArray returns nothing only when asked to check a length.
ZVBytes ZVEncrypt::Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
    if (data.empty()) return {};
    Words v = ToUInt32Array(data, true);
    Encrypt(v, FixKey(key));
    return *ToByteArray(v, false);
}

ZVBytes ZVEncrypt::Encrypt(std::span<const std::uint8_t> data, std::string_view key) {
    return Encrypt(data, Bytes(key));
}

ZVBytes ZVEncrypt::Encrypt(std::string_view data, std::span<const std::uint8_t> key) {
    return Encrypt(Bytes(data), key);
}

ZVBytes ZVEncrypt::Encrypt(std::string_view data, std::string_view key) {
    return Encrypt(Bytes(data), Bytes(key));
}

std::string ZVEncrypt::EncryptToBase64String(std::span<const std::uint8_t> data,
                                             std::span<const std::uint8_t> key) {
    return ToBase64(Encrypt(data, key));
}

std::string ZVEncrypt::EncryptToBase64String(std::span<const std::uint8_t> data, std::string_view key) {
    return ToBase64(Encrypt(data, key));
}

std::string ZVEncrypt::EncryptToBase64String(std::string_view data, std::span<const std::uint8_t> key) {
    return ToBase64(Encrypt(data, key));
}

std::string ZVEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
    return ToBase64(Encrypt(data, key));
}

std::optional<ZVBytes> ZVEncrypt::Decrypt(std::span<const std::uint8_t> data,
                                          std::span<const std::uint8_t> key) {
    // Mirrors Encrypt, which leaves empty data empty, so this is a success and not the nullopt of
    // a failure.
    if (data.empty()) return ZVBytes{};
    // Every ciphertext is whole words; a partial one is damaged, not something to pad and try.
    if (data.size() % 4 != 0) return std::nullopt;
    Words v = ToUInt32Array(data, false);
    Decrypt(v, FixKey(key));
    return ToByteArray(v, true);
}

std::optional<ZVBytes> ZVEncrypt::Decrypt(std::span<const std::uint8_t> data, std::string_view key) {
    return Decrypt(data, Bytes(key));
}

std::optional<ZVBytes> ZVEncrypt::DecryptBase64String(std::string_view data,
                                                      std::span<const std::uint8_t> key) {
    const std::optional<ZVBytes> bytes = FromBase64(data);
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key);
}

std::optional<ZVBytes> ZVEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
    return DecryptBase64String(data, Bytes(key));
}

std::optional<std::string> ZVEncrypt::DecryptToString(std::span<const std::uint8_t> data,
                                                      std::span<const std::uint8_t> key) {
    return ToText(Decrypt(data, key));
}

std::optional<std::string> ZVEncrypt::DecryptToString(std::span<const std::uint8_t> data,
                                                      std::string_view key) {
    return ToText(Decrypt(data, Bytes(key)));
}

std::optional<std::string> ZVEncrypt::DecryptBase64StringToString(std::string_view data,
                                                                  std::span<const std::uint8_t> key) {
    return ToText(DecryptBase64String(data, key));
}

std::optional<std::string> ZVEncrypt::DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key) {
    return ToText(DecryptBase64String(data, Bytes(key)));
}

// The mixing term added by Encrypt and subtracted by Decrypt; both must pass identical arguments
// for a word to be restored. Sums and shifts rely on unsigned 32-bit wraparound. With e from 0 to
// 3, the index (p & 3) ^ e also stays within 0 to 3, the four key words.
std::uint32_t ZVEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const Words& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// The lowest byte comes first: 01 02 03 04 05 becomes 0x04030201 and 0x00000005, followed by the
// word 5 if the length is included. Unused bytes of the last data word stay zero from the initial
// fill.
ZVEncrypt::Words ZVEncrypt::ToUInt32Array(std::span<const std::uint8_t> data, bool includeLength) {
    const std::size_t n = (data.size() + 3) / 4;
    Words result(includeLength ? n + 1 : n, 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        result[i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    }
    if (includeLength) result[n] = static_cast<std::uint32_t>(data.size());
    return result;
}

std::optional<ZVBytes> ZVEncrypt::ToByteArray(const Words& data, bool includeLength) {
    const std::size_t capacity = 4 * data.size();
    std::size_t count = capacity;
    if (includeLength) {
        // A right key gives back a length within the last three bytes of padding.
        const std::uint64_t m = data.back();
        if (capacity < 4 || m + 7 < capacity || m + 4 > capacity) return std::nullopt;
        count = static_cast<std::size_t>(m);
    }
    ZVBytes result(count);
    for (std::size_t i = 0; i < count; ++i)
        result[i] = static_cast<std::uint8_t>(data[i / 4] >> (8 * (i % 4)));
    return result;
}

// The result has four words whatever the key's size, which the index in MX depends on.
ZVEncrypt::Words ZVEncrypt::FixKey(std::span<const std::uint8_t> key) {
    std::array<std::uint8_t, 16> fixed{};
    std::copy_n(key.begin(), std::min(key.size(), fixed.size()), fixed.begin());
    return ToUInt32Array(fixed, false);
}

void ZVEncrypt::Encrypt(Words& v, const Words& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::uint32_t z = v[n - 1];
    std::uint32_t y = 0;
    std::uint32_t sum = 0;
    // Short messages get more rounds: 32 for two words, 23 for three, and 6 from 53 words up.
    for (std::size_t q = 6 + 52 / n; q > 0; --q) {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            // Each word is mixed with its left neighbour z, already changed in this round, and its
            // right neighbour y, not yet changed. Decrypt must walk the other way to meet the same
            // values.
            z = v[p] += MX(sum, y, z, p, e, k);
        }
        // The message is treated as a ring: the last word's right neighbour is the first word,
        // already changed in this round. Here p equals n - 1, left so by the loop.
        y = v[0];
        z = v[n - 1] += MX(sum, y, z, p, e, k);
    }
}

void ZVEncrypt::Decrypt(Words& v, const Words& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::size_t q = 6 + 52 / n;
    std::uint32_t z = 0;
    std::uint32_t y = v[0];
    // Starts from the sum Encrypt ended with, modulo 2^32, and steps back to zero, undoing the
    // rounds last to first. For three words that is 23 * delta and 23 passes.
    for (std::uint32_t sum = static_cast<std::uint32_t>(q * delta); sum != 0; sum -= delta) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= MX(sum, y, z, p, e, k);
        }
        // The last word was restored at the start of this pass, so it again has the value Encrypt
        // saw when it changed word 0.
        z = v[n - 1];
        y = v[0] -= MX(sum, y, z, 0, e, k);
    }
}

}  // namespace Zelvo
