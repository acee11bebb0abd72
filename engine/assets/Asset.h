// engine::Asset: anything loaded from the content tree by logical path (a text, a prefab, later a
// sprite, an atlas or a sound). Assets are shared and cached by the resource cache; a component
// holds them as std::shared_ptr and they live while anyone holds them.
#pragma once

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // Last segment of the path ("Level"); for a sprite, its name in the atlas ("key" of "Atlas/Items#key").
    const std::string& name() const { return name_; }
    const std::string& kind() const { return kind_; }  // "text", "prefab", "sprite", ...
    const std::string& path() const { return path_; }  // logical path ("Jsons/Level")
    void SetOrigin(std::string kind, std::string path);

private:
    std::string name_, kind_, path_;
};

// The raw bytes of a file: table text, language files, enciphered configuration.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
