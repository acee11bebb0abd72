// The hints of every day; see TipMgr.h.
#include "game/hints/TipMgr.h"

#include <map>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFacade.h"
#include "game/core/PTextureMgr.h"
#include "game/core/TagTool.h"
#include "game/hints/AnswerTipEvent.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/levels/Level.h"
#include "game/presentation/LTLocalization.h"
#include "game/presentation/TextFit.h"

namespace {
constexpr std::string_view kAnswerResource = "Jsons/AnswerTip";
constexpr std::string_view kTextResource = "Jsons/TextTip";
constexpr std::string_view kAnswerFile = "/AnswerTip.json";
constexpr std::string_view kTextFile = "/TextTip.json";
}  // namespace

// Nothing is loaded here; the tables get their names, and LoadTips makes the Load calls later,
// from StartUp.
TipMgr::TipMgr()
    : answerTable_(std::string(kAnswerResource), kAnswerFile),
      textTable_(std::string(kTextResource), kTextFile) {}
TipMgr::~TipMgr() = default;

void TipMgr::Reflect(engine::TypeBuilder<TipMgr>& type) {
    type.Base<engine::Behaviour>()
        .Field("ChangAnwserTip_Grid", &TipMgr::ChangAnwserTip_Grid)
        .Field("AnwserTip_ImgTemplate", &TipMgr::AnwserTip_ImgTemplate)
        .Field("IsJieSuan", &TipMgr::IsJieSuan)
        .Method("OnClickTipBtn", &TipMgr::OnClickTipBtn)
        .Method("OnClickCheckAnwserTipBtn", &TipMgr::OnClickCheckAnwserTipBtn)
        .Method("UpdateTextTipInfo", &TipMgr::UpdateTextTipInfo)
        .Method("UpdateAnwserTipInfo", &TipMgr::UpdateAnwserTipInfo)
        .Method("ResetTipUIInfo", &TipMgr::ResetTipUIInfo);
}

TipMgr* TipMgr::Instance() {
    return instance_.get();
}

// The latest manager to awake becomes the instance.
void TipMgr::Awake() {
    instance_ = engine::Ref<TipMgr>(this);
}

void TipMgr::OnDestroy() {
    // The comparison matters when a newer manager has already taken over: the older one's
    // destruction must not clear the newer one's reference.
    if (instance_.get() == this) instance_ = {};
}

void TipMgr::Start() {
    StartRoutine(StartUp());
}

// The mall is fetched first because DataBindTips needs its page width and gap. The tables load
// before the wait, so text hints can be used during it; a day set up in that time finds no pages,
// and DataBindTips counts them afterwards.
engine::Routine TipMgr::StartUp() {
    tiShi_Mall_Panel = GetComponent<TiShi_Mall_Panel>();
    anwserTipEventList_.clear();
    LoadTips();
    co_await engine::Seconds{0.3};
    DataBindTips();
}

void TipMgr::LoadTips() {
    // Each table on its own: a broken answer table leaves the text hints playable, and the other
    // way round.
    answerTable_ = PersistedTable<AnswerTip>(std::string(kAnswerResource), kAnswerFile);
    // New table objects replace the earlier records. Pages already built still hold the old ones,
    // which is why UpdateAnwserTipInfo goes through the pages as well as the table.
    textTable_ = PersistedTable<TextTip>(std::string(kTextResource), kTextFile);
    anTip_FilePath = answerTable_.filePath();
    textTip_FilePath = textTable_.filePath();
    answerTable_.Load();
    textTable_.Load();
}

