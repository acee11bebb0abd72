// engine::Material: a colour, a shader name and a set of shader keywords. What a keyword does is
// data: the shader's description file ("Shaders/<name>.shader.json") maps keywords to drawing
// effects the renderer knows ("grey"), so the game switches a grey look by keyword, never by code.
//
// Material files: "material:UI/Grey" in a scene file is Materials/UI/Grey.material.json,
//   { "shader": "ZelvoUI/Default", "color": "#ffffff", "keywords": ["VANTOR_ZELVOUI_ISGRAY"] }
// (every key optional). Who owns what: a material loaded by path belongs to the resource cache and
// is shared by every object that names it, so it is never changed in place; a component that
// changes keywords or colour works on its own Clone() (SpriteRenderer::instanceMaterial does this).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    // Reads a material file (see above); `fileName` names it in messages. Mistakes are logged
    // with their JSON pointer and leave that value at its default; null only when the text is
    // not a JSON object.
    static std::shared_ptr<Material> FromText(std::string_view text, const std::string& fileName);

    // An independent copy with the same shader, colour and keywords (and the same path, so logs
    // still say where it came from).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& shader() const { return shader_; }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.count(std::string(keyword)) > 0;
    }
    const std::set<std::string>& keywords() const { return keywords_; }

    // The drawing effects the enabled keywords select, by the shader's description ("grey").
    std::vector<std::string> Effects() const;
    bool HasEffect(std::string_view effect) const;

private:
    std::string shader_ = "UI/Default";
    Color color_{1, 1, 1, 1};
    std::set<std::string> keywords_;
};

// Registers the asset kind "material" ("UI/Grey" → Materials/UI/Grey.material.json). Called by
// RegisterEngineAssetKinds.
void RegisterMaterialAssetKind();

}  // namespace engine
