// The level-play half of GameFacade: entering a level and laying out its camera and top bar, the
// result screen, replaying and advancing, the cover layers, the data-flowchart helpers and the ad
// pass-throughs. Level flowcharts and scene controls call these by name.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/MusicManager.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementSystem.h"
#include "game/core/ChineseLanguage.h"
#include "game/core/GameFacade.h"
#include "game/core/TagTool.h"
#include "game/core/UIManager.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/hints/TipMgr.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelSystem.h"
#include "game/sdk/EXAnalysis.h"
#include "game/sdk/ZvSdk.h"

namespace {

// Cuts at each separator and keeps empty parts: "a--b" gives "a", "" and "b", and an empty text
// gives one empty part.
std::vector<std::string> Split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = s.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(s.substr(from, at - from));
    // The rest after the last separator is added even when empty, so parts[0] exists for whatever
    // text comes in.
    parts.push_back(s.substr(from));
    return parts;
}

// Switches the whole game object, not just the component; null is accepted, so callers can pass a
// button that may be missing.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void MoveCamera(engine::Vec3 position) {
    if (engine::Camera* camera = engine::Camera::main()) camera->transform()->set_position(position);
}

// The whole text as a number of type N (locale-free); a sign, spaces or trailing characters that
// are not part of the number fail it, and so does a float that is not finite.
template <typename N>
std::optional<N> ParseWhole(std::string_view text) {
    N value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so comparing stop with the end
    // refuses partial numbers: "12" gives 12, while "12a", or "1.5" read as an int, gives nullopt.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<N>) {
        // from_chars reads "inf" and "nan" as valid floats, so they have to be refused separately.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Returns null after logging when the atlas is missing, is of another type or lacks the sprite;
// callers then keep the picture they have.
std::shared_ptr<engine::Sprite> AtlasSprite(std::string_view atlasPath, const std::string& name) {
    auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(engine::Resources::Load("atlas", atlasPath));
    auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) engine::Debug::LogError(engine::Str(atlasPath, ": no sprite \"", name, "\""));
    return sprite;
}

// A path that yields no audio clip becomes null in the cast, and PlaySoundEffect ignores null, so
// a missing sound does not stop the caller.
void PlayClip(const GameFacade& facade, std::string_view path) {
    facade.PlaySoundEffect(
        std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", path)));
}

}  // namespace

void GameFacade::PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip) const {
    // At full level: the menu volume reaches it, as every sound, through the master volume.
    if (clip) engine::MusicManager::Current().PlaySound(clip, 1);
}

std::shared_ptr<Level> GameFacade::GetCurrLevel() const {
    return mLevelSystem ? mLevelSystem->CurrLevel() : nullptr;
}

void GameFacade::LoadLevel(const std::shared_ptr<Level>& level) {
    if (!mLevelSystem || !level) return;
    // Recorded before the lock test and before SetCurrLevel, while CurrLevel still answers with
    // the level being left; on a replay this is the same id as the new one.
    if (auto current = mLevelSystem->CurrLevel()) lastLevelId = current->Id;
    // Refused before the music stops or a panel is popped, so the screen the player is on stays
    // intact.
    if (!level->UnLock) return;
    engine::MusicManager::Current().StopMusic();
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
    ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
    ui.PushPanel(UIPanelType::AD_Panel);
    ui.PushPanel(UIPanelType::Top_Panel);
    // Items belong to one level's play, so those collected earlier must not be carried into this
    // one.
    if (ItemInventoryTab* inventory = ItemInventoryTab::Instance()) inventory->RemoveAllItem();
    // The camera is set and the covers lifted only when the level object was loaded; otherwise
    // both stay as they were.
    if (mLevelSystem->LoadLevelGo(level->Name)) {
        SetLevelInitData(*level);
        HideZzScence();
    }
    // Set after the loading, so until here GetCurrLevel still answers with the previous level;
    // that is why SetLevelInitData is handed the level instead of asking for it.
    mLevelSystem->SetCurrLevel(level);
    if (TipMgr* tips = TipMgr::Instance()) {
        tips->ResetTipUIInfo();
        tips->ChangeTiShi_Bt();
    }
    if (IsTest) return;
    // Two guards work together: the member limits the check to the first unlocked entry of a run,
    // the saved preference keeps the tutorial from opening again in later runs.
    if (firstLoadLevel) {
        firstLoadLevel = false;
        if (engine::Prefs::GetInt(TagTool::Prefs_FirstEnterLevel) == 0) {
            // Pushed after the level's own panels, so the tutorial is on top of the stack.
            ui.PushPanel(UIPanelType::XinShouJiaoCheng_Panel);
            engine::Prefs::SetInt(TagTool::Prefs_FirstEnterLevel, 1);
        }
    }
    ShowBannerAds();
    LoadCubeAd();
}

