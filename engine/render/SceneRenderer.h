#pragma once
// Draws a scene's cameras with one GL context's resources: places every drawable once per frame,
// renders the sun's shadow map around the main view, then per camera the sky, the batched meshes,
// the skid-mark decals, the blended surfaces and the particles.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ContactShadows.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/LitPrograms.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SkyPass.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SceneRenderer {
public:
    // Compiles the programs; throws std::runtime_error when the context cannot run them.
    SceneRenderer();

    // Places the frame's drawables and renders the shadow map (targetWidth x targetHeight: the frame).
    void beginFrame(Scene& scene, long frame, int targetWidth, int targetHeight);
    void drawCamera(Scene& scene, Camera& camera, int targetWidth, int targetHeight);
    void endFrame();

    // Statistics of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t objectCount() const { return planner_.objects().size(); }

private:
    struct Lighting {
        Vector3 towardsSun{0.3f, 0.8f, 0.5f};
        Vector3 sunColour;        // as authored, for the sky
        Vector3 sunLinear;        // for lighting
        float windowGlow = 0;     // how brightly lit windows shine: dusk, overcast and rain
        bool shadows = false;
        ShadowView shadowView;
        float shadowDistance = 0;
    };
    // What the lit programs of the camera being drawn share.
    struct PassView {
        const RenderSettings* settings = nullptr;
        Matrix4 viewProjection;
        Vector3 eye, fog;
    };

    void prepareLighting(RenderWorld& world, Scene& scene, int targetWidth, int targetHeight);
    void renderShadowMap(const Frustum& sunView, Vector3 eye, const ShadowReceivers& receivers);
    void placeContactShadows(RenderWorld& world, Scene& scene);
    void setContactShadowUniforms(const LitUniforms& u);
    void setSceneUniforms(const LitUniforms& u);
    const LitUniforms& useProgramFor(const Material& m, const TextureCache::Entry& texture, bool contactShaded);
    void applyMaterial(const Material* material, bool contactShaded);
    bool underContactShadows(const DrawItem* first, std::size_t count) const;

    LitPrograms lit_;
    LitProgram* current_ = nullptr;
    long pass_ = 0;
    PassView view_;
    ShaderProgram depth_;
    int depthViewProjection_;
    SkyPass sky_;
    ParticlePass particles_;
    GpuMeshCache meshes_;
    ShadowMap shadowMap_;
    TextureCache textures_;
    ContactShadows contactShadows_;
    DrawQueue queue_;
    FramePlanner planner_;
    Lighting lighting_;
    long frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
