// The plane shooter through its controls and real trigger contacts: a press inside the cool-down
// is dropped and the eleventh shot reuses the first; only bombs destroy, and the bomb that reaches
// the count starts "win" (again on every later one); an enemy that reaches the plane hides it at
// once and starts "lose" 0.2 s later with one explosion copy however often it happens; the plane
// stops at most one step beyond its bound; a template without a piece, or a flowchart without the
// block, is logged once and the game goes idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/planeshooter/Bullet.h"
#include "game/minigames/planeshooter/DaFeiJiComponent.h"
#include "game/minigames/planeshooter/Enemy.h"
#include "tests/game/minigames/MiniGameWorld.h"

namespace {

using engine::testing::Mark;
using minigame_test::MiniGameWorld;
using Marks = std::vector<std::string>;

const char* kOutcomes = R"("blocks": [
    {"name": "win", "commands": [{"type": "Mark", "mark": "win"}]},
    {"name": "lose", "commands": [{"type": "Mark", "mark": "lose"}]}])";

// Enemies standing still at the given heights above the muzzle (x 0), or falling at `speed`.
std::string Enemies(const std::vector<float>& heights, float speed = 0) {
    // Each entry opens with a comma, because Shooter() appends the string right after its "Boom"
    // child; an empty list therefore adds nothing and still leaves valid JSON. The names E0, E1
    // and so on follow the list order and are what Game::EnemyShown looks up.
    std::string out;
    for (size_t i = 0; i < heights.size(); ++i) {
        out += R"(, {"name": "E)" + std::to_string(i) +
               R"(", "tag": "Enemy", "transform": {"position": [0, )" + std::to_string(heights[i]) +
               R"(, 0]}, "components": [
                 {"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true},
                 {"type": "Enemy", "speed": )" +
               std::to_string(speed) + R"(, "canMove": )" + (speed > 0 ? "true" : "false") +
               R"(, "ZhaDan_Effect": "@Shooter/Boom", "EffectAC": "audio:Audios/chime"}]})";
    }
    return out;
}

std::string Shooter(const std::string& enemies, int enemyCount = 3, const std::string& extra = "",
                    bool muzzle = true) {
    // `extra` lands after the component's other fields, so it must begin with a comma; a case can
    // null a field this way because the later of two equal keys is the one that counts. The muzzle
    // sits at -2 - 1.5 = -3.5 and shots rise at 6 units a second, so an enemy at height 1 is met
    // after about 0.75 s.
    return R"({"name": "Shooter", "components": [{"type": "DaFeiJiComponent", "Flowchart": "@Logic:Flowchart",
                "ZiDan_Go": "@Shooter/Shot", "Player": "@Shooter/Plane:Transform", "Speed": 3,
                "BulletAC": "audio:Audios/tone", "ZidanSprite": "sprite:Atlas/Items#key",
                "ZhaDanSprite": "sprite:Atlas/Items#coin", "EnemyCount": )" +
           std::to_string(enemyCount) + extra + R"(}],
             "children": [
               {"name": "Plane", "tag": "Player", "transform": {"position": [0, -2, 0]},
                "components": [{"type": "BoxCollider2D", "size": [0.4, 0.4]}],
                "children": [)" +
           (muzzle ? R"({"name": "Muzzle", "transform": {"position": [0, -1.5, 0]}})" : "") + R"(]},
               {"name": "Shot", "active": false, "components": [{"type": "SpriteRenderer"},
                  {"type": "BoxCollider2D", "size": [0.1, 0.1], "isTrigger": true},
                  {"type": "Bullet", "Speed": 6, "ShootDiretion": [0, 1], "effect_Go": "@Shooter/Shot/Hit"}],
                "children": [{"name": "Hit", "active": false}]},
               {"name": "Boom", "active": false})" +
           enemies + "]}";
}

struct Game {
    explicit Game(const std::string& enemies, int enemyCount = 3, const char* blocks = kOutcomes)
        : world(blocks, Shooter(enemies, enemyCount)) {
        world.Step();
        shooter = engine::GameObject::Find("Shooter")->GetComponent<DaFeiJiComponent>();
    }
    // Valid only for slots 0 to 9 of a game that is ready: an idle one has an empty array, and the
    // index is not checked.
    engine::GameObject* Shot(int i) const { return shooter->ziDanArry[static_cast<size_t>(i)].get(); }
    bool EnemyShown(int i) const {
        return engine::GameObject::Find("Shooter/E" + std::to_string(i)) != nullptr;
    }
    // Fires `kinds` ('Z' plain, 'B' bomb) one cool-down apart, then lets every shot arrive.
    void Fire(const std::string& kinds) {
        for (char kind : kinds) {
            if (kind == 'Z') shooter->OnZiDan_BtClick();
            if (kind == 'B') shooter->OnZhaDan_BtClick();
            world.StepSeconds(0.25);
        }
        // The last shot has 0.25 + 1.5 = 1.75 s to fly, enough for 10.5 units: from -3.5 to 7,
        // beyond the highest enemy any caller places, at 5.
        world.StepSeconds(1.5);
    }
    MiniGameWorld world;
    DaFeiJiComponent* shooter = nullptr;
};

TEST(PlaneShooter, APressInsideTheCoolDownIsDroppedAndTheEleventhShotTakesTheFirstBackToTheMuzzle) {
    // An enemy is needed because an empty list leaves the game idle; at 50 it is out of reach, as
    // the first shot covers only about 13 units before its slot is reused.
    Game game(Enemies({50}));
    game.shooter->OnZiDan_BtClick();
    game.shooter->OnZhaDan_BtClick();  // same frame: dropped, only the kind is remembered
    EXPECT_EQ(game.world.audio().plays().size(), 1u);
    EXPECT_EQ(game.shooter->currBulletType, BulletType::ZhaDan);
    EXPECT_EQ(game.Shot(0)->GetComponent<Bullet>()->CurrBulletType, BulletType::ZiDan);
    EXPECT_FALSE(game.Shot(1)->activeSelf());
    // Nine more presses, each just over the cool-down apart, use up slots 1 to 9. The shot in slot
    // 0 has then flown about 1.9 s, some 11 units, so its return to -3.5 below cannot be mistaken
    // for a shot that never left.
    for (int i = 1; i < 10; ++i) {
        game.world.StepSeconds(0.21);
        game.shooter->OnZiDan_BtClick();
    }
    EXPECT_EQ(game.world.audio().plays().size(), 10u);
    const float firstY = game.Shot(0)->transform()->position().y;
    EXPECT_GT(firstY, 0);  // well on its way up
    game.world.StepSeconds(0.21);
    game.shooter->OnZiDan_BtClick();
    EXPECT_NEAR(game.Shot(0)->transform()->position().y, -3.5f, 1e-4f);  // back at the muzzle
    EXPECT_EQ(game.shooter->ziDanArry.size(), 10u);
    // Plane, Shot, Boom and E0 are the four children from the scene; the rest is the pool, which
    // the eleventh press must not have grown.
    EXPECT_EQ(engine::GameObject::Find("Shooter")->transform()->childCount(), 4 + 10);
}

TEST(PlaneShooter, OnlyBombsDestroyAndTheHitThatReachesTheCountStartsWinAtOnce) {
    struct Case {
        const char* what;
        std::vector<float> enemies;
        int count;
        std::string shots;
        int left;
        Marks marks;
        std::vector<bool> shown;
    };
    // In "BZB" the first bomb clears height 1, the plain shot is absorbed at 3 and the second bomb
    // destroys that enemy, leaving 3 - 2 = 1. With a count of 1, two bombs take it to 0 and then
    // -1, and both start "win". In the last case the enemies are 0.3 apart, which a bomb crosses
    // in 0.05 s, well within the 0.2 s it flies on after a hit.
    const Case cases[] = {
        {"plain bullets are absorbed", {1}, 1, "ZZ", 1, {}, {true}},
        {"a bomb destroys", {1}, 1, "B", 0, {"win"}, {false}},
        {"three bombs for three", {1, 3, 5}, 3, "BZB", 1, {}, {false, false, true}},
        {"the third bomb wins", {1, 3, 5}, 3, "BBB", 0, {"win"}, {false, false, false}},
        {"later bombs win again", {1, 3}, 1, "BB", -1, {"win", "win"}, {false, false}},
        {"one bomb meets two", {1, 1.3f}, 2, "B", 0, {"win"}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(Enemies(c.enemies), c.count);
        game.Fire(c.shots);
        EXPECT_EQ(game.shooter->EnemyCount, c.left);
        EXPECT_EQ(Mark::Seen(), c.marks);
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(game.EnemyShown(static_cast<int>(i)), c.shown[i]) << i;
    }
}

TEST(PlaneShooter, ABombsHitShowsItsEffectForAFifthOfASecondWhileItFlies) {
    Game game(Enemies({1}), 3);
    game.shooter->OnZhaDan_BtClick();
    engine::GameObject* shot = game.Shot(0);
    while (game.EnemyShown(0)) game.world.Step();
    EXPECT_TRUE(engine::GameObject::Find("Shooter/Shot(Clone)/Hit"));
    const float atHit = shot->transform()->position().y;
    game.world.StepSeconds(0.1);
    EXPECT_GT(shot->transform()->position().y, atHit);
    // The checks stand 0.1 s and 0.25 s after the hit, on either side of the 0.2 s for which the
    // bomb flies on.
    game.world.StepSeconds(0.15);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(Mark::Seen().empty());  // one of three
}

TEST(PlaneShooter, AnEnemyReachingThePlaneHidesItAndLosesAFifthOfASecondLaterWithOneExplosion) {
    // Falling from 0 at 2 units a second, the enemy's box (half height 0.1) touches the plane's
    // (half height 0.2) at about y -1.7, some 0.85 s in.
    Game game(Enemies({0}, 2));
    engine::GameObject* plane = engine::GameObject::Find("Shooter/Plane");
    while (plane->activeSelf()) game.world.Step();
    auto* enemy = engine::GameObject::Find("Shooter/E0")->GetComponent<Enemy>();
    EXPECT_FALSE(enemy->canMove);
    ASSERT_NE(enemy->explosion(), nullptr);
    EXPECT_TRUE(enemy->explosion()->activeSelf());
    EXPECT_TRUE(Mark::Seen().empty());
    game.world.StepSeconds(0.21);
    EXPECT_EQ(Mark::Seen(), Marks{"lose"});
    EXPECT_FALSE(enemy->explosion()->activeSelf());
    // The level brings the plane back and the enemy meets it again: the same explosion shows.
    const int children = engine::GameObject::Find("Shooter")->transform()->childCount();
    engine::GameObject* first = enemy->explosion();
    // The contact stopped the enemy, so it has to be set moving again. It goes back to height 0
    // before the plane returns; otherwise the two would overlap at once instead of meeting anew.
    // The new fall takes 0.85 s and the loss another 0.2 s, within the 1.5 s stepped.
    enemy->canMove = true;
    enemy->transform()->set_position({0, 0, 0});
    plane->SetActive(true);
    game.world.StepSeconds(1.5);
    EXPECT_EQ(Mark::Seen(), (Marks{"lose", "lose"}));
    EXPECT_EQ(enemy->explosion(), first);
    EXPECT_EQ(engine::GameObject::Find("Shooter")->transform()->childCount(), children);
}

TEST(PlaneShooter, HeldAtTheBoundThePlaneStopsAtMostOneStepBeyondAndCanAlwaysComeBack) {
    Game game(Enemies({5}));
    EXPECT_FLOAT_EQ(game.shooter->maxMovePoint, 2.455f);  // no screen manager: the default holds
    engine::Transform* plane = engine::GameObject::Find("Shooter/Plane")->transform();
    const float step = 3.0f / 60.0f;
    // Steps of 0.05 bring the plane to 2.45 after 49 moves, still inside the bound, so the 50th is
    // allowed and ends at 2.5; the remaining calls leave it there.
    for (int i = 0; i < 200; ++i) {
        game.shooter->CtrlRightMove();
        game.world.Step();
    }
    EXPECT_GT(plane->position().x, 2.455f);
    EXPECT_LE(plane->position().x, 2.455f + step + 1e-4f);
    const float atBound = plane->position().x;
    game.shooter->CtrlLeftMove();
    EXPECT_NEAR(plane->position().x, atBound - step, 1e-4f);
    // No frame runs between these calls: each moves the plane by one frame's worth, so 400 of them
    // would cover 20 units if the bound did not hold.
    for (int i = 0; i < 400; ++i) game.shooter->CtrlLeftMove();
    EXPECT_GE(plane->position().x, -2.455f - step - 1e-4f);
}

TEST(PlaneShooter, ATemplateWithoutAPieceIsLoggedAndTheGameStaysIdle) {
    struct Case {
        const char* what;
        std::string enemies;
        std::string extra;
        bool muzzle;
        const char* logged;
    };
    const Case cases[] = {
        {"no enemies", "", "", true, "enemies;"},
        {"no shot template", Enemies({1}), R"(, "ZiDan_Go": null)", true, "a shot template"},
        {"no muzzle", Enemies({1}), "", false, "a muzzle"},
        {"no flowchart", Enemies({1}), R"(, "Flowchart": null)", true, "a flowchart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built by hand because Game passes on neither `extra` nor `muzzle`.
        MiniGameWorld world(kOutcomes, Shooter(c.enemies, 1, c.extra, c.muzzle));
        world.Step();
        auto* shooter = engine::GameObject::Find("Shooter")->GetComponent<DaFeiJiComponent>();
        EXPECT_FALSE(shooter->ready());
        EXPECT_TRUE(world.log().Contains("Shooter: the plane shooter lacks"));
        EXPECT_TRUE(world.log().Contains(c.logged));
        shooter->OnZhaDan_BtClick();
        shooter->CtrlLeftMove();
        world.StepSeconds(1);
        EXPECT_TRUE(shooter->ziDanArry.empty());
        EXPECT_TRUE(world.audio().plays().empty());
    }
}

TEST(PlaneShooter, AFlowchartWithoutTheWinBlockIsLoggedOnceAndTheGameGoesIdle) {
    // The second bomb leaves 0.25 s after the first, which needs about 0.7 s to arrive, so it is
    // in flight when the missing block turns the game idle. Its hit must not add a second error.
    Game game(Enemies({1, 3}), 1, R"("blocks": [])");
    game.Fire("BB");
    EXPECT_EQ(game.world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(game.world.log().Contains("Shooter: flowchart 'Logic' has no block \"win\""));
    EXPECT_FALSE(game.shooter->ready());  // the second bomb, already on its way, hit without a word
    const size_t sounds = game.world.audio().plays().size();
    game.Fire("B");
    EXPECT_EQ(game.world.audio().plays().size(), sounds);
}

}  // namespace
