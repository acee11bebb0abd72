// The slot machine's reels, outcome check and coin path.
#include "game/minigames/slotmachine/LaoHuJiComponent.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/GameFacade.h"
#include "game/minigames/MiniGameLog.h"
#include "game/minigames/slotmachine/TuXing.h"

namespace {
// Awake cuts the symbol list at the fixed offsets 3, 6 and 9, so a shorter list would be read past
// its end.
constexpr size_t kSymbols = 9;
// Kinds 1 to 3 map to sprite indices 0 to 2, so a usable machine has at least this many sprites.
constexpr size_t kKinds = 3;
}  // namespace

// Builds the reels from the child symbols. The order in which the search returns them decides
// which reel a symbol joins and which one is its head.
void LaoHuJiComponent::Awake() {
    TuXings.clear();
    for (TuXing* symbol : gameObject()->GetComponentsInChildren<TuXing>(true)) {
        if (!game::ActiveBeneath(symbol->gameObject(), gameObject())) continue;
        // The symbol's Start reads WaitTime and Speed through this reference; without it the
        // symbol keeps its own values.
        symbol->laoHuJiComponent = this;
        TuXings.emplace_back(symbol);
    }
    // Every shortage is gathered before logging, so one message names them all.
    std::string missing;
    if (TuXings.size() < kSymbols) missing += engine::Str(" nine symbols (found ", TuXings.size(), ");");
    if (TxSprite.size() < kKinds)
        missing += engine::Str(" three symbol sprites (found ", TxSprite.size(), ");");
    // Stops at the shorter of the list and three: a short list is already reported above, and
    // sprites past the third are not checked.
    for (size_t i = 0; i < TxSprite.size() && i < kKinds; ++i)
        if (!TxSprite[i]) missing += engine::Str(" sprite ", i, ";");
    if (!Flowchart) missing += " a flowchart;";
    if (!missing.empty()) {
        engine::Debug::LogError(engine::Str(game::ObjectPath(gameObject()), ": the slot machine lacks",
                                            missing, " it stays idle"));
        ready_ = false;
        return;
    }
    // Indices 0-2, 3-5 and 6-8 become the three reels, with 0, 3 and 6 as heads. A tenth symbol
    // would join no reel, though AnySpinning would still look at it.
    row1List.assign(TuXings.begin(), TuXings.begin() + 3);
    row2List.assign(TuXings.begin() + 3, TuXings.begin() + 6);
    row3List.assign(TuXings.begin() + 6, TuXings.begin() + 9);
    ready_ = true;
}

// Callers count rows from 1 to 3; any value other than 1 or 2 gives the third reel.
const std::vector<engine::Ref<TuXing>>& LaoHuJiComponent::Row(int row) const {
    return row == 1 ? row1List : row == 2 ? row2List : row3List;
}

bool LaoHuJiComponent::AnySpinning() const {
    for (const auto& symbol : TuXings)
        if (symbol && symbol->isSpinning()) return true;
    return false;
}

// Works in two passes: the whole reel is checked before any symbol starts, so a reel with one
// symbol still moving is refused as a whole instead of being half started.
void LaoHuJiComponent::SpinRow(const std::vector<engine::Ref<TuXing>>& row) {
    if (!ready_) return;
    for (const auto& symbol : row)
        if (symbol && symbol->isSpinning()) return;  // still moving: the tap is ignored
    for (const auto& symbol : row)
        if (TuXing* s = symbol.get()) s->MoveTx();
}

void LaoHuJiComponent::OnClickRow1() {
    SpinRow(row1List);
}
void LaoHuJiComponent::OnClickRow2() {
    SpinRow(row2List);
}
void LaoHuJiComponent::OnClickRow3() {
    SpinRow(row3List);
}

void LaoHuJiComponent::OnTrrigerTouBi() {
    if (!ready_ || AnySpinning()) return;
    // Must be set before the symbols stop, because StopTurnAni reads it to choose the coin path.
    // Nothing clears it, so later taps on a reel end on that path too.
    isTouBi_ = true;
    if (engine::GameObject* lever = BaShou.get()) {
        if (auto* animator = lever->GetComponent<engine::Animator>()) animator->SetBool("IsYao", true);
    }
    // AnySpinning has just returned false, so no reel is turned away by SpinRow's own check.
    SpinRow(row1List);
    SpinRow(row2List);
    SpinRow(row3List);
}