// Creates the pages that OnClickTipBtn, OnClickCheckAnwserTipBtn and CountPages later search. The
// flag is set before the checks, so a missing template or strip is reported once and not tried
// again.
void TipMgr::DataBindTips() {
    if (pagesBuilt_) return;
    pagesBuilt_ = true;
    if (!AnwserTip_ImgTemplate || !ChangAnwserTip_Grid) {
        if (!answerTable_.records().empty()) {
            engine::Debug::LogError(engine::Str(gameObject()->name(),
                                                "/TipMgr: no page template or strip is set, so the answer "
                                                "pictures cannot be shown"));
        }
        return;
    }
    // Must be the same distance OnClickRight_Bt moves the strip by, or the pages would not line up
    // with the steps. Without a mall it is 0 and the pages lie on top of each other.
    const float step = tiShi_Mall_Panel ? tiShi_Mall_Panel->JianGe + tiShi_Mall_Panel->PageWidth : 0;
    std::map<int, int> pagesOfLevel;
    for (const std::shared_ptr<AnswerTip>& tip : AnwserTips()) {
        engine::GameObject* page =
            engine::GameObject::Instantiate(*AnwserTip_ImgTemplate, ChangAnwserTip_Grid.get());
        page->set_name(engine::Str("Page", tip->Id));
        // The pages of a day sit side by side from the strip's origin; other days' pages share the
        // places and stay hidden while this day is shown.
        const int index = pagesOfLevel[tip->Level]++;
        // With a step of 640, records of levels 1, 1, 2, 1 get indexes 0, 1, 0, 2 and so x = 0,
        // 640, 0, 1280.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(page->transform())) {
            rect->set_anchoredPosition({index * step, rect->anchoredPosition().y});
        }
        if (auto* image = page->GetComponent<engine::Image>()) {
            const std::string atlas = engine::Str(TagTool::Res_Atlas, tip->AtlasPath);
            PTextureMgr* textures = PTextureMgr::Instance();
            image->sprite = textures ? textures->LoadAtlasSprite(atlas, tip->TipImg) : nullptr;
        }
        if (page->transform()->childCount() > 0) {
            if (auto* caption = page->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
                // The key is the bare Id, while text hints put "t" before theirs, so answer 12
                // reads "12" and text hint 12 reads "t12" and equal ids do not clash.
                FitTextToRect(*caption, LTLocalization::GetText(std::to_string(tip->Id)), caption->fontSize);
            }
        }
        auto* event = page->GetComponent<AnswerTipEvent>();
        if (!event) event = page->AddComponent<AnswerTipEvent>();
        // The page refers to the table's own record, so an unlock made in the table shows here
        // without rebuilding the page.
        event->AnswerTip = tip;
        anwserTipEventList_.emplace_back(event);
    }
    // A day loaded before the pages existed counts them now.
    if (levelSetUp_) CountPages();
}

// An empty result covers both a missing facade and a missing level, so callers need no reserved id
// for "no day".
std::optional<int> TipMgr::CurrentLevelId() const {
    GameFacade* facade = GameFacade::Instance();
    std::shared_ptr<Level> level = facade ? facade->GetCurrLevel() : nullptr;
    if (!level) return std::nullopt;
    return level->Id;
}

// Goes on after the first match, so a day with several text hints has them all unlocked by one
// reward.
void TipMgr::UpdateTextTipInfo(int levelId) {
    for (const auto& tip : TextTips()) {
        if (tip->Level == levelId) tip->UnLock = true;
    }
    textTable_.Save();
}

// Save writes the table's records; the loop over the pages keeps what the mall reads in step with
// them.
void TipMgr::UpdateAnwserTipInfo(int levelId) {
    for (const auto& tip : AnwserTips()) {
        if (tip->Level == levelId) tip->UnLock = true;
    }
    // The pages share the table's records; a page whose record was replaced still follows.
    for (const auto& event : anwserTipEventList_) {
        if (event && event->AnswerTip && event->AnswerTip->Level == levelId) event->AnswerTip->UnLock = true;
    }
    answerTable_.Save();
}

