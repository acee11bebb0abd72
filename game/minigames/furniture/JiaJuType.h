// JiaJuType: the kind of a piece of furniture (it picks the default sound and the picture rule).
// MenBoxCountType: how the furniture's tap area is made.
#pragma once

#include <cstdint>

enum class JiaJuType : int32_t { Gz = 0, ChouTi = 1, ChuangLian = 2, BingXiang = 3, Delete = 4 };

// ShuangKai: a double door, a box and a polygon collider; DanKai: a single door, the box only.
enum class MenBoxCountType : int32_t { ShuangKai = 0, DanKai = 1 };
