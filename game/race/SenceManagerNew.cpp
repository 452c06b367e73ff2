/*
 * Runs the race scene from countdown to finish. At the start it schedules the countdown texts and
 * a camera setup by operation name; after that it reacts to calls that switch the view, hold the
 * rear view, end the race or load a scene. The camera methods share three looked-up objects and
 * CameraNumber, which carries the view in use from the press of look-back to its release. GameOver
 * reads the player's place from RotbePlayer, so that must be set before the call.
 */
#include "game/race/SenceManagerNew.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "game/common/NumberText.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/RacePrize.h"

// The names onStart passes to schedule are among the operations registered here, so a rename has
// to be made in both places.
LANEWAY_COMPONENT(SenceManagerNew) {
    t.field("tedadKolDor", &SenceManagerNew::tedadKolDor);
    t.field("tedadMashiMosabqe", &SenceManagerNew::tedadMashiMosabqe);
    t.field("GetTimerText", &SenceManagerNew::GetTimerText);
    t.field("RotbePlayer", &SenceManagerNew::RotbePlayer);
    t.field("RecordOver", &SenceManagerNew::RecordOver);
    t.field("TimerOver", &SenceManagerNew::TimerOver);
    t.field("CoinOver", &SenceManagerNew::CoinOver);
    t.field("LapsOver", &SenceManagerNew::LapsOver);
    t.field("BalanceOver", &SenceManagerNew::BalanceOver);
    t.field("DialogFinishGame", &SenceManagerNew::DialogFinishGame);
    t.field("IsGameOver", &SenceManagerNew::IsGameOver);
    t.field("CameraAsli", &SenceManagerNew::CameraAsli);
    t.field("CameraSwithObj", &SenceManagerNew::CameraSwithObj);
    t.field("CameraBackObj", &SenceManagerNew::CameraBackObj);
    t.field("CameraNumber", &SenceManagerNew::CameraNumber);
    t.field("StartText", &SenceManagerNew::StartText);
    t.field("ShomarText", &SenceManagerNew::ShomarText);
    t.operation("GameOver", &SenceManagerNew::GameOver);
    t.operation("CameraBackEnable", &SenceManagerNew::CameraBackEnable);
    t.operation("CameraBackDisable", &SenceManagerNew::CameraBackDisable);
    t.operation("CameraSwith", &SenceManagerNew::CameraSwith);
    t.operation("RestartGame", &SenceManagerNew::RestartGame);
    t.operation("HomeGame", &SenceManagerNew::HomeGame);
    t.operation("Setwaypoints", &SenceManagerNew::Setwaypoints);
    t.operation("Nullwaypoints", &SenceManagerNew::Nullwaypoints);
    t.operation("ShomarForStart1", &SenceManagerNew::ShomarForStart1);
    t.operation("ShomarForStart2", &SenceManagerNew::ShomarForStart2);
    t.operation("ShomarForStart3", &SenceManagerNew::ShomarForStart3);
    t.operation("ShomarForStart4", &SenceManagerNew::ShomarForStart4);
    t.operation("ShomarForStart5", &SenceManagerNew::ShomarForStart5);
    t.operation("baeAzOneSanie", &SenceManagerNew::baeAzOneSanie);
}