namespace {

constexpr engine::Vec3 kOneScreen{0, -0.5f, -10};
// Camera stops of the left, middle and right screen.
constexpr engine::Vec3 kCommonStops[] = {{0, -0.5f, -10}, {7.5f, -0.5f, -10}, {15, -0.5f, -10}};
// Neighbouring stops are 8.55 apart here against 7.5 in the common set, so the right one is at
// 17.1. The left stop equals kOneScreen in both sets.
constexpr engine::Vec3 kFullStops[] = {{0, -0.5f, -10}, {8.55f, -0.5f, -10}, {17.1f, -0.5f, -10}};

}  // namespace

// The stops go through the handles bound at start-up, so the data flowchart's arrow blocks read
// what was written here; a stop the flowchart lacks was reported when the handles were bound.
void GameFacade::SetCommonCamareMovePos() {
    // All three shared variables are overwritten each time, including the third one that a
    // two-screen level does not use, so no stop is left from the other set.
    lMove.Set(kCommonStops[0]);
    rMove.Set(kCommonStops[1]);
    r2Move.Set(kCommonStops[2]);
}

void GameFacade::SetFullCamareMovePos() {
    lMove.Set(kFullStops[0]);
    rMove.Set(kFullStops[1]);
    r2Move.Set(kFullStops[2]);
}

// SizeType gives the number of screens and the spacing: 0 is one screen, 1 and 2 are two, 3 and 4
// are three, with 1 and 3 on the common stops and 2 and 4 on the full ones. InitScreen counts from
// 1 at the left and picks the first stop and the arrows.
void GameFacade::SetLevelInitData(const Level& level) {
    Top_Panel* top = TopPanel();
    engine::Button* right = top ? top->RMove_Bt.get() : nullptr;
    engine::Button* left = top ? top->LMove_Bt.get() : nullptr;
    // The cases below only switch arrows on, so both must be off first or an arrow from the
    // previous level would stay.
    SetActive(right, false);
    SetActive(left, false);
    // A stop that is not there leaves the camera where it is.
    auto stop = [](const engine::VariableHandle<engine::Vec3>& at) {
        if (at) MoveCamera(at.Get());
    };
    switch (level.SizeType) {
        case 0:
            MoveCamera(kOneScreen);
            break;
        case 1:
        case 2:
            // The stops must be written before one is read back below. With SizeType 2 and
            // InitScreen 2, rMove becomes x 8.55, the camera goes there and only the left arrow
            // shows.
            level.SizeType == 1 ? SetCommonCamareMovePos() : SetFullCamareMovePos();
            if (level.InitScreen == 2) {
                stop(rMove);
                SetActive(left, true);
            } else if (level.InitScreen == 1) {
                stop(lMove);
                SetActive(right, true);
            }
            break;
        case 3:
        case 4:
            level.SizeType == 3 ? SetCommonCamareMovePos() : SetFullCamareMovePos();
            // The rightmost of three screens: with SizeType 3 the camera goes to x 15 and only the
            // way back left is offered.
            if (level.InitScreen == 3) {
                stop(r2Move);
                SetActive(left, true);
            } else if (level.InitScreen == 2) {
                // The middle screen has a neighbour on each side, so it is the one case with both
                // arrows.
                stop(rMove);
                SetActive(left, true);
                SetActive(right, true);
            } else if (level.InitScreen == 1) {
                stop(lMove);
                SetActive(right, true);
            }
            break;
        // An unknown size leaves the camera and the stops alone, with both arrows hidden.
        default:
            break;
    }
    if (DataFlowchart) {
        DataFlowchart->SetIntegerVariable("CurrScreenType", level.SizeType);
        DataFlowchart->SetIntegerVariable("CurrScreen", level.InitScreen);
    }
    if (top) {
        if (level.NeedTime) {
            top->ShowZhong_Img();
        } else {
            top->ShowLevelNum_Text(std::to_string(level.Id));
        }
    }
}

void GameFacade::RemoveLevelGo() {
    if (mLevelSystem) mLevelSystem->RemoveCurrLevelGo();
}

