// The framework's small routines; see ZVUtility.h.
#include "game/framework/ZVUtility.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>

#include "engine/assets/Bitmap.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace Zelvo {

bool ZVUtility::IsChinese() {
    const engine::SystemLanguage language = engine::Application::systemLanguage();
    return language == engine::SystemLanguage::Chinese ||
           language == engine::SystemLanguage::ChineseSimplified;
}

int ZVUtility::RenederSorting(const engine::SpriteRenderer& a, const engine::SpriteRenderer& b) {
    if (a.sortingLayer() != b.sortingLayer()) return a.sortingLayer() < b.sortingLayer() ? -1 : 1;
    if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder() ? -1 : 1;
    // Depth decides only when layer and order are both equal.
    const float za = a.transform()->position().z;
    const float zb = b.transform()->position().z;
    if (za != zb) return za < zb ? -1 : 1;
    return 0;
}

void ZVUtility::RotateSelf(float radians, engine::Vec2& v) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both components are computed from the old v before the assignment; writing v.x first would
    // feed the rotated x into y.
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Rotates org around the pivot rotate. A quarter turn of (2, 1) around (1, 1) turns the offset (1,
// 0) into (0, 1), giving (1, 2).
engine::Vec2 ZVUtility::RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate) {
    engine::Vec2 offset = org - rotate;
    RotateSelf(radians, offset);
    return rotate + offset;
}

bool ZVUtility::EqualColor32(engine::Pixel a, engine::Pixel b) {
    return a == b;
}

bool ZVUtility::isFileExists(const std::string& path) {
    // The error_code overload turns a failed lookup into false instead of an exception. A
    // directory also gives false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool ZVUtility::SaveJPG(const std::string& path, const engine::Bitmap& texture) {
    std::string error;
    if (texture.SaveJpg(path, 100, &error)) return true;
    engine::Debug::LogWarning("ZVUtility.SaveJPG: " + error);
    return false;
}

engine::GameObject* ZVUtility::GetTopObject(std::string_view name) {
    for (const auto& root : engine::Engine::Current().scene().roots()) {
        if (!root->IsDestroyed() && root->name() == name) return root.get();
    }
    return nullptr;
}

int ZVUtility::InputDown() {
    return engine::Input::GetMouseButtonDown(0) ? 0 : -1;
}

int ZVUtility::GetTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The local wall clock read as if it were UTC: the offset is added, not corrected for.
    const double seconds =
        std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
    const double rounded = std::nearbyint(seconds);  // half to even
    // Clamping must precede the cast, as converting a double outside the int range is undefined.
    // Times before 1970 give 0, and late ones stop at 2147483647.
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

int ZVUtility::GetRandomSeed() {
    unsigned char bytes[4] = {};
    // RAND_bytes reports success with exactly 1. Otherwise one random_device value is split into
    // the four bytes.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device device;
        const unsigned int fallback = device();
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(fallback >> (8 * i));
    }
    // Bytes 01 02 03 04 become 0x04030201. Widening to unsigned first keeps the top byte from
    // being shifted into a sign bit; the returned int may still be negative.
    const std::uint32_t value =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<int>(value);
}

bool ZVUtility::IsWifi() {
    return engine::Application::internetReachability() ==
           engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

float ZVUtility::Angle(engine::Vec3 cen, engine::Vec3 first, engine::Vec3 second) {
    const engine::Vec3 a = first - cen;
    const engine::Vec3 b = second - cen;
    const float lengths = std::sqrt(engine::Vec3::Dot(a, a) * engine::Vec3::Dot(b, b));
    // Avoids dividing by zero, and also gives 0 for extremely short vectors.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(engine::Vec3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * engine::kRad2Deg;
}

// Solves the line y = kx + b together with its perpendicular through pOut. For a line through (0,
// 0) with slope 1 and pOut (2, 0), b is 0 and x is 2 / 2, giving (1, 1). A vertical line has no
// finite slope and cannot be passed.
engine::Vec2 ZVUtility::GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut) {
    const float b = pLine.y - k * pLine.x;
    const float x = ((pOut.y - b) * k + pOut.x) / (k * k + 1);
    return {x, b + k * x};
}

engine::Quat ZVUtility::GetTargetAngle(engine::Vec3 curPos, engine::Vec3 targetPos) {
    float angle = Angle({0, 0, 0}, {0, 1, 0}, targetPos - curPos);
    // Angle is unsigned, so the side comes from x: a target to the right needs a clockwise,
    // negative turn. From (0, 0) to (1, 0) the 90 degrees become -90.
    if (curPos.x < targetPos.x) angle = -angle;
    return engine::Quat::Euler({0, 0, angle});
}

void ZVUtility::DestroyChildren(engine::Transform* tf) {
    if (tf == nullptr) return;
    // Destroy takes a child out of the hierarchy at once, so the last one is always at the end.
    while (tf->childCount() > 0) engine::Object::Destroy(tf->GetChild(tf->childCount() - 1)->gameObject());
}

void ZVUtility::ResetLocalTransform(engine::Transform* t) {
    if (t == nullptr) return;
    t->set_localPosition({0, 0, 0});
    t->set_localRotation(engine::Quat::Identity());
    t->set_localScale(engine::Vec3::One());
}

std::string ZVUtility::ColorToHex(engine::Color color) {
    auto byte = [](float channel) {
        return static_cast<int>(std::clamp(std::nearbyint(channel * 255.0f), 0.0f, 255.0f));
    };
    // Eight digits plus the terminator; the clamp above keeps each channel to two digits. A
    // channel of 0.5 gives 127.5, which rounds to 128 and prints as 80.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

engine::Color ZVUtility::HexToColor(std::string_view hex) {
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        unsigned int value = 0;
        // Text shorter than eight characters yields an empty pair and fails in the first round;
        // characters after the eighth are ignored.
        const std::string_view pair = hex.size() >= 8 ? hex.substr(2 * i, 2) : std::string_view();
        const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        // from_chars stops at the first non-digit without an error, so the end check is what
        // rejects a pair like "1G".
        if (pair.empty() || error != std::errc{} || end != pair.data() + pair.size()) {
            engine::Debug::LogError(engine::Str("ZVUtility.HexToColor: \"", hex,
                                                "\" is not a colour of eight hex digits RRGGBBAA"));
            return {};
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string ZVUtility::TimeToString(int time, bool isHour) {
    char text[32];
    if (isHour) {
        // Whole days are taken off the hours: 90061 seconds is 25 hours minus 24, printed as
        // 01:01:01. The other form keeps counting minutes, so 3725 prints as 62:05.
        const int hour = time / 3600 - 24 * (time / 86400);
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, time % 3600 / 60, time % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", time / 60, time % 60);
    }
    return text;
}

}  // namespace Zelvo
