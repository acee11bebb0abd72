// LaoHuJiComponent: the three-reel slot machine on its root object, over nine TuXing symbols.
// A tap on a reel spins its three symbols, each stepping its kind once; when the three heads rest
// on Three the level flowchart's "ys-showAni" starts, on Two its "lose-zhadan-Ani". A coin pulls
// the lever and spins all reels, and that always ends in "lose-zhadan-Ani". One outcome is
// reported per machine; afterwards the reels still spin but report nothing.
//
// Template data is checked on wake: nine symbols, three sprites and a flowchart. A machine that
// lacks any of them logs what is missing and stays idle. A tap on a reel that is still moving, and
// a coin while any reel moves, are ignored (the cover layers normally stop them; this keeps a
// late tap from stacking a second spin onto a symbol that is on its way back).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Flowchart;
class GameObject;
class Sprite;
template <typename T>
class TypeBuilder;
}  // namespace engine

class TuXing;

class LaoHuJiComponent : public engine::Behaviour {
public:
    static constexpr const char* kWinBlock = "ys-showAni";
    static constexpr const char* kLoseBlock = "lose-zhadan-Ani";

    std::vector<engine::Ref<TuXing>> TuXings;
    engine::Ref<engine::Flowchart> Flowchart;
    float WaitTime = 3;  // seconds a symbol loops before it stops
    float Speed = 10;    // world units per second; the way back uses a fifth of it
    std::vector<std::shared_ptr<engine::Sprite>> TxSprite;  // One, Two, Three
    engine::Ref<engine::GameObject> BaShou;                 // the lever, animator bool "IsYao"
    std::vector<engine::Ref<TuXing>> row1List, row2List, row3List;
    bool IsCompleteRowMove = false;

    bool IsTouBi() const { return isTouBi_; }
    // False when the template was missing something on wake; the machine then does nothing.
    bool ready() const { return ready_; }

    void OnClickRow1();
    void OnClickRow2();
    void OnClickRow3();
    void OnTrrigerTouBi();
    void OnCompleteRowMove();
    void TouBiCompleteMoveAni();
    void OnTouBiCompleteMove();

    static void Reflect(engine::TypeBuilder<LaoHuJiComponent>& type);

protected:
    void Awake() override;

private:
    const std::vector<engine::Ref<TuXing>>& Row(int row) const;
    void SpinRow(const std::vector<engine::Ref<TuXing>>& row);
    bool AnySpinning() const;
    bool HeadsAre(int kind) const;
    void Report(const char* block);
    bool isTouBi_ = false;
    bool ready_ = false;
};