// Takes a text such as "win-box-null": the win is noted in isLose, the sprite "box" is put into
// the result picture, and the win title and sound follow. The current level must still be set,
// since its id is reported and its unlocking is done from here.
void GameFacade::ShowJieSuan_PanelInfo(const std::string& res) {
    // Comes first so that input is blocked while the level is taken down; the covers stay up until
    // HideZzScence runs, for instance in the next LoadLevel.
    ShowZzScence();
    // A string with fewer than three parts is a fault of the calling flowchart; the missing parts
    // read as empty (the picture stays as it is) and the result is still shown and recorded.
    std::vector<std::string> parts = Split(res, '-');
    if (parts.size() < 3) {
        engine::Debug::LogError(
            engine::Str("GameFacade.ShowJieSuan_PanelInfo: \"", res,
                        "\" should be outcome-picture-kind; the missing parts are taken as empty"));
        parts.resize(3);
    }
    RemoveLevelGo();
    engine::MusicManager::Current().StopSound();
    std::shared_ptr<Level> level = GetCurrLevel();
    EXAnalysis::CustomEvent("解锁关卡 " + std::to_string(level ? level->Id : 0));
    // Any other word leaves isLose as the previous result set it, and the title, sound and buttons
    // below follow that value.
    if (parts[0] == "lose") {
        isLose = true;
    } else if (parts[0] == "win") {
        isLose = false;
    }
    UIManager& ui = UIManager::Instance();
    // Takes off only the top panel, so what lies under it in the stack remains beneath the result
    // panel.
    ui.PopPanel();
    ui.PushPanel(UIPanelType::JieSuan_Panel);
    if (!IsTest) {
        ShowCubeAd();
        HideBannerAds();
        ShowInterstitialAd();
    }
    // The panel or its images may be missing; each use is guarded, so the sound and the unlocking
    // still happen without them.
    JieSuan_Panel* result = jieSuanPanel();
    engine::Image* picture = result ? result->Result_Img2.get() : nullptr;
    engine::Image* title = result ? result->Result_Img1.get() : nullptr;
    if (picture) {
        if (parts[2] == "ani") {
            if (auto* animator = picture->GetComponent<engine::Animator>()) {
                // A disabled animator does not advance, so it is enabled before its state, named
                // by the second part, is played.
                animator->set_enabled(true);
                animator->Play(parts[1]);
            }
        } else if (parts[2] == "null") {
            if (auto sprite = AtlasSprite(TagTool::Res_Atlas_JieSuTu, parts[1])) picture->sprite = sprite;
        }
    }
    const bool zh = IsChineseSystemLanguage();
    if (title) {
        const char* name = isLose ? (zh ? "yxsb_gameover_zh" : "yxsb_gameover_en")
                                  : (zh ? "yxcg_clear_zh" : "yxcg_clear_en");
        if (auto sprite = AtlasSprite(TagTool::Res_Atlas_MainAtlas, name)) title->sprite = sprite;
    }
    PlayClip(*this, isLose ? "Audios/lose" : "Audios/win");
    // UsedUnLockNewLv keeps a level that has already done its unlocking from doing it again when
    // it is won once more.
    if (!isLose && level && !level->UsedUnLockNewLv) UpdateLevelInfo2(level);
    if (result) {
        SetActive(result->NextStage_Bt.get(), !isLose);
        // Sized only after the sprites above were assigned, because the native size comes from the
        // sprite shown at that moment.
        if (picture) picture->SetNativeSize();
        if (title) title->SetNativeSize();
        SetActive(result->ResetLevel_Bt.get(), true);
        SetActive(result->ZhuYe_Bt.get(), true);
    }
}

void GameFacade::LoadNextLevel() {
    std::shared_ptr<Level> level = GetCurrLevel();
    if (!level || !mLevelSystem) return;
    // Ids are taken to run from 1 up to the number of level objects: with 30 of them, level 30 is
    // the last, and the level panel opens instead of a next level.
    if (level->Id == static_cast<int>(mLevelSystem->LevelGOList().size())) {
        BlockStartExecution("ResetDataAndPopAll");
        UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
        return;
    }
    HideCubeAd();
    if (auto next = mLevelSystem->FindLevelById(level->Id)) LoadLevel(next);
}

// The old object goes first, then the same level passes through LoadLevel in full, so the
// inventory, camera, covers and hints start afresh. It relies on the current level staying set
// once its object is gone.
void GameFacade::ResetCurrLevel() {
    RemoveLevelGo();
    LoadLevel(GetCurrLevel());
    // The cube ad may be up from the result screen, which shows it only outside test mode.
    if (!IsTest) HideCubeAd();
}

