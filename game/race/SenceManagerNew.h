#pragma once
// The race scene's own flow: the three-two-one countdown texts, the race cameras and look-back,
// the finish dialog with the prize in coins and the balance after it, restart and home, and the
// waypoint-marker option.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/common/LookBackControl.h"

class SenceManagerNew : public engine::Component, public LookBackControl {
public:
    int tedadKolDor = 0;
    int tedadMashiMosabqe = 0;
    engine::Ref<engine::Text> GetTimerText;
    int RotbePlayer = 0;
    engine::Ref<engine::Text> RecordOver;
    engine::Ref<engine::Text> TimerOver;
    engine::Ref<engine::Text> CoinOver;
    engine::Ref<engine::Text> LapsOver;
    engine::Ref<engine::Text> BalanceOver;  // the coins the player has once the prize is paid
    engine::Ref<engine::SceneObject> DialogFinishGame;
    bool IsGameOver = false;
    engine::Ref<engine::SceneObject> CameraAsli;
    engine::Ref<engine::SceneObject> CameraSwithObj;
    engine::Ref<engine::SceneObject> CameraBackObj;
    int CameraNumber = 0;
    engine::Ref<engine::Text> StartText;
    engine::Ref<engine::Text> ShomarText;

    void GameOver();
    void CameraBackEnable();
    void CameraBackDisable();
    void CameraSwith();
    void RestartGame();
    void HomeGame();
    void Setwaypoints();
    void Nullwaypoints();
    void ShomarForStart1();
    void ShomarForStart2();
    void ShomarForStart3();
    void ShomarForStart4();
    void ShomarForStart5();
    void baeAzOneSanie();

    void onStart() override;
    // The look-back button holds the rear view.
    void lookBackPressed() override { CameraBackEnable(); }
    void lookBackReleased() override { CameraBackDisable(); }

private:
    void lookUpCameras();
    void setMainCameraEnabled(bool enabled);
    bool mainCameraEnabled() const;
    void setShowWaypoints(bool shown);
    void showCount(const std::string& text);
};
