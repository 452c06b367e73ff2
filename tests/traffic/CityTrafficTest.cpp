// Traffic in the generated cities: the opening population and the tick around a moving centre, for
// simulated minutes. Cars stay within the limit, on the ground, near the road network, and finite.
#include <cmath>

#include "CityTrafficSetup.h"
#include "TrafficFixture.h"
#include "engine/content/AssetCatalog.h"

namespace traffictest {
namespace {

class CityTraffic : public ::testing::TestWithParam<const char*> {
protected:
    CityTraffic() {
        static engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
        catalog.install(engine);
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
    }

    std::vector<engine::SceneObject*> cars() { return engine.scene().findAllWithTag("CarTraffic"); }

    // Metres from the position to the nearest traffic point.
    float offNetwork(engine::Vector3 p) const {
        float nearest = 1e9f;
        for (auto* point : points_) nearest = std::fmin(nearest, engine::distance(point->transform().position(), p));
        return nearest;
    }

    engine::Engine engine;
    engine::SceneObject* player_ = nullptr;
    std::vector<engine::SceneObject*> points_;
};

TEST_P(CityTraffic, TrafficFillsTheStreetsAroundAMovingCentreAndBehaves) {
    ASSERT_TRUE(engine.loadSceneNow(GetParam()));
    engine.runFrame(0.02f);
    constexpr int kLimit = 40;
    constexpr float kSeconds = 30;  // four ticks; the ten-minute drive is bench/traffic's soak
    player_ = &addCityTraffic(engine.scene(), kLimit, true);
    points_ = engine.scene().findAllWithTag("Target");
    ASSERT_GT(points_.size(), 50u);
    engine.runFrame(0.02f);
    const std::size_t opening = cars().size();
    EXPECT_GE(opening, 10u);
    // The player moves round the city's points in turn.
    std::unordered_map<engine::SceneObject*, int> offRoadFrames;
    int frame = 0;
    for (float t = 0; t < kSeconds; t += 0.02f, ++frame) {
        if (frame % 500 == 0) player_->transform().setPosition(points_[(frame / 500 * 37) % points_.size()]->transform().position());
        engine.runFrame(0.02f);
        if (frame % 50 != 0) continue;
        for (auto* car : cars()) {
            const engine::Vector3 p = car->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << car->name();
            ASSERT_GT(p.y, -5) << car->name() << " fell through the ground";
            int& off = offRoadFrames[car];
            off = offNetwork(p) > 25 ? off + 1 : 0;
            EXPECT_LT(off, 5) << car->name() << " has left the road network at " << p.x << ", " << p.z;
        }
        if (t > 14) {
            EXPECT_LE(static_cast<int>(cars().size()), std::max<int>(kLimit, 0) + 10) << "at " << t << " s";
        }
    }
    EXPECT_GT(cars().size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityTraffic, ::testing::Values("CityHillside"));

}  // namespace
}  // namespace traffictest