void GameFacade::QuitLevelToHome() {
    // Judged by the level object and not by GetCurrLevel, because quitting does not clear the
    // current level.
    const bool inLevel = mLevelSystem && mLevelSystem->CurrLevel_Go;
    UIManager& ui = UIManager::Instance();
    if (inLevel) {
        ShowZzScence();  // an item still in the hand goes back before its slot is emptied
        RemoveLevelGo();
        engine::MusicManager::Current().StopSound();
        if (ItemInventoryTab* inventory = ItemInventoryTab::Instance()) inventory->RemoveAllItem();
        // The covers were raised only to put the held item back; left up, they would block input
        // on the home screen.
        HideZzScence();
        if (!IsTest) HideBannerAds();
    }
    // Done in both cases: with no level object present, emptying the stack and pushing the home
    // panel again is what closes the menu.
    ui.PopAllPanel();
    ui.PushPanel(UIPanelType::Home_Panel);
}

namespace {

// The slot of the stack last selected, while that stack still exists.
Slot* CurrentSlot() {
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    UIItem* stack = inventory ? inventory->CurrSlotUiItem.get() : nullptr;
    // A slot is the parent object of the stack it holds, so the search goes one step up; a missing
    // link along the way gives null.
    engine::GameObject* parent = stack ? stack->gameObject()->parent() : nullptr;
    return parent ? parent->GetComponent<Slot>() : nullptr;
}

}  // namespace

void GameFacade::ShowZzScence() {
    if (ZZ) ZZ->SetActive(true);
    if (UiZZ) UiZZ->SetActive(true);
    // An item held in the hand goes back: a drag still going on keeps it at rest until released.
    InventoryManager* manager = InventoryManager::Instance();
    if (manager && manager->IsPickedItem()) {
        if (Slot* slot = CurrentSlot()) {
            // The flag is set before DragStep is called, so that this very step already sees the
            // drag as ended.
            slot->IsEndDrag = true;
            slot->DragStep();
        }
        // Runs even when no slot was found, so the hand is cleared in that case too.
        manager->HidePickItemInfo(false);
    }
}

void GameFacade::HideZzScence() {
    // Takes back the flag ShowZzScence set, so the slot can be dragged from again.
    if (Slot* slot = CurrentSlot()) slot->IsEndDrag = false;
    if (ZZ) ZZ->SetActive(false);
    if (UiZZ) UiZZ->SetActive(false);
}

// Leaves the covers up; whoever calls this has to see to HideZzScence later. All other panels, a
// result or menu included, are gone from the stack afterwards.
void GameFacade::ShowZzScence_JSAni() {
    ShowZzScence();
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
    ui.PushPanel(UIPanelType::AD_Panel);
    ui.PushPanel(UIPanelType::Top_Panel);
    ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
}

void GameFacade::StoreItem(const std::string& id) {
    const std::optional<int> itemId = ParseWhole<int>(id);
    if (!itemId) {
        engine::Debug::LogError(
            engine::Str("GameFacade.StoreItem: \"", id, "\" is not an item id; nothing stored"));
        return;
    }
    // Played before the item is stored, so it is heard even when the inventory then refuses the
    // item; an id that does not parse has already returned in silence.
    PlayClip(*this, "Audios/Get");
    if (ItemInventoryTab* inventory = ItemInventoryTab::Instance()) {
        inventory->StoreItem(*itemId);  // an unknown id or no room is logged there
    } else {
        engine::Debug::LogError(
            engine::Str("GameFacade.StoreItem: item ", *itemId, " not stored: the scene has no inventory"));
    }
}

void GameFacade::UpdateCardInfo(const std::string& id) {
    const std::optional<int> cardId = ParseWhole<int>(id);
    if (!cardId) {
        engine::Debug::LogError(
            engine::Str("GameFacade.UpdateCardInfo: \"", id, "\" is not a card id; nothing unlocked"));
        return;
    }
    if (!mAchievementSystem) {
        engine::Debug::LogError(engine::Str("GameFacade.UpdateCardInfo: card ", *cardId,
                                            " not unlocked: the achievement system is not made yet"));
        return;
    }
    mAchievementSystem->UpdateCardInfo(*cardId);
}

