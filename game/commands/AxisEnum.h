// AxisEnum: one axis of a 3-vector, as level-script commands choose it (X 0, Y 1, Z 2).
#pragma once

#include <cstdint>

enum class AxisEnum : int32_t { X = 0, Y = 1, Z = 2 };
