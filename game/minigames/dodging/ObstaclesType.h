// ObstaclesType: the kind of an obstacle of the dodging game, written when the obstacle starts.
#pragma once

enum class ObstaclesType { ObstacleVer = 0, ObstacleHor = 1, ObstacleSlant = 2 };
