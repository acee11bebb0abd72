// Cost of rasterising drawing-recipe sprites at atlas load: ten 256x96 captioned buttons in the
// game's languages. "Cold" clears the text cache first, as a fresh load does; "Warm" reuses it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/SpriteRecipe.h"

namespace {

using engine::Color;
using engine::Direction;
using engine::Gradient;
using engine::SpriteRecipe;
using engine::SpriteShape;

// Times the drawing of ten button recipes, with the caption as the variable part. TenButtons
// builds the recipes, and Rasterize draws the whole set once per iteration. Three thin benchmarks
// choose its two flags: captions with the cache cleared, captions with it kept, and no captions as
// the baseline.
std::vector<SpriteRecipe> TenButtons(bool captions) {
    const char* texts[] = {"开始游戏",        "Start",          "继续 Continue", "スタート",
                           "시작하기",        "提示 Hint 히트", "設定 Settings", "返回",
                           "下一天 Next day", "商店 Shop"};
    const SpriteShape shapes[] = {SpriteShape::RoundedRect, SpriteShape::Capsule, SpriteShape::Rect,
                                  SpriteShape::Ellipse, SpriteShape::Triangle};
    std::vector<SpriteRecipe> recipes;
    for (int i = 0; i < 10; ++i) {
        SpriteRecipe r;
        r.width = 256;
        r.height = 96;
        // Five shapes over ten buttons, so each is drawn twice: buttons 0 and 5 are both rounded
        // rectangles.
        r.shape = shapes[i % 5];
        r.pointing = Direction::Right;
        r.cornerRadius = 18;
        r.fill = {Color::FromBytes(255, 210, 90), i % 2 ? Gradient::TopToBottom : Gradient::LeftToRight,
                  Color::FromBytes(230, 140, 30)};
        r.outline = {3, Color::FromBytes(120, 60, 10)};
        // Shadows fall on buttons 0, 3, 6 and 9, so the average covers sprites with and without
        // one.
        r.shadow.enabled = i % 3 == 0;
        if (captions) r.caption = {texts[i], Color::FromBytes(60, 20, 0), 36};
        recipes.push_back(r);
    }
    return recipes;
}

void Rasterize(benchmark::State& state, bool captions, bool clearCache) {
    engine::FontLibrary* fonts = engine::FontLibrary::Default();
    // Without a default font every variant is skipped with an error, the captionless one included.
    if (!fonts) {
        state.SkipWithError("the default font is not installed");
        return;
    }
    const auto recipes = TenButtons(captions);
    // This untimed pass means the warm run's first measured iteration already finds its text
    // cached.
    for (const auto& r : recipes) benchmark::DoNotOptimize(RasterizeRecipe(r, fonts));  // open the sizes
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so its own cost is part of the cold figure.
        if (clearCache) fonts->ClearCache();
        for (const auto& r : recipes) benchmark::DoNotOptimize(RasterizeRecipe(r, fonts));
    }
    // Counts single sprites, ten per iteration, so the reported rate is sprites per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recipes.size()));
}

void BM_TenCaptionedSpritesCold(benchmark::State& state) {
    Rasterize(state, true, true);
}
void BM_TenCaptionedSpritesWarm(benchmark::State& state) {
    Rasterize(state, true, false);
}
void BM_TenSpritesNoCaption(benchmark::State& state) {
    Rasterize(state, false, false);
}

BENCHMARK(BM_TenCaptionedSpritesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenCaptionedSpritesWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenSpritesNoCaption)->Unit(benchmark::kMillisecond);

}  // namespace