// An empty reel or a head that is gone counts as no match, so an incomplete row of heads gives no
// outcome.
bool LaoHuJiComponent::HeadsAre(int kind) const {
    for (int row = 1; row <= 3; ++row) {
        const auto& reel = Row(row);
        if (reel.empty() || !reel.front() || static_cast<int>(reel.front()->CurrTxType) != kind) return false;
    }
    return true;
}

void LaoHuJiComponent::Report(const char* block) {
    // Set before the block starts, so a symbol that lands afterwards finds the outcome already
    // taken.
    IsCompleteRowMove = true;
    game::StartMiniGameBlock(gameObject(), Flowchart.get(), block);
}

// Runs once for each symbol that comes to rest, so three times for one reel. A head on One needs
// one spin to reach Three and two to reach Two; while the heads differ, neither branch matches and
// the machine waits for more spins.
void LaoHuJiComponent::OnCompleteRowMove() {
    // Comes before the outcome test, so symbols landing after the outcome still hide what MoveTx
    // showed.
    if (GameFacade* facade = GameFacade::Instance()) facade->HideZzScence();
    if (IsCompleteRowMove) return;
    if (HeadsAre(static_cast<int>(TxType::Three))) {
        Report(kWinBlock);
    } else if (HeadsAre(static_cast<int>(TxType::Two))) {
        Report(kLoseBlock);
    }
}

// Each symbol stopping on the coin path calls this, so one coin can bring up to nine calls. The
// flag checked in OnTouBiCompleteMove lets only the first finished movement report.
void LaoHuJiComponent::TouBiCompleteMoveAni() {
    for (int row = 1; row <= 3; ++row) {
        const auto& reel = Row(row);
        if (reel.empty() || !reel.front()) continue;
        // At the default Speed of 10 a head travels at 2 units per second towards local y 0.
        engine::Tween::MoveTo(
            reel.front()->gameObject(), engine::TweenAxis::Y, 0,
            engine::TweenOptions().Speed(Speed / 5).Local().OnComplete("OnTouBiCompleteMove", this));
    }
}

// The heads are not compared here: whatever they show, the coin path reports the losing block.
void LaoHuJiComponent::OnTouBiCompleteMove() {
    if (IsCompleteRowMove) return;
    Report(kLoseBlock);
}

// The tween in TouBiCompleteMoveAni names its completion method as a string, so that string and
// the name registered here must stay the same. The coin and ready flags are not registered.
void LaoHuJiComponent::Reflect(engine::TypeBuilder<LaoHuJiComponent>& t) {
    t.Base<engine::Behaviour>()
        .Field("TuXings", &LaoHuJiComponent::TuXings)
        .Field("Flowchart", &LaoHuJiComponent::Flowchart)
        .Field("WaitTime", &LaoHuJiComponent::WaitTime)
        .Field("Speed", &LaoHuJiComponent::Speed)
        .Field("TxSprite", &LaoHuJiComponent::TxSprite)
        .Field("BaShou", &LaoHuJiComponent::BaShou)
        .Field("row1List", &LaoHuJiComponent::row1List)
        .Field("row2List", &LaoHuJiComponent::row2List)
        .Field("row3List", &LaoHuJiComponent::row3List)
        .Field("IsCompleteRowMove", &LaoHuJiComponent::IsCompleteRowMove)
        .Method("OnClickRow1", &LaoHuJiComponent::OnClickRow1)
        .Method("OnClickRow2", &LaoHuJiComponent::OnClickRow2)
        .Method("OnClickRow3", &LaoHuJiComponent::OnClickRow3)
        .Method("OnTrrigerTouBi", &LaoHuJiComponent::OnTrrigerTouBi)
        .Method("OnCompleteRowMove", &LaoHuJiComponent::OnCompleteRowMove)
        .Method("TouBiCompleteMoveAni", &LaoHuJiComponent::TouBiCompleteMoveAni)
        .Method("OnTouBiCompleteMove", &LaoHuJiComponent::OnTouBiCompleteMove);
}
