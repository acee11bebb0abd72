// TxType: the kind of one slot-machine symbol. Spinning steps through One to Three only.
#pragma once

#include <cstdint>

enum class TxType : int32_t { Null = 0, One = 1, Two = 2, Three = 3, All = 4 };
