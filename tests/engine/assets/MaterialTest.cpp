// Material files: shader, colour and keywords read by name through the "material" asset kind,
// keywords mapped to effects by the shader's description, mistakes logged at their pointer.
#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/FieldCodec.h"
#include "tests/support/World.h"

namespace engine::testing {
namespace {

// Gives null both when nothing was loaded and when the asset is not a Material.
std::shared_ptr<Material> LoadMaterial(std::string_view name) {
    return std::dynamic_pointer_cast<Material>(Resources::Load("material", name));
}

TEST(MaterialFile, ReadsShaderColourAndKeywordsByName) {
    World world;
    // The cache is checked through this pointer further down: loading the name again must return
    // the same object, not an equal one.
    auto grey = LoadMaterial("Test/Grey");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(world.log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(grey->shader(), "Test/Sprite");
    EXPECT_EQ(grey->color(), Color::FromBytes(255, 0, 0, 128));
    EXPECT_TRUE(grey->IsKeywordEnabled("TEST_GREY_ON"));
    // Effects() lists what the shader's description maps the enabled keywords to, so
    // "TEST_GREY_ON" becomes "grey".
    EXPECT_EQ(grey->Effects(), std::vector<std::string>{"grey"})
        << "a keyword the shader does not map does nothing";
    EXPECT_EQ(LoadMaterial("Test/Grey"), grey) << "shared through the cache";
    EXPECT_EQ(AssetToString(grey.get()), "material:Test/Grey");
}

TEST(MaterialFile, MistakesAreLoggedAndTheRestIsRead) {
    World world;
    auto material = LoadMaterial("Test/Mistakes");
    ASSERT_NE(material, nullptr);
    // Each entry holds the file, the JSON pointer and what was wrong. Comparing the error count
    // with the size of this list also catches messages nobody expected.
    const char* const mistakes[] = {
        "Materials/Test/Mistakes.material.json: /shader: expected a string, got integer",
        "Materials/Test/Mistakes.material.json: /color: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got "
        "\"grey\"",
        "Materials/Test/Mistakes.material.json: /keywords/1: expected a string, got boolean",
        "Materials/Test/Mistakes.material.json: /texture: unknown key \"texture\"",
    };
    for (const char* mistake : mistakes)
        EXPECT_TRUE(world.log().Contains(mistake, LogLevel::Error)) << mistake;
    EXPECT_EQ(world.log().Count(LogLevel::Error), std::size(mistakes));
    // A value that cannot be read leaves the default: the shader of a new Material, and white. In
    // the keyword list only the bad entry at index 1 is dropped.
    EXPECT_EQ(material->shader(), Material().shader());
    EXPECT_EQ(material->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(material->keywords(), std::set<std::string>{"TEST_GREY_ON"});

    // Cleared so that the next check sees only what the missing file logs.
    world.log().Clear();
    // A missing file gives null, and the message has both the asset's name and the path that was
    // tried.
    EXPECT_EQ(LoadMaterial("Test/Nowhere"), nullptr);
    EXPECT_TRUE(
        world.log().Contains("material \"Test/Nowhere\": no file Materials/Test/Nowhere.material.json"));
}

}  // namespace
}  // namespace engine::testing
