/*
 * Carries a free drive from spawn to payout. onStart reads the game mode first, because spawning
 * and pausing branch on it, then in single player spawns the car and schedules its release.
 * onUpdate sends the pause key and the joystick button through PauseButton, the same path as the
 * on-screen button. Jumps come in through FreeDriveScoring as startJump and then endJump, whose
 * two points give the length that is paid for. Rewards go both to ScoreLevel, the total shown on
 * screen, and to the currency held by Pax_Preferences.
 */
#include "game/flow/Vel_OpenWorldManager.h"

#include <cmath>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/MenuObjects.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/common/SceneKinds.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "game/persistence/OnScreenControls.h"

LANEWAY_COMPONENT(Vel_OpenWorldManager) {
    using M = Vel_OpenWorldManager;
    t.field("pauseWindow", &M::pauseWindow);
    t.field("spawnPoint", &M::spawnPoint);
    t.field("gamePaused", &M::gamePaused);
    t.field("pauseButton", &M::pauseButton);
    t.field("cameraSwitchButton", &M::cameraSwitchButton);
    t.field("disableSpawnPoint", &M::disableSpawnPoint);
    t.field("gameMode", &M::gameMode);
    t.field("pauseText", &M::pauseText);
    t.field("restartButton", &M::restartButton);
    t.field("spawnPointMesh", &M::spawnPointMesh);
    t.field("newVehicle", &M::newVehicle);
    t.field("IsScoreJump", &M::IsScoreJump);
    t.field("StartDistanceScoreHump", &M::StartDistanceScoreHump);
    t.field("EndDistanceScoreHump", &M::EndDistanceScoreHump);
    t.field("ScoreLevel", &M::ScoreLevel);
    t.field("DistanSc", &M::DistanSc);
    t.field("TextCoin", &M::TextCoin);
    t.field("PlusShow", &M::PlusShow);
    t.field("PlusCoinAdd", &M::PlusCoinAdd);
    t.field("SoundCoin", &M::SoundCoin);
    t.operation("setScoreChalangeDistance", &M::setScoreChalangeDistance);
    t.operation("setScoreChalangeAddCoin", &M::setScoreChalangeAddCoin);
    t.operation("PlusHide", &M::PlusHide);
    t.operation("SpawnVehicles", &M::SpawnVehicles);
    t.operation("EnableUserControl", &M::EnableUserControl);
    t.operation("PauseButton", &M::PauseButton);
    t.operation("LoadGarageButton", &M::LoadGarageButton);
    t.operation("RestartButton", &M::RestartButton);
}

namespace {
void hideAll(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& o : objects) menu::hide(o);
}

// An empty name means no key is set, so the input system is not asked about it.
bool pressedThisFrame(const std::string& key) { return !key.empty() && engine::input().keyDown(key); }

// Visits the audio sources of the objects the scene enumerates, including several on one object.
template <class Visit>
void forEachAudioSource(engine::Scene& scene, Visit visit) {
    scene.forEachObject([&](engine::SceneObject& object) {
        for (engine::AudioSource* source : object.getComponents<engine::AudioSource>()) visit(*source);
    });
}
}  // namespace

// Rounds by hand, so the result does not depend on the floating-point rounding mode. A length of
// 1.25 doubles to 2.5; the whole part 2 is even, so it pays 2. A length of 1.75 doubles to 3.5; 3
// is odd, so it pays 4. A length of 10.3 gives about 20.6 and pays 21.
int Vel_OpenWorldManager::jumpReward(float length) {
    const double doubled = 2.0 * static_cast<double>(length);
    double whole = std::floor(doubled);
    const double rest = doubled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return static_cast<int>(whole);
}

void Vel_OpenWorldManager::onStart() {
    gameMode = Pax_Preferences::GetGameMode();
    if (singlePlayer()) {
        // PauseButton sets the scale to 0 and RestartButton does not put it back, so a new drive
        // sets it to 1 itself.
        engine().time().setTimeScale(1);
        // Must come before SpawnVehicles, which takes the car from currentVehicleNumber.
        if (auto vehicles = Pax_Preferences::playableVehicles()) vehicles->currentVehicleNumber = Pax_Preferences::GetVehicleNumber();
        SpawnVehicles();
        // The string has to match the operation name registered above; the same goes for
        // "PlusHide" further down.
        schedule("EnableUserControl", kReleaseDelay);
    } else {
        menu::hide(pauseText);
        menu::hide(restartButton);
    }
    hideAll(spawnPointMesh);
    // The touch controls are created only when input data exists, the controls are on and a
    // template is set.
    if (auto input = Pax_Preferences::inputData(); input && onscreen::controlsOn())
        if (auto controls = input->mobileController.get()) controls->instantiate(scene(), engine::Vector3{}, engine::Quaternion::identity());
    if (engine::SceneObject* garage = scene().find("Garage Objects")) garage->setActive(false);
}

