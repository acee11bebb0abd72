// BulletType: the kind of a shot, shared by the plane shooter and the protect game. A plain bullet
// (ZiDan) is absorbed by an enemy; a bomb (ZhaDan) destroys it.
#pragma once

enum class BulletType { ZiDan = 0, ZhaDan = 1 };
