// GameFacade: the one object through which the game reaches its game-wide state: the panels, the
// level and achievement systems, the data flowchart, the cover layers, the background music and
// the tap effect. It lives on the main scene's "UICanvas" and is found through Instance().
//
// Start-up (Start, once): multi-touch off; preference defaults and the saved volume; every panel pushed and
// popped once in a fixed order so the panel stack locates each while it is still active; the home panel
// pushed and kept; the panel properties taken from the stack; the level system made and initialised; the
// achievement system made, and initialised 0.2 s later by a routine; in test mode the level screen
// set instead of the home panel and the level already in the scene bound as the current one.
// The level-play operations (loading, results, the data-flowchart helpers) come in their own file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/flow/Variable.h"

namespace engine {
class AudioClip;
class AudioSource;
class Block;
class Flowchart;
template <typename T>
class TypeBuilder;
}  // namespace engine

class AD_Panel;
class Achievement_Panel;
class AchievementSystem;
class ClickAnim;
class GetItem_Panel;
class ItemInventoryTab_Panel;
class JieSuan_Panel;
class LevelSystem;
struct Level;
class Level_Panel;
class Top_Panel;

class GameFacade : public engine::Behaviour {
public:
    GameFacade();
    ~GameFacade() override;

    // The live facade, or the one on the active object "UICanvas" (looked up again once the cached
    // one is gone); null (logged) when there is none.
    static GameFacade* Instance();
    // The same without the log, for pieces that also work with no game around them (a sound
    // they can do without).
    static GameFacade* InstanceIfAny();

    void InitDataPlot();
    void InitPrefsData();

    // Level play (GameFacadeLevelPlay.cpp). Level flowcharts and scene controls call these by name.
    //
    // Enters a level: a locked one is refused (lastLevelId is still recorded); otherwise the level
    // screen set is shown, its object loaded and laid out, and it becomes the current level; the
    // first entry of a run may open the tutorial, and outside test mode the ads are asked for.
    void LoadLevel(const std::shared_ptr<Level>& level);
    std::shared_ptr<Level> GetCurrLevel() const;
    void LoadNextLevel();
    void ResetCurrLevel();
    // The menu's way home from a day being played: the day stays unfinished (nothing is saved as
    // won), the inventory is emptied as a level load empties it, the level object goes, and the
    // home screen is all that is left on the stack. From the home screen itself it only closes
    // the menu.
    void QuitLevelToHome();
    void RemoveLevelGo();
    // "win" or "lose", a picture name and a picture kind ("ani" or "null"), joined by "-".
    void ShowJieSuan_PanelInfo(const std::string& res);
    // Cover layers: the world cover ZZ and the interface cover UiZZ block input while active.
    // Showing the cover also ends the hold of an item in the hand (back to its slot).
    void ShowZzScence();
    void HideZzScence();
    // Cover on, then only the level screen set again (ad frame, top bar, inventory tab).
    void ShowZzScence_JSAni();
    void UpdateLevelInfo2(const std::shared_ptr<Level>& l);
    // The card whose id the text is, parsed whole; text that is not a number is logged and ignored.
    void UpdateCardInfo(const std::string& id);
    // The pick-up sound, then the item whose id the text is (parsed whole) into the inventory.
    void StoreItem(const std::string& id);
    // "name-value-type": type "f" stores a decimal number, "i" a whole number (into the float
    // variable name), "b" "0" or "1" into the boolean name. A value that is not a number of that
    // kind is logged and changes nothing.
    void SetDataFCVar(const std::string& s);
    // The background music becomes the clip at resource path, played from its start.
    void ChangeBGAC(const std::string& path);
    engine::Block* FindDataFCBlock(const std::string& blockName) const;
    void BlockStartExecution(const std::string& blockName);
    void SetCommonCamareMovePos();
    void SetFullCamareMovePos();
    // A one-shot through the music manager's effect channel, heard at the menu volume.
    void PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip) const;

    // The menu volume (0..1), kept in the preference "_Volume" so it lasts: every sound the game
    // plays is heard at it (the audio system's master volume), and the data flowchart's "Volume"
    // and "BGVolume" (the music's three tenths of it) show it to flowcharts. The start-up applies
    // the saved value; the menu's slider sets and saves a new one.
    float MenuVolume() const;
    void SetMenuVolume(float volume, bool save);

    // Ad pass-throughs to ZvSdk.
    void ShowBannerAds();
    void HideBannerAds();
    void ShowCubeAd();
    void HideCubeAd();
    void LoadCubeAd();
    void ShowInterstitialAd();
    // Rewarded videos for the hints (the hint mall's buttons and its opening).
    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanelAndTextTip();

    // The panels found at start (null before the start-up has run).
    AD_Panel* AdPanel() const { return adPanel_.get(); }
    JieSuan_Panel* jieSuanPanel() const { return jieSuanPanel_.get(); }
    Top_Panel* TopPanel() const { return topPanel_.get(); }
    Level_Panel* LevelPanel() const { return levelPanel_.get(); }
    GetItem_Panel* GetItemPanel() const { return getItemPanel_.get(); }
    ItemInventoryTab_Panel* ItemInventoryTabPanel() const { return itemInventoryTabPanel_.get(); }
    Achievement_Panel* AchievementPanel() const { return achievementPanel_.get(); }

    LevelSystem* levelSystem() const { return mLevelSystem.get(); }
    AchievementSystem* achievementSystem() const { return mAchievementSystem.get(); }

    // True once every step of the start-up ran (a step that failed is logged and ends it early).
    bool startedUp() const { return startedUp_; }
    // A start-up step that cannot go on: logs the fault and asks the program to exit with code 1.
    static void StopStartUp(const std::string& fault);

    bool isLose = false;
    bool firstLoadLevel = true;
    int lastLevelId = 0;
    bool IsTest = false;
    // The game-wide data flowchart: shared variables and global blocks.
    engine::Ref<engine::Flowchart> DataFlowchart;
    // The camera stops "CamareRMove", "CamareR2Move", "CamareLMove", looked up once at start-up.
    engine::VariableHandle<engine::Vec3> rMove, r2Move, lMove;
    engine::Ref<engine::GameObject> ZZ;
    engine::Ref<engine::GameObject> UiZZ;
    engine::Ref<ClickAnim> ClickAni;
    engine::Ref<engine::AudioSource> BgAC;

    static void Reflect(engine::TypeBuilder<GameFacade>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool RegisterPanels();
    bool TakePanels();
    void TestModeInit();
    // Camera, arrows and the data flowchart's screen variables for a level.
    void SetLevelInitData(const Level& level);
    // The data flowchart's part of the start-up: its "IsTest" flag and the camera stops.
    void SetDataFlowchartTestFlag(bool isTest);
    void BindCameraStops();
    engine::Routine InitSystem();

    inline static engine::Ref<GameFacade> _instance;

    engine::Ref<AD_Panel> adPanel_;
    engine::Ref<JieSuan_Panel> jieSuanPanel_;
    engine::Ref<Top_Panel> topPanel_;
    engine::Ref<Level_Panel> levelPanel_;
    engine::Ref<GetItem_Panel> getItemPanel_;
    engine::Ref<ItemInventoryTab_Panel> itemInventoryTabPanel_;
    engine::Ref<Achievement_Panel> achievementPanel_;
    std::unique_ptr<LevelSystem> mLevelSystem;
    std::unique_ptr<AchievementSystem> mAchievementSystem;
    bool startedUp_ = false;
};
