// Keyword → effect lookup through the shader description files.
//
// A description is "Shaders/<shader name>.shader.json", e.g. for "ZelvoUI/Default":
//   { "keywords": { "VANTOR_ZELVOUI_ISGRAY": "grey" } }
// A shader without a description file has no keyword effects (logged once per shader).
#include "engine/assets/Material.h"

#include <algorithm>
#include <map>

#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"

namespace engine {
namespace {

// Turns material files into Material objects, and a material's enabled keywords into the names of
// drawing effects. The registered loader finds a file's text and hands it to FromText, which fills
// in shader, colour and keywords. Effects later looks each keyword up in the table of the
// material's shader. EffectsOf reads that table from the shader's description on the first query
// and keeps it in an engine service, so a description edited afterwards is not picked up while
// that service lives.
struct ShaderEffects {
    std::map<std::string, std::map<std::string, std::string>, std::less<>> byShader;
};

// The reference returned points into the cache. Map nodes do not move, so it stays valid while
// tables of other shaders are added.
const std::map<std::string, std::string>& EffectsOf(const std::string& shader) {
    auto& cache = Engine::Current().Service<ShaderEffects>().byShader;
    if (auto it = cache.find(shader); it != cache.end()) return it->second;
    // The entry is made before the file is looked for, so each early return below leaves an empty
    // table behind, and a missing or broken description is tried only once.
    auto& effects = cache[shader];
    std::filesystem::path file;
    std::string text;
    if (!Resources::FindFile("Shaders/" + shader, {".shader.json"}, &file) ||
        !Resources::ReadFile(file, &text)) {
        return effects;  // a plain shader: keywords change nothing
    }
    JsonValue document;
    const std::string name = "Shaders/" + shader + ".shader.json";
    if (!ParseContentJson(text, name, &document)) return effects;
    const JsonValue* keywords = document.Find("keywords");
    // A description that lacks "keywords" altogether is reported as well, not just one with the
    // wrong type.
    if (!keywords || !keywords->isObject()) {
        Debug::LogError(Str(name, ": /keywords: expected an object of keyword → effect"));
        return effects;
    }
    // `effects` refers to the cached table, so good entries land there directly; a bad one is
    // logged and skipped without losing the others.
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

// Walks the members the file has instead of asking for the known keys, which is how a misspelt key
// gets noticed. Keys left out keep the member defaults: "UI/Default", white, no keywords.
std::shared_ptr<Material> Material::FromText(std::string_view text, const std::string& fileName) {
    JsonValue document;
    if (!ParseContentJson(text, fileName, &document, "a material")) return nullptr;
    ReadContext context;
    context.file = fileName;
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : document.asObject()) {
        ReadContext::Scope scope(context, key);
        if (key == "shader") {
            Codec<std::string>::Read(value, material->shader_, context);
        } else if (key == "color") {
            codec_detail::ReadColor(value, &material->color_, context);
        } else if (key == "keywords") {
            if (!value.isArray()) {
                context.Error(std::string("expected an array of keywords, got ") + value.typeName());
                continue;
            }
            for (size_t i = 0; i < value.asArray().size(); ++i) {
                ReadContext::Scope item(context, i);
                std::string keyword;
                // Only an entry that was read is enabled, so a number in the list does not turn
                // into an empty keyword. Repeated keywords collapse in the set.
                if (Codec<std::string>::Read(value.asArray()[i], keyword, context)) {
                    material->EnableKeyword(keyword);
                }
            }
        } else {
            context.Error("unknown key \"" + key + "\" (a material has shader, color, keywords)");
        }
    }
    return material;
}

void RegisterMaterialAssetKind() {
    // A material is named below Materials/ ("UI/Grey"), as a shader is below Shaders/, so scene
    // files say "material:UI/Grey" rather than repeat the folder.
    Resources::RegisterLoader(
        {"material", {}, [](std::string_view name, const std::filesystem::path&) {
             const std::string logical = "Materials/" + std::string(name);
             std::filesystem::path file;
             std::string text;
             if (!Resources::FindFile(logical, {".material.json"}, &file)) {
                 Debug::LogError(Str("material \"", name, "\": no file ", logical, ".material.json"));
                 return std::shared_ptr<Asset>();
             }
             std::string error;
             if (!Resources::ReadFile(file, &text, &error)) {
                 Debug::LogError(Str(logical, ".material.json: cannot be read (", error, ")"));
                 return std::shared_ptr<Asset>();
             }
             // Each return spells out shared_ptr<Asset> because a lambda without a declared return
             // type must deduce the same one everywhere. A null from FromText stays null.
             return std::shared_ptr<Asset>(Material::FromText(text, logical + ".material.json"));
         }});
}

// The result follows the sorted order of the keyword set, not the file's. Keywords the shader does
// not describe are skipped, and two that map to "grey" give "grey" twice.
std::vector<std::string> Material::Effects() const {
    std::vector<std::string> out;
    // Leaves before EffectsOf, so a material without keywords never causes a search for its
    // shader's description.
    if (keywords_.empty()) return out;
    const auto& effects = EffectsOf(shader_);
    for (const auto& keyword : keywords_) {
        if (auto it = effects.find(keyword); it != effects.end()) out.push_back(it->second);
    }
    return out;
}

// Builds the whole list on each call; the comparison is exact, including case.
bool Material::HasEffect(std::string_view effect) const {
    auto effects = Effects();
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

}  // namespace engine