// The string argument is not used; the car comes from currentVehicleNumber. With no vehicle list,
// a number outside it or an empty entry, no car is made and newVehicle keeps its value, but the
// spawn point objects are still hidden.
void Vel_OpenWorldManager::SpawnVehicles(const std::string&) {
    menu::hide(spawnPoint);
    auto vehicles = Pax_Preferences::playableVehicles();
    const int number = vehicles ? vehicles->currentVehicleNumber : 0;
    auto carTemplate = vehicles && number >= 0 && number < static_cast<int>(vehicles->vehicles.size())
                           ? vehicles->vehicles[static_cast<std::size_t>(number)].get()
                           : nullptr;
    if (carTemplate) {
        // Without a spawn point the car appears at the origin, unrotated.
        const engine::Transform* at = spawnPoint ? &spawnPoint->transform() : nullptr;
        const engine::Vector3 position = at ? at->position() : engine::Vector3{};
        const engine::Quaternion rotation = at ? at->rotation() : engine::Quaternion::identity();
        engine::SceneObject& car = carTemplate->instantiate(scene(), position, rotation);
        car.transform().setRotation(rotation);
        car.setName("Player");
        // The traffic, the coin zones and the views know the player's car by this tag.
        car.setTag("Player");
        newVehicle = &car;
        if (auto* body = car.getComponent<engine::Rigidbody>()) {
            // In multiplayer the body is free at once, because onStart schedules no release there.
            // Otherwise it is held in place until EnableUserControl lifts the constraints.
            if (gameMode == "MULTIPLAYER") body->removeConstraints();
            else body->constraints = engine::MovementConstraints::all();
        }
    }
    menu::hide(disableSpawnPoint);
}

// Ends the frozen start by enabling the driver's control and freeing the body. If no car was
// spawned there is nothing to release.
void Vel_OpenWorldManager::EnableUserControl() {
    if (!newVehicle) return;
    if (auto* control = newVehicle->getComponent<Vel_CarUserControl>()) control->setEnabled(true);
    if (auto* body = newVehicle->getComponent<engine::Rigidbody>()) body->removeConstraints();
}

void Vel_OpenWorldManager::onUpdate() {
    auto input = Pax_Preferences::inputData();
    // One condition covers both inputs, so pressing key and joystick button in the same frame
    // toggles the pause once and not twice.
    if (input && (pressedThisFrame(input->pauseKey) || pressedThisFrame(input->pauseJoystick))) PauseButton();
}

void Vel_OpenWorldManager::PauseButton() {
    // Outside single player the window opens and closes while time and sound run on. The flag is
    // flipped along with it so that it follows the window.
    if (!singlePlayer()) {
        menu::toggle(pauseWindow);
        gamePaused = !gamePaused;
        return;
    }
    if (!gamePaused) {
        gamePaused = true;
        engine().time().setTimeScale(0);
        pauseEverySound();
        menu::show(pauseWindow);
    } else {
        menu::hide(pauseWindow);
        gamePaused = false;
        engine().time().setTimeScale(1);
        playEveryEnabledSound();
    }
}

void Vel_OpenWorldManager::pauseEverySound() {
    forEachAudioSource(scene(), [](engine::AudioSource& source) {
        // Sources that are not playing are left alone.
        if (source.isPlaying()) source.Pause();
    });
}

void Vel_OpenWorldManager::playEveryEnabledSound() {
    forEachAudioSource(scene(), [](engine::AudioSource& source) {
        if (source.enabled()) source.Play();
    });
}

// Records the take-off point; the flag tells endJump that a jump is open.
void Vel_OpenWorldManager::startJump(const engine::Vector3& from) {
    IsScoreJump = true;
    StartDistanceScoreHump = from;
}

// A landing without a recorded take-off pays nothing.
void Vel_OpenWorldManager::endJump(const engine::Vector3& at) {
    if (!IsScoreJump) return;
    // Cleared before paying, so one take-off is paid once.
    IsScoreJump = false;
    EndDistanceScoreHump = at;
    setScoreChalangeDistance();
}

// Measures the straight line between the two points, height included. From (0, 0, 0) to (3, 0, 4)
// the length is 5 and the reward 10, which is added to the shown score and to the balance and
// appears in the pop-up until PlusHide runs.
void Vel_OpenWorldManager::setScoreChalangeDistance() {
    DistanSc = (EndDistanceScoreHump - StartDistanceScoreHump).length();
    const int reward = jumpReward(DistanSc);
    ScoreLevel += reward;
    showScore();
    menu::setText(PlusCoinAdd, std::to_string(reward));
    menu::show(PlusShow);
    schedule("PlusHide", kPlusShowSeconds);
    Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() + reward);
}

// Adds the fixed 70 to both the drive's score and the saved balance. The sound is limited to
// scenes that isFreeDriveScene accepts, while the coins are paid in any scene.
void Vel_OpenWorldManager::setScoreChalangeAddCoin() {
    ScoreLevel += kCoinValue;
    Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() + kCoinValue);
    showScore();
    if (SoundCoin && isFreeDriveScene(scene().name())) SoundCoin->Play();
}

void Vel_OpenWorldManager::showScore() { menu::setText(TextCoin, std::to_string(ScoreLevel)); }

void Vel_OpenWorldManager::PlusHide() { menu::hide(PlusShow); }

void Vel_OpenWorldManager::LoadGarageButton() {
    // Tests for multiplayer and not for single player, so a mode that is neither also leads to the
    // garage.
    if (gameMode != "MULTIPLAYER") engine().loadScene("Garage");
}

void Vel_OpenWorldManager::RestartButton() { engine().loadScene(scene().name()); }
