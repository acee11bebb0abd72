// engine::SpriteCache: drawn sprites kept between runs in the user's cache folder, so a second
// start reads the pixels the first one drew instead of drawing them again. One file a sprite, named
// by a hash of its recipe, the caption font and the rasteriser's version: a changed recipe or a
// changed rasteriser (bump kRasterVersion) simply misses. A file is used only when its header, its
// size, its key and its pixels' checksum all agree; anything else (damaged, cut short, from another
// version or another program) is drawn again and written over. Files are written to a temporary
// name and renamed into place, so a reader never sees half a file.
//
// Off until a folder is set (the game sets DefaultFolder() at start; tests leave it off or give a
// temporary one). Safe to use from several threads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Bitmap.h"
#include "engine/assets/SpriteRecipe.h"

namespace engine {

class SpriteCache {
public:
    // Whenever RasterizeRecipe (or anything it draws with) changes what it draws, or the file's
    // layout or checksum changes (2: the checksum takes eight bytes at a time).
    static constexpr int kRasterVersion = 2;

    // Empty turns the cache off.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path folder();
    // $XDG_CACHE_HOME/latchkey/sprites, or ~/.cache/latchkey/sprites; empty when neither is set.
    static std::filesystem::path DefaultFolder();

    // The recipe's pixels: read from the cache when a good file is there, otherwise drawn (and
    // written to the cache when it is on).
    static Bitmap Draw(const SpriteRecipe& recipe);
    // The same pixels, premultiplied, straight into `target` with their top-left at (x, y) (the part
    // that fits): a file read back needs no second image of the sprite's size.
    static void DrawInto(const SpriteRecipe& recipe, Bitmap& target, int x, int y);

    // The file a recipe is kept in (for tests and tools); empty when the cache is off.
    static std::filesystem::path FileFor(const SpriteRecipe& recipe);
};

}  // namespace engine
