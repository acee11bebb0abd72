// The fuzz targets that fuzz_smoke holds, by name: each target's entry point, renamed for that
// program so that all of them link together (the table is made by fuzz/CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct ReplayTarget {
    std::string_view name;
    int (*run)(const uint8_t* data, size_t size);
};

const std::vector<ReplayTarget>& ReplayTargets();
