// Keyword → effect lookup through the shader description files.
//
// A description is "Shaders/<shader name>.shader.json", e.g. for "ZelvoUI/Default":
//   { "keywords": { "VANTOR_ZELVOUI_ISGRAY": "grey" } }
// A shader without a description file has no keyword effects (logged once per shader).
#include "engine/assets/Material.h"

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/reflect/JsonValue.h"

namespace engine {
namespace {

struct ShaderEffects {
    std::map<std::string, std::map<std::string, std::string>, std::less<>> byShader;
};

const std::map<std::string, std::string>& EffectsOf(const std::string& shader) {
    auto& cache = Engine::Current().Service<ShaderEffects>().byShader;
    if (auto it = cache.find(shader); it != cache.end()) return it->second;
    auto& effects = cache[shader];
    std::filesystem::path file;
    std::string text;
    if (!Resources::FindFile("Shaders/" + shader, {".shader.json"}, &file) || !Resources::ReadFile(file, &text)) {
        return effects;  // a plain shader: keywords change nothing
    }
    JsonValue document;
    std::string error;
    const std::string name = "Shaders/" + shader + ".shader.json";
    if (!JsonValue::Parse(text, &document, &error)) {
        Debug::LogError(Str(name, ": invalid JSON: ", error));
        return effects;
    }
    const JsonValue* keywords = document.Find("keywords");
    if (!keywords || !keywords->isObject()) {
        Debug::LogError(Str(name, ": /keywords: expected an object of keyword → effect"));
        return effects;
    }
    for (const auto& [keyword, effect] : keywords->asObject()) {
        if (effect.isString()) {
            effects[keyword] = effect.asString();
        } else {
            Debug::LogError(Str(name, ": /keywords/", keyword, ": expected the effect's name"));
        }
    }
    return effects;
}

}  // namespace

std::vector<std::string> Material::Effects() const {
    std::vector<std::string> out;
    if (keywords_.empty()) return out;
    const auto& effects = EffectsOf(shader_);
    for (const auto& keyword : keywords_) {
        if (auto it = effects.find(keyword); it != effects.end()) out.push_back(it->second);
    }
    return out;
}

bool Material::HasEffect(std::string_view effect) const {
    auto effects = Effects();
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

}  // namespace engine
