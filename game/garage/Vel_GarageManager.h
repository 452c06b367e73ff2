#pragma once
// The showroom of the start scene: one car on display at a time; browsing the roster and buying cars,
// five colour groups with live preview, five upgrades, race set-up and launch, the menu music and
// interface sounds, and the garage's own windows. Coins are taken from the stored balance, read
// again before every purchase test, so coins credited meanwhile by other menu components count.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/camera/CameraRotateCar.h"
#include "game/common/MenuSounds.h"
#include "game/garage/GarageSceneReference.h"

class ManagerNew;
struct PlayableVehicles;
struct PreferencesData;
struct RaceData;
struct AudioData;

class Vel_GarageManager : public engine::Component, public MenuSounds {
public:
    engine::Ref<engine::SceneObject> lobbyManager;
    GarageSceneReference uI;
    engine::Ref<engine::SceneObject> UpgradesColorBodyButton;
    std::vector<engine::Ref<engine::SceneObject>> sceneCarModel;
    engine::Ref<engine::SceneObject> audioContainer;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::AudioSource> garageAudioSource;
    bool colorChange = false;
    bool brakeColorChange = false;
    bool glassColorChange = false;
    bool rimColorChange = false;
    bool glowChange = false;
    bool upgradeChange = false;
    bool quitConfirmIsOpen = false;
    engine::Color carColor;
    int vehicleNumber = 0;
    int raceNumber = 0;
    int currency = 0;
    float carAlpha = 1;
    float cameraOffset = 0;
    float cameraOffsetDefault = 0;
    float cameraOffsetUpgrades = 0;
    float cameraShiftSpeed = 0.3f;
    engine::Vector3 velocity;
    engine::Ref<CameraRotateCar> cameraControl;
    int firstPrize = 0;
    int secondPrize = 0;
    int thirdPrize = 0;
    float levelBonusTopSpeed = 0;

    // Body and rim paint always cost this much, whatever their shown prices say.
    static constexpr int kPaintCharge = 5000;
    static constexpr int kMaxUpgradeLevel = 9;
    static constexpr int kCarWithoutWorkshop = 9;

    void onStart() override;
    void onUpdate() override;

    // Core (start-up, displays, sounds, windows).
    void GetPlayerData();
    void UpdateCurrency();
    void UpdateCar();
    void Button_Play();
    void AudioMusic();
    void PlayNextAudioTrack();
    void AudioMenuSelect();
    void AudioMenuBack();
    void playMenuSelect() override { AudioMenuSelect(); }
    void playMenuBack() override { AudioMenuBack(); }
    void Button_Settings();
    void Button_QuitGame();
    void Button_QuitConfirm();
    void Button_Garage();
    void Button_PaintShop();

    // Roster and car purchase.
    void NextCar();
    void PreviousCar();
    void Button_BuyCar();
    void AcceptPurchase();
    void DeclinePurchase();

    // Paint and colours, per group: body, glass, brake, rim, neon.
    void Button_BodyColor();
    void Button_GlassColor();
    void Button_BrakeColor();
    void Button_RimColor();
    void Button_NeonLightColor();
    void Button_BodyColorChange(int buttonNumber);
    void Button_GlassColorChange(int buttonNumber);
    void Button_BrakeColorChange(int buttonNumber);
    void Button_RimColorChange(int buttonNumber);
    void Button_NeonColorChange(int buttonNumber);
    void CarColor();
    void GlassColor();
    void BrakeColor();
    void RimColor();
    void GlowColor();
    void SelectPaint();
    void SelectGlassColor();
    void SelectBrakeColor();
    void SelectRimColor();
    void SelectGlow();
    void AcceptPurchasePaint();
    void AcceptPurchaseGlassColor();
    void AcceptPurchaseBrakeColor();
    void AcceptPurchaseRimColor();
    void AcceptPurchaseGlow();

    // Upgrades.
    void Button_Upgrades();
    void Button_TopSpeed();
    void Button_Acceleration();
    void Button_BrakePower();
    void Button_TireTraction();
    void Button_SteerSensitivity();
    void Button_AcceptUpgrade();

    // Race set-up and launch.
    void NextRace();
    void PreviousRace();
    void UnlockRaceButton();
    void AcceptPurchaseUnlockRace();
    void LapIncrease();
    void LapDecrease();
    void NumberOfRacersIncrease();
    void NumberOfRacersDecrease();
    void CalculateRewardText();
    void SelectRace();
    void LoadOpenWorldButton();
    void Reload();

private:
    enum class Paint { Body, Glass, Brake, Rim, Neon };
    struct PaintGroup;
    struct UpgradeCategory;

    // Core.
    void showPlainBalance();
    void refreshCurrency();
    void loadCar(int n);
    void showLevels();
    void colourSwatches();
    void showPrices();
    void applyNameLabelRule();
    void applySelectionRule();
    void toggleNoCoinDialog();
    void showNoCoinDialog();
    void playInterfaceSound(const char* objectName, const std::string& clipName);
    void moveCamera(float dt);
    ManagerNew* manager() const;

    // Paint.
    PaintGroup group(Paint paint);
    void toggleWindow(Paint paint);
    void pickSwatch(Paint paint, int buttonNumber);
    void preview(Paint paint);
    void startPaintPurchase(Paint paint);
    void buyPaint(Paint paint);
    void showCachedColour(Paint paint);

    // Upgrades.
    UpgradeCategory category(int index);
    void buyUpgrade(int index);

    // Race set-up.
    void wrapLaps(int step);
    void wrapRacers(int step);

    std::shared_ptr<PlayableVehicles> vehicles_;
    std::shared_ptr<PreferencesData> colours_;
    std::shared_ptr<RaceData> races_;
    std::shared_ptr<AudioData> audio_;
};
