// The language test behind the game's language-dependent pictures and texts: Chinese, Chinese
// Simplified and Chinese Traditional take the Chinese variant, every other language the English one.
#pragma once

#include "engine/platform/Application.h"

inline bool IsChineseSystemLanguage() {
    const engine::SystemLanguage language = engine::Application::systemLanguage();
    return language == engine::SystemLanguage::Chinese ||
           language == engine::SystemLanguage::ChineseSimplified ||
           language == engine::SystemLanguage::ChineseTraditional;
}
