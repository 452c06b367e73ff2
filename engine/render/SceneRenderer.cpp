/*
 * Turns a scene into GL draws in three stages: beginFrame, then drawCamera per camera, then
 * endFrame. beginFrame places the drawables and works out the sun with its shadow map or, without
 * one, the contact shadows; the results stay in members that the cameras share. drawCamera fills
 * queue_ and hands it a callback that picks a shader variant and sets the material. Scene uniforms
 * are sent lazily: pass_ grows by one per camera, and a program with an older stamp gets them
 * afresh.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>

#include <epoxy/gl.h>

#include "engine/core/Scene.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

// Stands in wherever a draw item has no material; built once, on first use.
const Material& defaultMaterial() {
    static const Material material = [] {
        Material m("Default");
        m.color = {0.8f, 0.8f, 0.8f, 1};
        return m;
    }();
    return material;
}

Vector3 rgb(Color c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale}; }

// Colours are authored as they look on screen; lighting adds them up in linear terms (the shaders'
// gamma of 2).
float linear(float c) { return std::max(c, 0.0f) * std::max(c, 0.0f); }
// The scale is applied after squaring, so doubling a light's intensity doubles its linear light. A
// channel of 0.5 at scale 2 gives 0.25 * 2 = 0.5.
Vector3 linearRgb(Color c, float scale = 1) { return {linear(c.r) * scale, linear(c.g) * scale, linear(c.b) * scale}; }

// Windows light up as the daylight fails: a dim sun (dusk) or an overcast sky (rain).
float windowGlow(Vector3 sunLinear, float cloudiness) {
    // Luminance of the linear sun colour; green weighs most, as it does for the eye.
    const float daylight = 0.2126f * sunLinear.x + 0.7152f * sunLinear.y + 0.0722f * sunLinear.z;
    // No glow at a daylight of 0.75 or more, full glow at 0.25 or less, and half at 0.5.
    const float dusk = std::clamp((0.75f - daylight) / 0.5f, 0.0f, 1.0f);
    // The stronger cause wins rather than the sum. Clouds count from 0.5 upwards and reach 0.6 at
    // a cloudiness of 1.
    return std::clamp(std::max(dusk, (cloudiness - 0.5f) * 1.2f), 0.0f, 1.0f);
}

void uniform3(int location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// Fog never ends beyond the draw distance, so the far clip fades out instead of cutting off.
Vector3 fogRange(const RenderSettings& settings, float drawDistance) {
    const float end = std::min(settings.fogEnd, drawDistance);
    // Start stays at or below 60% of the end, which keeps a fade even at short draw distances:
    // settings of 60 and 700 with a draw distance of 80 give 48 and 80.
    const float start = std::min(settings.fogStart, end * 0.6f);
    return {start, end, settings.fog ? 1.0f : 0.0f};
}

struct PixelRect {
    int x, y, width, height;
};

// Rounds the edges and derives the size from them, so viewports that share an edge leave no gap
// and do not overlap. Two halves of a 1281 pixel width become 0 to 641 and 641 to 1281.
PixelRect pixels(const Rect& viewport, int width, int height) {
    const int x0 = std::clamp(static_cast<int>(viewport.x * width + 0.5f), 0, width);
    const int y0 = std::clamp(static_cast<int>(viewport.y * height + 0.5f), 0, height);
    const int x1 = std::clamp(static_cast<int>(viewport.xMax() * width + 0.5f), 0, width);
    const int y1 = std::clamp(static_cast<int>(viewport.yMax() * height + 0.5f), 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SceneRenderer::SceneRenderer()
    : depth_("depth", shaders::kDepthVertex, shaders::kDepthFragment),
      depthViewProjection_(depth_.uniform("uViewProjection")) {}

// The order matters: the shadow map queues casters from the objects just placed, and the contact
// shadows need both those objects and the decision whether there is a shadow map.
void SceneRenderer::beginFrame(Scene& scene, long frame, int targetWidth, int targetHeight) {
    frame_ = frame;
    drawCalls_ = 0;
    RenderWorld& world = renderWorld(scene);
    planner_.place(world);
    prepareLighting(world, scene, targetWidth, targetHeight);
    placeContactShadows(world, scene);
}

// Without a shadow map, cars still sit on the road: soft patches under the nearest ones.
void SceneRenderer::placeContactShadows(RenderWorld& world, Scene& scene) {
    // Contact shadows are gathered around one camera for the whole frame: the main one, or else
    // the first enabled one.
    Camera* reference = Camera::main(scene);
    if (!reference && !world.cameras.items().empty()) reference = world.cameras.items().front();
    if (lighting_.shadows || !reference) {
        // Last frame's patches must go, because the cameras draw whatever is left in this list.
        contactShadows_.clear();
        return;
    }
    // The fourth column of the pose is the camera's position in the world.
    const Matrix4 pose = reference->transform().renderLocalToWorld();
    contactShadows_.gather(scene, planner_.objects(), {pose(0, 3), pose(1, 3), pose(2, 3)});
}

void SceneRenderer::prepareLighting(RenderWorld& world, Scene& scene, int targetWidth, int targetHeight) {
    // Starting from defaults each frame leaves shadows off, so the early returns below need no
    // clean-up. Without a sun the default direction remains in use.
    lighting_ = Lighting{};
    lighting_.towardsSun = normalized(lighting_.towardsSun);
    const Light* sun = world.sun();
    if (!sun) return;
    lighting_.towardsSun = sun->towardsLight();
    lighting_.sunColour = rgb(sun->color, sun->intensity);
    lighting_.sunLinear = linearRgb(sun->color, sun->intensity);
    const QualityLevel& quality = GraphicsQuality::current();
    Camera* reference = Camera::main(scene);
    if (!reference && !world.cameras.items().empty()) reference = world.cameras.items().front();
    // The sun's colour and direction are already set here, so a scene without a shadow map is
    // still lit by it.
    if (!sun->shadows || quality.shadowMapSize <= 0 || !reference) return;

    const Rect vp = reference->viewport();
    // Shape of the reference camera's part of the target: full width and half height of 1280x720
    // give 1280 / 360, about 3.56. The lower bound of 1 prevents a division by zero.
    const float aspect = (vp.width * targetWidth) / std::max(vp.height * targetHeight, 1.0f);
    const Matrix4 pose = reference->transform().renderLocalToWorld();
    const Vector3 eye{pose(0, 3), pose(1, 3), pose(2, 3)};
    // Beyond the camera's draw distance shadows would fall on nothing visible, so the map's texels
    // are not spread that far.
    const float distance = std::min(quality.shadowDistance, reference->drawDistance());
    lighting_.shadows = true;
    lighting_.shadowDistance = distance;
    lighting_.shadowView = ShadowMap::fit(lighting_.towardsSun, eye, normalized(pose.multiplyVector(Vector3::forward())),
                                          reference->fieldOfView, aspect, distance, quality.shadowMapSize);
    shadowMap_.ensure(quality.shadowMapSize);
    const ShadowReceivers receivers{Frustum(reference->projectionMatrix(aspect) * reference->viewMatrix()),
                                    lighting_.towardsSun, distance};
    renderShadowMap(Frustum(lighting_.shadowView.viewProjection), eye, receivers);
}

// Needs lighting_.shadowView and the map's storage, both set up by prepareLighting just before the
// call.
void SceneRenderer::renderShadowMap(const Frustum& sunView, Vector3 eye, const ShadowReceivers& receivers) {
    planner_.queueShadowCasters(sunView, eye, queue_, lighting_.shadowView.texelWorld, &receivers);
    shadowMap_.beginDrawing();
    depth_.use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, lighting_.shadowView.viewProjection.m);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle write depth, so open or single-sided meshes cast a shadow whichever
    // way they face the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on slopes, so that lit surfaces do not
    // shadow themselves in stripes.
    glPolygonOffset(1.5f, 3.0f);
    // Depth is drawn with one program for the whole queue, so the material callback has nothing to
    // do.
    queue_.submit(meshes_, frame_, [](const Material*, int) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawCalls_ += queue_.drawCalls();
}

// The program that u belongs to must be current, since glUniform calls write to the current
// program. view_ must already describe the camera being drawn.
void SceneRenderer::setSceneUniforms(const LitUniforms& u) {
    const RenderSettings& settings = *view_.settings;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, view_.viewProjection.m);
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, lighting_.shadowView.textureMatrix.m);
    uniform3(u.cameraPosition, view_.eye);
    uniform3(u.sunDirection, lighting_.towardsSun);
    uniform3(u.sunColour, lighting_.sunLinear);
    uniform3(u.ambientSky, linearRgb(settings.ambientSkyColor));
    uniform3(u.ambientEquator, linearRgb(settings.ambientEquatorColor));
    uniform3(u.ambientGround, linearRgb(settings.ambientGroundColor));
    const Material* skyMaterial = settings.skyMaterial.operator->();
    const Material& sky = skyMaterial ? *skyMaterial : SkyPass::defaultSky();
    uniform3(u.skyZenith, linearRgb(sky.color));
    uniform3(u.skyHorizon, linearRgb(sky.horizonColor));
    uniform3(u.skyGround, linearRgb(sky.groundColor));
    glUniform1f(u.windowGlow, windowGlow(lighting_.sunLinear, sky.cloudiness));
    setContactShadowUniforms(u);
    // Texture unit 1 holds the material's texture and unit 0 the shadow map; applyMaterial binds
    // to the same unit 1.
    glUniform1i(u.surfaceMap, 1);
    uniform3(u.fogColour, rgb(settings.fogColor));
    uniform3(u.fogRange, view_.fog);
    glUniform1f(u.shadowTexel, lighting_.shadowView.texel);
    glUniform1f(u.shadowBias, lighting_.shadowView.depthBias);
    glUniform1f(u.shadowDistance, lighting_.shadowDistance);
    glUniform1i(u.shadowMap, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, lighting_.shadows ? shadowMap_.texture() : 0);
}

void SceneRenderer::setContactShadowUniforms(const LitUniforms& u) {
    const auto& shadows = contactShadows_.shadows();
    // Two groups of four floats per shadow: the third shadow fills floats 8 to 11 of both arrays.
    // The list must not exceed kMost entries, or the copies would run past the end.
    std::array<float, 4 * ContactShadows::kMost> place{}, shape{};
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        const ContactShadow& c = shadows[i];
        const float p[] = {c.centreX, c.centreZ, c.undersideY, c.reach}, q[] = {c.headingX, c.headingZ, c.halfLength, c.halfWidth};
        std::copy(p, p + 4, place.begin() + static_cast<long>(i) * 4);
        std::copy(q, q + 4, shape.begin() + static_cast<long>(i) * 4);
    }
    // The arrays are sent at full length with zeros behind the used part, so the count tells which
    // entries are real.
    glUniform1i(u.contactShadowCount, static_cast<int>(shadows.size()));
    glUniform4fv(u.contactShadowPlace, ContactShadows::kMost, place.data());
    glUniform4fv(u.contactShadowShape, ContactShadows::kMost, shape.data());
}

// The variant for this material in this pass is made current, its scene uniforms set once a pass.
const LitUniforms& SceneRenderer::useProgramFor(const Material& m, const TextureCache::Entry& texture, bool contactShaded) {
    LitVariant variant;
    variant.unlit = m.shader != MaterialShader::Lit;
    // 0 is plain colour, 1 a texture on the whole surface, 2 a texture for walls only.
    variant.textured = texture.texture ? (texture.wallsOnly ? 2 : 1) : 0;
    // 0 is no shadow map, 1 hard and 2 soft shadows.
    variant.shadowMode = lighting_.shadows ? (GraphicsQuality::current().softShadows ? 2 : 1) : 0;
    variant.contactShadows = contactShaded;
    LitProgram& program = lit_.get(variant);
    if (&program != current_) {
        program.program.use();
        current_ = &program;
    }
    // Uniform values stay with their program, so switching from variant A to B and back to A in
    // one pass sets them twice, not three times. The program was made current above, as
    // setSceneUniforms requires.
    if (program.pass != pass_) {
        setSceneUniforms(program.uniforms);
        program.pass = pass_;
    }
    return program.uniforms;
}

void SceneRenderer::applyMaterial(const Material* material, bool contactShaded) {
    const Material& m = material ? *material : defaultMaterial();
    const TextureCache::Entry texture =
        m.texture.empty() ? TextureCache::Entry{} : textures_.get(m.texture, GraphicsQuality::current().textureAnisotropy);
    // Comes before the material's uniforms, which would otherwise land in the previous program.
    const LitUniforms& u = useProgramFor(m, texture, contactShaded);
    glUniform4f(u.colour, m.color.r, m.color.g, m.color.b, m.color.a);
    uniform3(u.emission, m.emission ? linearRgb(m.emissionColor) : Vector3::zero());
    glUniform1f(u.textureScale, m.textureScale);
    if (texture.texture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        // Back to unit 0, the unit that setSceneUniforms also leaves active.
        glActiveTexture(GL_TEXTURE0);
    }
    glUniform1f(u.smoothness, std::clamp(m.smoothness, 0.0f, 1.0f));
    // Set both ways, because the state left by the previous material would otherwise carry over.
    if (m.doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

// Only surfaces near a car pay for the contact shadows' loop in every pixel.
bool SceneRenderer::underContactShadows(const DrawItem* first, std::size_t count) const {
    if (contactShadows_.shadows().empty()) return false;
    // The answer holds for the whole run of items: one object within reach is enough to shade them
    // all with contact shadows.
    for (std::size_t k = 0; k < count; ++k)
        if (contactShadows_.reaches(planner_.objects()[first[k].object].bounds)) return true;
    return false;
}

void SceneRenderer::drawCamera(Scene& scene, Camera& camera, int targetWidth, int targetHeight) {
    const PixelRect area = pixels(camera.viewport(), targetWidth, targetHeight);
    // Also keeps the aspect ratio below from dividing by a zero height.
    if (area.width <= 0 || area.height <= 0) return;
    RenderWorld& world = renderWorld(scene);
    const RenderSettings& settings = world.settings;
    const Matrix4 view = camera.viewMatrix();
    const Matrix4 projection = camera.projectionMatrix(static_cast<float>(area.width) / area.height);
    const Matrix4 viewProjection = projection * view;
    const Matrix4 pose = camera.transform().renderLocalToWorld();
    const Vector3 eye{pose(0, 3), pose(1, 3), pose(2, 3)};

    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    // glClear ignores the viewport but obeys the scissor, so without it this camera would wipe the
    // pictures of others on the same target.
    glEnable(GL_SCISSOR_TEST);
    // Depth is not cleared while depth writes are off, so they are switched on before the clear.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
    case CameraClear::Sky:
    case CameraClear::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
    }
    // Mirrored views turn every triangle's winding round; flip what counts as the front to match.
    glFrontFace(camera.mirrored ? GL_CW : GL_CCW);

    const Vector3 fog = fogRange(settings, camera.drawDistance());
    planner_.queueCamera(camera, Frustum(viewProjection), eye, queue_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    view_ = {&settings, viewProjection, eye, fog};
    // A new pass number makes each lit program fetch this camera's uniforms at its first use.
    ++pass_;
    // Other programs, such as the shadow map's, may have been made current since, so the next
    // material must bind its own again.
    current_ = nullptr;
    // The shading callback yields 1 or 0 for a run of items, and apply turns that number back into
    // the contact shadow flag.
    const auto apply = [this](const Material* m, int shading) { applyMaterial(m, shading != 0); };
    const auto shading = [this](const DrawItem* first, std::size_t count) { return underContactShadows(first, count) ? 1 : 0; };
    queue_.submitOpaque(meshes_, frame_, apply, shading);
    // The sky after the opaque surfaces, so it shades only the pixels they leave empty.
    if (camera.clear == CameraClear::Sky) {
        const Material* sky = settings.skyMaterial.operator->();
        // The alpha carries the strength of the haze: 0.85 with fog, 0 without.
        const Color haze{settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, settings.fog ? 0.85f : 0.0f};
        sky_.draw(sky ? *sky : SkyPass::defaultSky(), viewProjection, lighting_.towardsSun, lighting_.sunColour, haze);
        // The sky pass draws with its own program, so the remembered one no longer holds.
        current_ = nullptr;
    }
    // Blended surfaces mix with what is behind them, so the sky has to be in place first.
    queue_.submitBlended(meshes_, frame_, apply, shading);
    drawCalls_ += queue_.drawCalls();

    const Vector3 right = normalized(pose.multiplyVector(Vector3::right())), up = normalized(pose.multiplyVector(Vector3::up()));
    particles_.draw(world.particleSystems.items(), {viewProjection, eye, right, up, settings.fogColor, fog});
    // Undoes the mirroring and the scissor, so later drawing is neither inverted nor cut to this
    // camera's area.
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
}

// Call after the last camera: the submits passed the same frame number to meshes_, which is now
// told which frame has ended.
void SceneRenderer::endFrame() { meshes_.collect(frame_); }

}  // namespace engine