namespace {
// A null object or an index past the last child gives null, so lookups can be chained without a
// test between them.
engine::SceneObject* childOf(engine::SceneObject* object, int index) {
    return object && index < object->childCount() ? object->child(index) : nullptr;
}
bool isActive(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
constexpr int kShownWaypointRaces = 5;
}  // namespace

void SenceManagerNew::onStart() {
    tedadKolDor = engine::preferences().getInt("TedadDor");
    tedadMashiMosabqe = engine::preferences().getInt("TedadCar");
    // The count shows 3 at 0.5 s, 2 at 1.5 s, 1 at 2.5 s and the start text at 3.5 s, which stands
    // for half a second before the text is switched off at 4 s.
    schedule("ShomarForStart1", 0.5f);
    schedule("baeAzOneSanie", 1.0f);
    schedule("ShomarForStart2", 1.5f);
    schedule("ShomarForStart3", 2.5f);
    schedule("ShomarForStart4", 3.5f);
    schedule("ShomarForStart5", 4.0f);
}

void SenceManagerNew::showCount(const std::string& text) {
    if (ShomarText) ShomarText->SetText(text);
}

void SenceManagerNew::ShomarForStart1() {
    if (ShomarText) ShomarText->setEnabled(true);
    showCount("3");
}
void SenceManagerNew::ShomarForStart2() { showCount("2"); }
void SenceManagerNew::ShomarForStart3() { showCount("1"); }
void SenceManagerNew::ShomarForStart4() {
    // The last text is taken from another text object; without one, the 1 stays up until the count
    // is switched off.
    if (StartText) showCount(StartText->text);
}
void SenceManagerNew::ShomarForStart5() {
    if (ShomarText) ShomarText->setEnabled(false);
}

void SenceManagerNew::lookUpCameras() {
    // The search is skipped only when both views are known, so a player car that was not there yet
    // is looked for again on the next call.
    if (CameraSwithObj && CameraAsli) return;
    CameraAsli = childOf(scene().find("Vehicle Camera Rig"), 0);
    engine::SceneObject* player = scene().findWithTag("Player");
    CameraSwithObj = childOf(player, 0);
    CameraBackObj = childOf(player, 1);
}

bool SenceManagerNew::mainCameraEnabled() const {
    auto* camera = CameraAsli ? CameraAsli->getComponent<engine::Camera>() : nullptr;
    return camera && camera->enabled();
}

void SenceManagerNew::setMainCameraEnabled(bool enabled) {
    if (auto* camera = CameraAsli ? CameraAsli->getComponent<engine::Camera>() : nullptr) camera->setEnabled(enabled);
}

void SenceManagerNew::baeAzOneSanie() {
    lookUpCameras();
    if (!CameraAsli) return;
    if (auto* second = childOf(CameraAsli.get(), 1)) second->setActive(true);
    if (auto* third = childOf(CameraAsli.get(), 2)) third->setActive(true);
}

void SenceManagerNew::CameraSwith() {
    lookUpCameras();
    if (!CameraSwithObj || !CameraAsli) return;
    // The second view's state decides both switches: if it is on, the main camera comes on and it
    // goes off, and the reverse. The main view is switched by its camera component, so its object
    // stays active.
    const bool alternative = isActive(CameraSwithObj);
    setMainCameraEnabled(alternative);
    CameraSwithObj->setActive(!alternative);
}

void SenceManagerNew::CameraBackEnable() {
    if (!CameraBackObj) lookUpCameras();
    // The view in use is noted before it is turned off. A second press without a release finds
    // both views off and leaves CameraNumber as it was, so the release still knows where to
    // return.
    if (mainCameraEnabled()) {
        CameraNumber = 1;
        setActive(CameraBackObj, true);
        setMainCameraEnabled(false);
    }
    if (isActive(CameraSwithObj)) {
        CameraNumber = 2;
        setActive(CameraBackObj, true);
        CameraSwithObj->setActive(false);
    }
}

void SenceManagerNew::CameraBackDisable() {
    if (CameraNumber == 1) {
        setMainCameraEnabled(true);
        setActive(CameraSwithObj, false);
    } else if (CameraNumber == 2) {
        setActive(CameraSwithObj, true);
        setMainCameraEnabled(false);
    }
    // The rear view goes off whatever CameraNumber holds, even 0, when no press has been noted.
    setActive(CameraBackObj, false);
}

void SenceManagerNew::GameOver() {
    // The prize is added to the saved coins below, so a second call must stop here or it would be
    // paid twice.
    if (IsGameOver) return;
    if (RecordOver) RecordOver->SetText(std::to_string(RotbePlayer));
    if (TimerOver && GetTimerText) TimerOver->SetText(GetTimerText->text);
    if (LapsOver) LapsOver->SetText(std::to_string(engine::preferences().getInt("TedadDor")));
    // Without a prize for this place, the coin text and the balance are left alone, but the dialog
    // still opens.
    if (auto prize = racePrize(RotbePlayer, engine::preferences().getInt("SateGame"))) {
        if (CoinOver) CoinOver->SetText(menu::grouped(*prize));
        Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() + *prize);
    }
    // Read after the payment: 1000 coins and a prize of 500 show as 1500.
    if (BalanceOver) BalanceOver->SetText(menu::grouped(Pax_Preferences::GetCurrency()));
    setActive(DialogFinishGame, true);
    IsGameOver = true;
}

void SenceManagerNew::RestartGame() { engine().loadScene(scene().name()); }
void SenceManagerNew::HomeGame() { engine().loadScene("StartGame"); }

void SenceManagerNew::setShowWaypoints(bool shown) {
    auto data = Pax_Preferences::raceData();
    if (!data) return;
    // The fill below writes five entries, so a shorter list is first grown to five. A list of
    // eight keeps its last three as they are.
    if (data->showWaypoints.size() < kShownWaypointRaces) data->showWaypoints.resize(kShownWaypointRaces, false);
    std::fill_n(data->showWaypoints.begin(), kShownWaypointRaces, shown);
}

void SenceManagerNew::Setwaypoints() { setShowWaypoints(true); }
void SenceManagerNew::Nullwaypoints() { setShowWaypoints(false); }
