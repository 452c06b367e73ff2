#pragma once
// The free-drive manager: spawns the chosen car as "Player" frozen and releases it 0.25 s later,
// pauses and resumes the drive, and pays coins, coin zones and scored jumps into the balance.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/common/FreeDriveScoring.h"

class Vel_OpenWorldManager : public engine::Component, public FreeDriveScoring {
public:
    engine::Ref<engine::SceneObject> pauseWindow;
    engine::Ref<engine::SceneObject> spawnPoint;
    bool gamePaused = false;
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> cameraSwitchButton;
    engine::Ref<engine::SceneObject> disableSpawnPoint;
    std::string gameMode;
    engine::Ref<engine::SceneObject> pauseText;
    engine::Ref<engine::SceneObject> restartButton;
    std::vector<engine::Ref<engine::SceneObject>> spawnPointMesh;
    engine::Ref<engine::SceneObject> newVehicle;
    bool IsScoreJump = false;
    engine::Vector3 StartDistanceScoreHump;
    engine::Vector3 EndDistanceScoreHump;
    int ScoreLevel = 0;
    float DistanSc = 0;
    engine::Ref<engine::Text> TextCoin;
    engine::Ref<engine::SceneObject> PlusShow;
    engine::Ref<engine::Text> PlusCoinAdd;
    engine::Ref<engine::AudioSource> SoundCoin;

    static constexpr float kReleaseDelay = 0.25f;
    static constexpr float kPlusShowSeconds = 1.3f;
    static constexpr int kCoinValue = 70;

    void onStart() override;
    void onUpdate() override;

    void setScoreChalangeDistance();
    void setScoreChalangeAddCoin();
    void PlusHide();
    void SpawnVehicles(const std::string& vehicle = {});
    void EnableUserControl();
    void PauseButton();
    void LoadGarageButton();
    void RestartButton();

    // FreeDriveScoring
    bool jumpInProgress() const override { return IsScoreJump; }
    void startJump(const engine::Vector3& from) override;
    void endJump(const engine::Vector3& at) override;
    void addCoin() override { setScoreChalangeAddCoin(); }

    // The coins a jump of this length pays: twice the length, halves rounded to the even neighbour.
    static int jumpReward(float length);

private:
    bool singlePlayer() const { return gameMode == "SINGLE PLAYER"; }
    void pauseEverySound();
    void playEveryEnabledSound();
    void showScore();
};
