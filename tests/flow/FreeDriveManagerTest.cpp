/*
 * Checks the money and pause rules of a free-drive scene, then the weather and the mirror camera
 * of a play scene. Rewards go three ways at once: into the manager's ScoreLevel for this drive,
 * into the stored "Currency" balance, and onto the coin label. The tests call the manager's
 * methods or a trigger callback directly, or let the simulated car set them off, and then advance
 * time with steps() and seconds(). The weather tests store a choice first, because the component
 * under test takes its scenery from that key.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/environment/FlipUV.h"
#include "game/environment/TimeGame.h"
#include "game/flow/AddCoinChallenge.h"
#include "game/flow/Vel_LevelManager.h"
#include "game/flow/Vel_OpenWorldManager.h"
#include "tests/vehicle/VehicleFixture.h"

namespace {

// A free-drive scene in small: the manager with its coin label, and a player car when a test needs one.
class FreeDriveManagerTest : public vehicletest::VehicleFixture {
protected:
    FreeDriveManagerTest() : VehicleFixture("FreeDrive1") {
        // Starting from 1000 keeps the balance apart from the drive's own score: a reward of 24
        // must read 1024 in one and 24 in the other.
        engine::preferences().setInt("Currency", 1000);
        coins = &scene.createObject("Coins Text").addComponent<engine::Text>();
        manager = &scene.createObject("Open World Manager").addComponent<Vel_OpenWorldManager>();
        manager->TextCoin = coins;
    }
    int balance() const { return engine::preferences().getInt("Currency", 0); }

    Vel_OpenWorldManager* manager = nullptr;
    engine::Text* coins = nullptr;
};

TEST_F(FreeDriveManagerTest, JumpsPayTwiceTheirLengthWithHalvesToTheEvenNeighbour) {
    struct Case {
        float length;
        int coins;
    };
    // The length is doubled before rounding: 12.25 gives 24.5 and goes down to 24, while 12.75
    // gives 25.5 and goes up to 26. 3.1 gives 6.2, an ordinary case that rounds to 6.
    for (const Case c : {Case{12.25f, 24}, Case{12.75f, 26}, Case{0.25f, 0}, Case{0.75f, 2}, Case{10, 20}, Case{3.1f, 6}})
        EXPECT_EQ(Vel_OpenWorldManager::jumpReward(c.length), c.coins) << c.length;
}

TEST_F(FreeDriveManagerTest, ALandedJumpPaysItsLengthIntoTheDriveAndTheBalanceAndShowsThePopup) {
    auto& popup = scene.createObject("Plus");
    // Hidden beforehand, so that finding it active later proves the landing showed it.
    popup.setActive(false);
    manager->PlusShow = &popup;
    manager->PlusCoinAdd = &popup.addComponent<engine::Text>();
    steps(1);
    manager->endJump({0, 0, 5});  // no take-off recorded: nothing
    EXPECT_EQ(manager->ScoreLevel, 0);
    manager->startJump({0, 1, 0});
    // The two points differ by 12.25 along z alone, which doubles to 24.5 and pays 24.
    manager->endJump({0, 1, 12.25f});
    EXPECT_FALSE(manager->IsScoreJump);
    EXPECT_FLOAT_EQ(manager->DistanSc, 12.25f);
    EXPECT_EQ(manager->ScoreLevel, 24);
    EXPECT_EQ(balance(), 1024);
    EXPECT_EQ(coins->text, "24");
    EXPECT_EQ(manager->PlusCoinAdd->text, "24");
    EXPECT_TRUE(popup.activeSelf());
    // The popup hides itself again within this time; nothing in the test switches it off.
    seconds(1.4f);
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(FreeDriveManagerTest, TwoCoinsInOneSecondEachPaySeventy) {
    steps(1);
    manager->setScoreChalangeAddCoin();
    seconds(0.5f);
    // Half a second after the first coin the manager still pays in full. The waiting time between
    // payments belongs to the coin zone, not to this method.
    manager->setScoreChalangeAddCoin();
    EXPECT_EQ(manager->ScoreLevel, 140);
    EXPECT_EQ(balance(), 1140);
    EXPECT_EQ(coins->text, "140");
}

TEST_F(FreeDriveManagerTest, ACoinZonePaysOnceEveryFourSeconds) {
    auto& zoneObject = scene.createObject("Coin Zone");
    zoneObject.addComponent<engine::BoxCollider>().isTrigger = true;
    auto& zone = zoneObject.addComponent<AddCoinChallenge>();
    auto& player = scene.createObject("Player");
    player.setTag("Player");
    // The collider sits on an untagged child and the tag is on its parent, so the payment cannot
    // depend on the touching object carrying the tag itself.
    auto& part = scene.createObject("Car Collider", &player);
    auto& collider = part.addComponent<engine::BoxCollider>();
    steps(1);
    zone.onTriggerEnter(collider);
    seconds(2);
    // Two seconds after the first payment the zone stays silent. The third entry comes 4.1 s after
    // the first and pays another 70.
    zone.onTriggerEnter(collider);
    EXPECT_EQ(manager->ScoreLevel, 70);
    seconds(2.1f);
    zone.onTriggerEnter(collider);
    EXPECT_EQ(manager->ScoreLevel, 140);
}

TEST_F(FreeDriveManagerTest, ACarBackOnItsTyresAfterFlyingLandsTheJump) {
    ground();
    Vel_CarController& controller = car(true, {0, 4, 0});
    steps(1);
    // Only the take-off is reported by hand. The car starts at height 4 and falls, and the manager
    // has to notice the landing and pay without a call to endJump(). The exact sum depends on the
    // simulated fall, so the test asks just for more than nothing.
    manager->startJump(controller.transform().position());
    seconds(1.5f);
    EXPECT_FALSE(manager->IsScoreJump);
    EXPECT_GT(manager->ScoreLevel, 0);
    EXPECT_GT(balance(), 1000);
}

TEST_F(FreeDriveManagerTest, PausePausesEveryPlayingSoundAndResumeStartsEveryEnabledOne) {
    manager->gameMode = "SINGLE PLAYER";
    auto& window = scene.createObject("Pause Window");
    window.setActive(false);
    manager->pauseWindow = &window;
    auto& sounds = scene.createObject("Sounds");
    // The clip is made in memory and registered under the name that the sources' handles use, so
    // no sound file is needed.
    engine::resources().add<engine::AudioClip>(
        "test/free drive loop", std::make_shared<engine::AudioClip>("test/free drive loop", 8000, 1, std::vector<float>(8000, 0.1f)));
    auto add = [&](bool enabled) {
        auto& s = sounds.addComponent<engine::AudioSource>();
        s.clip = engine::Resource<engine::AudioClip>("test/free drive loop");
        s.loop = true;
        s.setEnabled(enabled);
        return &s;
    };
    engine::AudioSource* playing = add(true);
    engine::AudioSource* idle = add(true);
    engine::AudioSource* off = add(false);
    steps(1);
    // Set once more after the first step, so that PauseButton() works in this mode whatever that
    // step did to the field.
    manager->gameMode = "SINGLE PLAYER";
    playing->Play();
    steps(1);
    // The same button toggles: the first press stops time, opens the window and halts the sound,
    // and the second undoes all three.
    manager->PauseButton();
    EXPECT_TRUE(manager->gamePaused);
    EXPECT_EQ(engine.time().timeScale(), 0);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_FALSE(playing->isPlaying());
    manager->PauseButton();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_TRUE(playing->isPlaying());
    // This source was never played before the pause. Resuming starts enabled sources without
    // remembering which ones had been playing, and leaves the disabled one silent.
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_FALSE(off->isPlaying());
}

TEST_F(FreeDriveManagerTest, TheLevelManagerSwitchesTheManagerOnOnlyInSinglePlayer) {
    for (const char* mode : {"SINGLE PLAYER", "MULTIPLAYER"}) {
        engine::preferences().setString("Game Mode", mode);
        auto& target = scene.createObject("Manager Host");
        // The host starts inactive and the restart button active, so single player has to switch
        // the first on and multiplayer has to switch the second off. Neither result can come from
        // leaving things alone.
        target.setActive(false);
        auto& restart = scene.createObject("Restart");
        auto& marker = scene.createObject("Spawn Marker");
        auto& level = scene.createObject("Level Manager").addComponent<Vel_LevelManager>();
        level.openWorldManager = &target;
        level.restartButton = &restart;
        level.spawnPointMesh = {&marker};
        steps(1);
        const bool single = std::string(mode) == "SINGLE PLAYER";
        EXPECT_EQ(target.activeSelf(), single) << mode;
        EXPECT_EQ(restart.activeSelf(), single) << mode;
        EXPECT_FALSE(marker.activeSelf()) << mode;
    }
}

// The weather of a play scene, from the stored choice.
class WeatherTest : public vehicletest::VehicleFixture {
protected:
    WeatherTest() : VehicleFixture("FreeDrive2") {}
    void build() {
        auto& host = scene.createObject("Weather");
        // The host stays inactive until its slots are filled, so that the component does not start
        // work with null pointers. Switching it on at the end of build() lets it run.
        host.setActive(false);
        weather = &host.addComponent<TimeGame>();
        for (auto* slot : {&weather->Sunny, &weather->Rain, &weather->EffectRain, &weather->Snow, &weather->EffectSnow}) {
            engine::SceneObject& o = scene.createObject("Scenery", &host);
            *slot = &o;
        }
        engine::resources().add<engine::Material>("test/cloudy", std::make_shared<engine::Material>());
        weather->SkyCloudy = engine::Resource<engine::Material>("test/cloudy");
        driven = &scene.createObject("Car");
        character = &scene.createObject("PlayerCharacter", driven);
        character->transform().setLocalPosition({-1, 0, 0});
        weather->PlayerCharacter = character;
        host.setActive(true);
    }
    // The order must match the five flags in the test's cases: sunny, rain, rain effect, snow,
    // snow effect.
    std::vector<bool> shown() const {
        return {weather->Sunny->activeSelf(), weather->Rain->activeSelf(), weather->EffectRain->activeSelf(),
                weather->Snow->activeSelf(), weather->EffectSnow->activeSelf()};
    }
    TimeGame* weather = nullptr;
    engine::SceneObject* driven = nullptr;
    engine::SceneObject* character = nullptr;
};

TEST_F(WeatherTest, TheStoredChoiceSwitchesTheSceneryAndOnlyBadWeatherClouds) {
    struct Case {
        int stored;  // -1: no key
        std::vector<bool> shown;
        bool cloudy;
    };
    const std::vector<bool> untouched{true, true, true, true, true};
    // A missing key behaves like 0, the sunny choice. The unknown value 7 switches nothing, so all
    // five objects stay active as they were created.
    for (const Case& c : {Case{-1, {true, false, false, false, false}, false}, Case{0, {true, false, false, false, false}, false},
                          Case{1, {false, true, true, false, false}, true}, Case{2, {false, false, false, true, true}, true},
                          Case{7, untouched, false}}) {
        // A fresh store for each case means that -1 really has no key, since a value written by an
        // earlier case would otherwise still be there.
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        if (c.stored >= 0) engine::preferences().setInt("whater", c.stored);
        // Cleared so that a cloudy sky set by one case is not counted for the next.
        engine::renderSettings(scene) = {};
        build();
        steps(1);
        EXPECT_EQ(shown(), c.shown) << c.stored;
        EXPECT_EQ(engine::renderSettings(scene).skyMaterial.name() == "test/cloudy", c.cloudy) << c.stored;
        if (c.cloudy) {
            EXPECT_EQ(engine::renderSettings(scene).ambientEquatorColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
        }
    }
}

TEST_F(WeatherTest, RainFallsFromSeventyMetresOverThePlayerAlsoWhileTheCharacterRidesInTheCar) {
    engine::preferences().setInt("whater", 1);
    build();
    steps(1);
    // The character sits at -1 on x inside the unrotated car, so its world x is 40 - 1 = 39. The
    // rain takes x and z from there, but its height is 70 whatever the car's 12. It also has no
    // parent any more, so moving the host cannot shift it.
    driven->transform().setPosition({40, 12, -300});
    steps(1);
    const engine::Vector3 rain = weather->EffectRain->transform().position();
    EXPECT_EQ(weather->EffectRain->parent(), nullptr);
    EXPECT_FLOAT_EQ(rain.x, 39);
    EXPECT_FLOAT_EQ(rain.y, 70);
    EXPECT_FLOAT_EQ(rain.z, -300);
}

TEST_F(WeatherTest, AMirrorCameraDrawsMirrored) {
    auto& mirror = scene.createObject("Mirror");
    auto& camera = mirror.addComponent<engine::Camera>();
    mirror.addComponent<FlipUV>();
    steps(1);
    EXPECT_TRUE(camera.mirrored);
}

}  // namespace
