// TipMgr: the hints of every day. It owns the text-hint and answer-hint tables (each read and saved
// on its own through the table store, "/TextTip.json" and "/AnswerTip.json"), builds the answer
// pages of the hint mall once, 0.3 s after start, and decides what the mall shows for the current
// day. It sits on the hint mall's object; the level load resets the mall's paging through it and the
// rewarded-video grant unlocks and shows hints through it.
//
// Unlock flags only go from false to true and are saved at each unlock. A table that did not load is
// never saved over its file (the table store keeps an unreadable copy aside as "<file>.corrupt").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/PersistedTable.h"
#include "game/hints/AnswerTip.h"
#include "game/hints/TextTip.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class AnswerTipEvent;
class TiShi_Mall_Panel;

class TipMgr : public engine::Behaviour {
public:
    TipMgr();
    ~TipMgr() override;

    // The live hint manager, or null when the scene has none.
    static TipMgr* Instance();

    std::vector<std::shared_ptr<AnswerTip>>& AnwserTips() { return answerTable_.records(); }
    std::vector<engine::Ref<AnswerTipEvent>>& AnwserTipEventList() { return anwserTipEventList_; }
    std::vector<std::shared_ptr<TextTip>>& TextTips() { return textTable_.records(); }

    // Set in the scene: the strip the pages go in, and the page template (an image, a child 0 with
    // a caption Text, an AnswerTipEvent).
    engine::Ref<engine::Transform> ChangAnwserTip_Grid;
    engine::Ref<engine::GameObject> AnwserTip_ImgTemplate;
    std::string anTip_FilePath;
    std::string textTip_FilePath;
    engine::Ref<TiShi_Mall_Panel> tiShi_Mall_Panel;
    // The result screen is open (set by the result panel); the mall and the album read it.
    bool IsJieSuan = false;

    // Unlock every hint of the day `levelId` and save the whole table (also when nothing matched).
    void UpdateTextTipInfo(int levelId);
    void UpdateAnwserTipInfo(int levelId);
    // Shows the current day's text hint, or the mall's offer when it is still locked.
    void OnClickTipBtn(bool byWatchAd);
    // Shows the current day's unlocked answer pages, or the text hint at the first locked one.
    void OnClickCheckAnwserTipBtn();
    // A day was loaded: the mall's paging starts again, unless the same day was loaded again.
    void ResetTipUIInfo();
    std::shared_ptr<AnswerTip> FindTipById(int id) const;
    void ChangeTiShi_Bt() {}
    void HideCheckAnswertTipBt() {}

    // Reads both tables (the persisted copies, or on the first run the shipped ones).
    void LoadTips();
    // Builds one answer page per answer hint; once per run.
    void DataBindTips();

    static void Reflect(engine::TypeBuilder<TipMgr>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    // The current day's id, or nothing when there is no current day.
    std::optional<int> CurrentLevelId() const;
    // Counts the current day's pages into the mall and shows its right arrow when there is more
    // than one.
    void CountPages();

    inline static engine::Ref<TipMgr> instance_;

    PersistedTable<AnswerTip> answerTable_;
    PersistedTable<TextTip> textTable_;
    std::vector<engine::Ref<AnswerTipEvent>> anwserTipEventList_;
    bool pagesBuilt_ = false;
    int textTipSize_ = 0;  // the text hint field's font size as the scene gives it
    // A day has been set up in this run (before that, the paging is always reset).
    bool levelSetUp_ = false;
};
