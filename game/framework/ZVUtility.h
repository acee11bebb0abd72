// Zelvo::ZVUtility: small geometry, colour, time, input, scene and file routines of the framework.
// Angles passed in are radians, angles returned are degrees (as the engine's transforms take them).
// Text that is not a colour is a content error: logged, and the default colour comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Bitmap;
class GameObject;
class SpriteRenderer;
class Transform;
struct Pixel;
}  // namespace engine

namespace Zelvo {

class ZVUtility {
public:
    // The device language is Chinese or Chinese Simplified.
    static bool IsChinese();
    // Orders renderers by sorting layer, then sorting order, then the z of their positions, each
    // ascending: negative, zero or positive.
    static int RenederSorting(const engine::SpriteRenderer& a, const engine::SpriteRenderer& b);

    // Counter-clockwise rotations.
    static void RotateSelf(float radians, engine::Vec2& v);
    static engine::Vec2 RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate);
    static bool EqualColor32(engine::Pixel a, engine::Pixel b);

    static bool isFileExists(const std::string& path);
    // JPEG at quality 100, replacing any file; false (logged) when it cannot be written.
    static bool SaveJPG(const std::string& path, const engine::Bitmap& texture);
    // The first root object of the scene with that name (active or not), or null.
    static engine::GameObject* GetTopObject(std::string_view name);
    // The finger id of the first touch when it began this frame, else -1.
    static int InputDown();
    // Seconds from 1970-01-01 00:00:00 to the local wall-clock time, as if that were UTC, rounded.
    static int GetTimeStamp();
    // Four bytes of the system's cryptographic random source, little-endian.
    static int GetRandomSeed();
    static bool IsWifi();

    // Unsigned angle in degrees between first - cen and second - cen (0 when either is zero).
    static float Angle(engine::Vec3 cen, engine::Vec3 first, engine::Vec3 second);
    // Foot of the perpendicular from pOut to the line through pLine with slope k.
    static engine::Vec2 GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut);
    // The turn about z that points the up vector (0, 1) from curPos at targetPos.
    static engine::Quat GetTargetAngle(engine::Vec3 curPos, engine::Vec3 targetPos);
    static bool Contains(engine::Rect /*rectA*/, engine::Rect /*rectB*/) { return false; }

    // Destroys every child object, last child first.
    static void DestroyChildren(engine::Transform* tf);
    static void ResetLocalTransform(engine::Transform* t);

    // "RRGGBBAA", upper case, each channel times 255 rounded (half to even), clamped to 0..255.
    static std::string ColorToHex(engine::Color color);
    // The inverse, reading the first eight hex digits; anything else is logged and gives white.
    static engine::Color HexToColor(std::string_view hex);
    // "MM:SS" (minutes may pass 59), or "HH:MM:SS" with HH the hour within the day.
    static std::string TimeToString(int time, bool isHour);

    static int Abs(int num) { return num < 0 ? -num : num; }
    static bool IsOdd(int num) { return (num & 1) != 0; }

    // A uniformly chosen element through the engine's random generator; nothing for an empty list.
    template <typename T>
    static std::optional<T> GetRandomItemFromList(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[RandomIndex(list.size())];
    }
    // The same, taking the element out of the list.
    template <typename T>
    static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const auto index = RandomIndex(list.size());
        std::optional<T> item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }
};

}  // namespace Zelvo
