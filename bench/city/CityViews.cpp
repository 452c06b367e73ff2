// Writes pictures of the three generated cities into a folder, for looking at and for the start
// scene's map pictures: "<style> above.png" (oblique from high up), "<style> map.png" (straight
// down over the whole town, no fog), and street-level views at the spawn point and the landmarks.
//
//   city_views OUT_DIR [snow]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneCapture.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
struct View {
    const char* name;
    const char* near;  // object to look from; empty: the town's middle
    Vector3 offset;    // from it, in its own frame
    Vector3 euler;     // relative to its heading
};

const View kViews[] = {
    {"street", "City/SpawnPoint", {0, 1.8f, -6}, {4, 0, 0}},
    {"east side", "City/Blocks", {1150, 160, -300}, {25, -60, 0}},
    {"street back", "City/SpawnPoint", {0, 2.5f, 10}, {6, 180, 0}},
    {"ramp", "City/Jump Ramps/Ramp 1", {3, 3, -30}, {6, 0, 0}},
    {"underpass", "City/Underpass", {0, 2, -60}, {2, 0, 0}},
    {"bridge", "City/Bridges/Bridge 1", {-40, 3, -160}, {0, 10, 0}},
};

void capture(engine::Scene& scene, const std::filesystem::path& file) {
    if (engine::captureScene(scene, file)) std::printf("%s\n", file.string().c_str());
}

void views(engine::Scene& scene, engine::SceneObject& camera, const std::string& style, const std::filesystem::path& out) {
    for (const View& v : kViews) {
        engine::SceneObject* anchor = scene.findByPath(v.near);
        if (!anchor) continue;
        const Quaternion heading = Quaternion::euler(0, anchor->transform().rotation().eulerAngles().y, 0);
        camera.transform().setPositionAndRotation(anchor->transform().position() + heading * v.offset,
                                                  heading * Quaternion::euler(v.euler));
        capture(scene, out / (style + " " + v.name + ".png"));
    }
    camera.transform().setPositionAndRotation({-700, 550, -900}, Quaternion::euler(35, 38, 0));
    capture(scene, out / (style + " above.png"));
}

// Straight down from far away with a narrow view: nearly a plan, without fog.
void map(engine::Scene& scene, engine::SceneObject& camera, const std::string& style, const std::filesystem::path& out) {
    auto* lens = camera.getComponent<engine::Camera>();
    constexpr float kHeight = 4000, kHalfWidth = 1150;
    lens->fieldOfView = 2 * std::atan(kHalfWidth / kHeight) * 57.29578f;
    lens->farClip = kHeight * 4;  // the quality level shortens the draw distance
    lens->nearClip = 50;
    engine::renderSettings(scene).fog = false;
    camera.transform().setPositionAndRotation({0, kHeight, 0}, Quaternion::euler(90, 0, 0));
    capture(scene, out / (style + " map.png"));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: city_views OUT_DIR [snow]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    engine::installPreferences(nullptr);
    if (argc > 2 && std::string(argv[2]) == "snow") engine::preferences().setInt("whater", 2);
    for (const char* style : {"Downtown", "Waterfront", "Hillside"}) {
        engine::Engine engine;
        catalog.install(engine);
        if (!engine.loadSceneNow(std::string("City") + style)) return 1;
        engine.runFrame(0.02f);
        engine::SceneObject* camera = engine.scene().find("Preview Camera");
        views(engine.scene(), *camera, style, out);
        map(engine.scene(), *camera, style, out);
    }
    return 0;
}
