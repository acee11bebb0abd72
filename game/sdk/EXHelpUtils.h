// EXHelpUtils: the device language as the SDK layer names it: "zh-cn" (Chinese, Chinese
// Simplified), "zh-hk" (Chinese Traditional), "jp", "ko", or "en" for every other language.
#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

class EXHelpUtils {
public:
    EXHelpUtils() = delete;
    static std::string SystemLanguage();
    static std::string LanguageCode(engine::SystemLanguage language);
};