// The day's first text hint decides between offer and sentence. If it is unlocked, the day's first
// answer page then decides which button shows. With no text hint for the day nothing changes, and
// with no answer page the two buttons stay as they were.
void TipMgr::OnClickTipBtn(bool /*byWatchAd*/) {
    const std::optional<int> level = CurrentLevelId();
    TiShi_Mall_Panel* mall = tiShi_Mall_Panel.get();
    if (!level || !mall) return;
    for (const auto& tip : TextTips()) {
        if (tip->Level != *level) continue;
        if (!tip->UnLock) {
            mall->ShowMallPanel();
            return;
        }
        if (engine::Text* field = mall->TextTip_Text.get()) {
            // Sized afresh for each day's sentence, from the size the scene gives the field.
            if (textTipSize_ == 0) textTipSize_ = field->fontSize;
            FitTextToRect(*field, LTLocalization::GetText(engine::Str("t", tip->Id)), textTipSize_);
        }
        mall->ShowTextTipPanel();
        for (const auto& event : anwserTipEventList_) {
            if (!event || !event->AnswerTip || event->AnswerTip->Level != *level) continue;
            const bool unlocked = event->AnswerTip->UnLock;
            // Exactly one of the two buttons is active: the one that asks for a video while the
            // answer is locked, the one that opens the pages once it is unlocked.
            if (mall->GetAnswerTip_Bt) mall->GetAnswerTip_Bt->gameObject()->SetActive(!unlocked);
            if (mall->CheckAnswerTipBt) mall->CheckAnswerTipBt->gameObject()->SetActive(unlocked);
            return;
        }
    }
}

// Walks the pages of every day, because days share the same places on the strip. With pages of
// levels 1, 1, 2 and day 2 current, the first two are hidden and the third is shown.
void TipMgr::OnClickCheckAnwserTipBtn() {
    const std::optional<int> level = CurrentLevelId();
    TiShi_Mall_Panel* mall = tiShi_Mall_Panel.get();
    if (!level || !mall) return;
    for (const auto& event : anwserTipEventList_) {
        if (!event || !event->AnswerTip) continue;
        engine::GameObject* page = event->gameObject();
        if (event->AnswerTip->Level != *level) {
            page->SetActive(false);
        } else if (event->AnswerTip->UnLock) {
            // Runs again for each unlocked page of the day; repeating it sets the same state.
            mall->ShowAnwserTipPanel();
            page->SetActive(true);
        } else {
            // Stops the walk, so pages after this one keep their state. UpdateAnwserTipInfo
            // unlocks a whole day together, so the day's first page usually decides for the rest.
            mall->ShowTextTipPanel();
            return;
        }
    }
}

// lastLevelId must still name the previous day when this runs; if it already held the new one, a
// change of day would pass for a replay and keep the old page and count.
void TipMgr::ResetTipUIInfo() {
    const std::optional<int> level = CurrentLevelId();
    GameFacade* facade = GameFacade::Instance();
    // The same day again keeps its page; the first day set up in a run always starts afresh, even
    // when the facade's "last day" already names it (it names the first day before any was played).
    if (levelSetUp_ && level && facade && facade->lastLevelId == *level) return;
    levelSetUp_ = true;
    // Has to come before CountPages, because it sets MaxPageNum to 0 and hides the arrow that
    // CountPages may show.
    if (tiShi_Mall_Panel) tiShi_Mall_Panel->ResetTiShiInfo();
    CountPages();
}

// Called from ResetTipUIInfo and from DataBindTips, whichever comes later having the full data. It
// counts from 0, so running twice does not double the number.
void TipMgr::CountPages() {
    TiShi_Mall_Panel* mall = tiShi_Mall_Panel.get();
    const std::optional<int> level = CurrentLevelId();
    if (!mall || !level) return;
    mall->MaxPageNum = 0;
    for (const auto& event : anwserTipEventList_) {
        if (event && event->AnswerTip && event->AnswerTip->Level == *level) ++mall->MaxPageNum;
    }
    // Three pages with page 1 current show the arrow; a single page does not. Nothing here hides
    // it, which is left to ResetTiShiInfo and OnClickRight_Bt.
    if (mall->MaxPageNum > 1 && mall->CurrPageNum < mall->MaxPageNum && mall->TiShi_Right_Bt) {
        mall->TiShi_Right_Bt->SetActive(true);
    }
}

// Returns the first record with this id, or null when there is none.
std::shared_ptr<AnswerTip> TipMgr::FindTipById(int id) const {
    for (const auto& tip : answerTable_.records()) {
        if (tip->Id == id) return tip;
    }
    return nullptr;
}
