/*
 * Maps the platform's language to the codes that AdsUtils::TextsFor compares against; a code
 * changed only here would make that language fall back to the English texts.
 */
#include "game/sdk/EXHelpUtils.h"

#include "engine/platform/Application.h"

std::string EXHelpUtils::SystemLanguage() {
    return LanguageCode(engine::Application::systemLanguage());
}

std::string EXHelpUtils::LanguageCode(engine::SystemLanguage language) {
    switch (language) {
        // Chinese without a stated script counts as Simplified.
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
            return "zh-cn";
        case engine::SystemLanguage::ChineseTraditional:
            return "zh-hk";
        case engine::SystemLanguage::Japanese:
            return "jp";
        case engine::SystemLanguage::Korean:
            return "ko";
        default:
            return "en";
    }
}