// For example "speed-2.5-f" sets the float variable "speed" to 2.5, while "speed-2.5-i" is logged
// and changes nothing, as 2.5 is not whole. Parts after the third are ignored.
void GameFacade::SetDataFCVar(const std::string& s) {
    const std::vector<std::string> parts = Split(s, '-');
    // Checked before anything is read, since parts[1] and parts[2] exist only from three parts on.
    if (parts.size() < 3) {
        engine::Debug::LogError("传入的字符，解析后总长度小于3");
        return;
    }
    if (!DataFlowchart) {
        engine::Debug::LogError(
            engine::Str("GameFacade.SetDataFCVar(\"", s, "\"): no data flowchart is set"));
        return;
    }
    const std::string& name = parts[0];
    const std::string& value = parts[1];
    const std::string& type = parts[2];
    auto notANumber = [&](const char* kind) {
        engine::Debug::LogError(engine::Str("GameFacade.SetDataFCVar(\"", s, "\"): \"", value, "\" is not ",
                                            kind, "; ", name, " is left as it was"));
    };
    if (type == "f") {
        if (const std::optional<float> number = ParseWhole<float>(value)) {
            DataFlowchart->SetFloatVariable(name, *number);
        } else {
            notANumber("a number");
        }
    } else if (type == "i") {
        // Stored into a float variable: flowcharts keep these values as floats.
        if (const std::optional<int> number = ParseWhole<int>(value)) {
            DataFlowchart->SetFloatVariable(name, static_cast<float>(*number));
        } else {
            notANumber("a whole number");
        }
    } else if (type == "b") {
        // Only the exact texts "0" and "1" are taken; words such as "true" do not set the
        // variable.
        if (value == "0") {
            DataFlowchart->SetBooleanVariable(name, false);
        } else if (value == "1") {
            DataFlowchart->SetBooleanVariable(name, true);
        }
    }
}

void GameFacade::ChangeBGAC(const std::string& path) {
    if (!BgAC) {
        engine::Debug::LogError(
            engine::Str("GameFacade.ChangeBGAC(\"", path, "\"): no background-music source is set"));
        return;
    }
    // The cast gives null both for a missing resource and for one that is not an audio clip, so
    // one test covers both.
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(engine::Resources::Load("audio", path));
    if (!clip) {
        // The music playing goes on rather than falling silent over a missing clip.
        engine::Debug::LogError(
            engine::Str("GameFacade.ChangeBGAC: no audio clip \"", path, "\"; the music stays"));
        return;
    }
    BgAC->set_clip(std::move(clip));
    // Play is called after the new clip is set, so it starts that clip and not the old one.
    BgAC->Play();
}

void GameFacade::UpdateLevelInfo2(const std::shared_ptr<Level>& l) {
    if (mLevelSystem) mLevelSystem->UpdateLevelInfo2(l);
}

// Null stands for a missing flowchart as well as a missing block, so BlockStartExecution logs the
// same message for both.
engine::Block* GameFacade::FindDataFCBlock(const std::string& blockName) const {
    return DataFlowchart ? DataFlowchart->FindBlock(blockName) : nullptr;
}

void GameFacade::BlockStartExecution(const std::string& blockName) {
    if (engine::Block* block = FindDataFCBlock(blockName)) {
        block->Execute();
    } else {
        engine::Debug::Log("没找到Block" + blockName);
    }
}

// None of these pass-throughs looks at IsTest; a caller that wants no ads in test mode has to
// check it first, as LoadLevel does.
void GameFacade::ShowBannerAds() {
    ZvSdk::Instance()->ShowBannerAd();
}
void GameFacade::HideBannerAds() {
    ZvSdk::Instance()->HideBannerAd();
}
void GameFacade::ShowCubeAd() {
    ZvSdk::Instance()->ShowCubeAd();
}
void GameFacade::HideCubeAd() {
    ZvSdk::Instance()->HideCubeAd();
}
void GameFacade::LoadCubeAd() {
    ZvSdk::Instance()->LoadCubeAd();
}
void GameFacade::ShowInterstitialAd() {
    ZvSdk::Instance()->ShowIntertertalAd();
}
void GameFacade::OnWatchAd_ByGetTextTipBtn() {
    ZvSdk::Instance()->OnWatchAd_ByGetTextTipBtn();
}
void GameFacade::OnWatchAd_ByGetAnswerTipBtn() {
    ZvSdk::Instance()->OnWatchAd_ByGetAnswerTipBtn();
}
void GameFacade::OnWatchAd_ByOpenTishiPanelAndTextTip() {
    ZvSdk::Instance()->OnWatchAd_ByOpenTishiPanelAndTextTip();
}
