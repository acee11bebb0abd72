// The configuration cipher (XXTEA) of the SDK's shipped settings on the read side: any bytes, raw
// or as Base64 text, decipher or are refused, never a crash. Enciphering the input and
// deciphering it gives it back, with the build's key and with a short one.
#include <span>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/framework/SaveHelper.h"
#include "game/framework/ZVEncrypt.h"

using Zelvo::ZVEncrypt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::string_view key = Zelvo::SaveHelper::mKey;
    ZVEncrypt::DecryptToString(bytes, key);
    ZVEncrypt::DecryptBase64StringToString(fuzz::Text(data, size), key);

    for (std::string_view k : {key, std::string_view("k")}) {
        const Zelvo::ZVBytes cipherText = ZVEncrypt::Encrypt(bytes, k);
        const std::optional<Zelvo::ZVBytes> plain = ZVEncrypt::Decrypt(cipherText, k);
        fuzz::Check(
            size == 0 ? !plain || plain->empty() : plain && *plain == Zelvo::ZVBytes(data, data + size),
            "what was enciphered deciphers to the same bytes");
    }
    return 0;
}
