// GameFacade: the one object through which the game reaches its game-wide state: the panels, the
// level system, the data flowchart, the cover layers and the background music. It lives on the
// main scene's "UICanvas" and is found through Instance().
//
// Start-up (Start, once): preference defaults; every panel pushed and popped once in a fixed
// order so the panel stack locates each while it is still active; the home panel pushed and kept;
// the panel properties taken from the stack; the level system made and initialised.
// The level-play operations (loading, results, the data-flowchart helpers, the ad pass-throughs)
// are in GameFacadeLevelPlay.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"

namespace engine {
class AudioClip;
class AudioSource;
class Flowchart;
class Block;
template <typename T>
class TypeBuilder;
}  // namespace engine

struct Level;
class AD_Panel;
class JieSuan_Panel;
class LevelSystem;
class Level_Panel;
class Top_Panel;

class GameFacade : public engine::Behaviour {
public:
    GameFacade();
    ~GameFacade() override;

    // The live facade, or the one on the active object "UICanvas" (looked up again once the cached
    // one is gone); null (logged) when there is none.
    static GameFacade* Instance();

    void InitDataPlot();
    void InitPrefsData();

    AD_Panel* AdPanel() const { return adPanel_.get(); }
    JieSuan_Panel* jieSuanPanel() const { return jieSuanPanel_.get(); }
    Top_Panel* TopPanel() const { return topPanel_.get(); }
    Level_Panel* LevelPanel() const { return levelPanel_.get(); }
    LevelSystem* levelSystem() const { return mLevelSystem.get(); }

    // Level play (GameFacadeLevelPlay.cpp).
    void LoadLevel(const std::shared_ptr<Level>& level);
    std::shared_ptr<Level> GetCurrLevel() const;
    void LoadNextLevel();
    void ResetCurrLevel();
    void RemoveLevelGo();
    // "win" or "lose", a picture name and a picture kind ("ani" or "null"), joined by "-".
    void ShowJieSuan_PanelInfo(const std::string& res);
    void ShowZzScence();
    void HideZzScence();
    void UpdateLevelInfo2(Level& l);
    engine::Block* FindDataFCBlock(const std::string& blockName) const;
    void BlockStartExecution(const std::string& blockName);
    void SetCommonCamareMovePos();
    void SetFullCamareMovePos();
    // A one-shot through the music manager's effect channel at the data flowchart's "Volume".
    void PlaySoundEffect(const std::shared_ptr<engine::AudioClip>& clip) const;

    void ShowBannerAds();
    void HideBannerAds();
    void ShowCubeAd();
    void HideCubeAd();
    void LoadCubeAd();
    void ShowInterstitialAd();

    bool isLose = false;
    bool firstLoadLevel = true;
    int lastLevelId = 0;
    bool IsTest = false;
    engine::Ref<engine::Flowchart> DataFlowchart;
    engine::Ref<engine::GameObject> ZZ;
    engine::Ref<engine::GameObject> UiZZ;
    engine::Ref<engine::AudioSource> BgAC;

    static void Reflect(engine::TypeBuilder<GameFacade>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLevelInitData(const Level& level);

    inline static engine::Ref<GameFacade> _instance;

    engine::Ref<AD_Panel> adPanel_;
    engine::Ref<JieSuan_Panel> jieSuanPanel_;
    engine::Ref<Top_Panel> topPanel_;
    engine::Ref<Level_Panel> levelPanel_;
    std::unique_ptr<LevelSystem> mLevelSystem;
};
