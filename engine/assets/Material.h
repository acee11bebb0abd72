// engine::Material: a colour, a shader name and a set of shader keywords. What a keyword does is
// data: the shader's description file ("Shaders/<name>.shader.json") maps keywords to drawing
// effects the renderer knows ("grey"), so the game switches a grey look by keyword, never by code.
#pragma once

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

    const std::string& shader() const { return shader_; }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    // The drawing effects the enabled keywords select, by the shader's description ("grey").
    std::vector<std::string> Effects() const;
    bool HasEffect(std::string_view effect) const;

private:
    std::string shader_ = "UI/Default";
    Color color_{1, 1, 1, 1};
    std::set<std::string> keywords_;
};

}  // namespace engine
