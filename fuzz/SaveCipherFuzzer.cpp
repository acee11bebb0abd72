// The save-data cipher (AES, Base64) on the read side: any text deciphers or is refused, never a
// crash; the typed read the game uses for saves takes or refuses it whole. The first byte picks
// the kind of JSON the reader expects. Enciphering the rest and deciphering it gives it back.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/framework/SaveHelper.h"

using Zelvo::SaveHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    const Zelvo::ZVJsonKind kinds[] = {Zelvo::ZVJsonKind::Any, Zelvo::ZVJsonKind::Object,
                                       Zelvo::ZVJsonKind::Array};
    SaveHelper::ReadData(text, false, kinds[data[0] % 3]);
    SaveHelper::RijndaelDecrypt(text, SaveHelper::mKey);

    const std::optional<std::string> cipherText = SaveHelper::RijndaelEncrypt(text, SaveHelper::mKey);
    fuzz::Check(cipherText.has_value(), "any bytes encipher");
    const std::optional<std::string> plain = SaveHelper::RijndaelDecrypt(*cipherText, SaveHelper::mKey);
    fuzz::Check(plain && *plain == text, "what was enciphered deciphers to the same bytes");
    return 0;
}
