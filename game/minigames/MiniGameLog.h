// Where a mini-game's content fault is: the scene path of the object that holds the mini-game
// ("Day4/SlotMachine"), so a log line says which piece of which level to fix.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
class Flowchart;
class Transform;
struct Vec2;
}  // namespace engine

namespace game {

// True when `object` and each of its ancestors up to (not including) `root` are set active. While
// a level is still being woken up, objects further down the file are not yet active in the
// hierarchy, so the mini-games collect their parts by this test instead of by activeInHierarchy.
bool ActiveBeneath(const engine::GameObject* object, const engine::GameObject* root);

// "A/B/C" from the root down; "(none)" without an object.
std::string ObjectPath(const engine::GameObject* object);

// A one-shot of a mini-game's sound at the game's effect volume (or at full volume where there is
// no game, as in a bare test scene). Nothing without a clip.
void PlayMiniGameSound(const std::shared_ptr<engine::AudioClip>& clip);

// Starts `blockName` of `flowchart` for the mini-game on `owner`. A missing flowchart or block is
// logged with the owner's path and the block's name and starts nothing; false then.
bool StartMiniGameBlock(const engine::GameObject* owner, engine::Flowchart* flowchart,
                        const std::string& blockName);

// Moves `t` by `direction` × `distance` along its own axes (its rotation, not its scale): the way
// the mini-games' shots and falling objects travel.
void MoveAlongOwnAxes(engine::Transform* t, engine::Vec2 direction, float distance);

}  // namespace game
