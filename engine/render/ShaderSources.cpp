/*
 * Holds the GLSL text that shades lit surfaces, shadow depth, sky, particles and bloom as string
 * constants. Macros placed before a body pick its variant at compile time, so both stages of the
 * lit program need the same SHADOW_MODE. Names tie the pieces together: C++ finds uniforms by
 * their string, and one stage's outputs must match the next stage's inputs. The sky and bloom
 * fragments read the vUv that kScreenVertex makes, while the lit stages pass world positions
 * between them, so lighting, fog and contact shadows are all worked out in world space.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// The normal leaves here unnormalised and the fragment stage normalises it. With a scale of 2
// along x, a normal of (1, 0, 0) is divided by 4 and multiplied by a column of length 2, giving
// 0.5 along the turned axis, as the inverse-transpose would. A scale of zero would divide by zero.
// vShadowCoord needs no divide by w, because ShadowMap::fit builds an orthographic matrix. Without
// shadows it stays zero, which sunVisibility counts as outside the map and so fully lit.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vShadowCoord;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Inverse-transpose of a rotation-and-scale matrix without an inverse: divide by the squared scales.
    mat3 m = mat3(model);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / scale2);
    vWorldPosition = world.xyz;
#if defined(SHADOW_MODE) && SHADOW_MODE != 0
    vShadowCoord = (uShadowMatrix * world).xyz;
#else
    vShadowCoord = vec3(0.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The untextured detail of 0.5 is neutral, since albedo doubles it, and its alpha of 0 means no
// window. Texture alpha from 0.25 marks a glossy pane and from 0.75 one that also glows. Shadow
// bias grows from one to three times uShadowBias as the surface turns edge-on to the sun, and
// shadows fade over the last fifth of their distance: 40 to 50 for a distance of 50. Overlapping
// contact patches take the darkest, not the sum. Fog is mixed in after the display curve, so
// uFogColor is a display colour, and the unlit path takes the root of the linear emission to
// match.
const char* const kLitFragment = R"(
// Built in variants (a software rasteriser runs both sides of a branch): UNLIT 0/1, TEXTURED 0 none,
// 1 every face, 2 walls only; SHADOW_MODE 0 none, 1 one tap, 2 filtered; CONTACT_SHADOWS 0/1.
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform float uTextureScale;
uniform sampler2D uSurfaceMap;
uniform float uWindowGlow;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uFogColor;
uniform vec3 uFogRange;
uniform float uShadowTexel;
uniform float uShadowBias;
uniform float uShadowDistance;
uniform sampler2DShadow uShadowMap;
uniform int uContactShadowCount;
uniform vec4 uContactShadowPlace[8];
uniform vec4 uContactShadowShape[8];
in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vShadowCoord;
out vec4 fragColor;

// Colours are authored as seen on screen; light adds up in linear terms (the light, sky and emission
// uniforms arrive linear) and a filmic curve brings it back, so sunlit paint rolls off, not clips.
// A gamma of 2 (a square and a square root) stands in for the screen's 2.2: it costs a software
// rasteriser far less than pow().
vec3 toLinear(vec3 c) { return c * c; }
vec3 toDisplay(vec3 c) {
    c *= 0.8;
    vec3 mapped = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    return sqrt(mapped);
}

float sunVisibility(float facing, float viewDistance) {
#if SHADOW_MODE == 0
    return 1.0;
#else
    if (facing <= 0.0) return 1.0;
    vec3 c = vShadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    c.z -= uShadowBias * (1.0 + 2.0 * (1.0 - facing));
    float lit = 0.0;
#if SHADOW_MODE == 1
    lit = texture(uShadowMap, c);
#else
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, c + vec3(float(x), float(y), 0.0) * uShadowTexel);
    lit /= 9.0;
#endif
    float fade = clamp((viewDistance - uShadowDistance * 0.8) / (uShadowDistance * 0.2), 0.0, 1.0);
    return mix(lit, 1.0, fade);
#endif
}

// Soft dark patches on the ground under cars where no shadow map is drawn: place is the footprint's
// centre (x, z), the underside's height and the reach; shape its heading (x, z) and half sizes.
float contactOcclusion(vec3 n) {
#if CONTACT_SHADOWS == 0
    return 0.0;
#else
    float occlusion = 0.0;
    if (n.y < 0.6) return 0.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= uContactShadowCount) break;
        vec4 place = uContactShadowPlace[i];
        vec4 shape = uContactShadowShape[i];
        float below = place.z - vWorldPosition.y;
        if (below < -0.25 || below > place.w) continue;
        vec2 d = vWorldPosition.xz - place.xy;
        vec2 local = vec2(dot(d, shape.xy), dot(d, vec2(-shape.y, shape.x))) / shape.zw;
        float inside = 1.0 - smoothstep(0.9, 1.5, length(local));
        occlusion = max(occlusion, inside * (1.0 - max(below, 0.0) / place.w));
    }
    return occlusion * 0.8;
#endif
}

vec3 ambient(vec3 n) {
    return n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
}

vec3 skyColour(vec3 d) {
    return d.y >= 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(d.y)) : mix(uSkyHorizon, uSkyGround, sqrt(min(-d.y * 2.5, 1.0)));
}

// The texture seen from the axis the surface faces most: ground from above, walls from the side.
vec4 surfaceDetail(vec3 n) {
#if TEXTURED == 0
    return vec4(0.5, 0.5, 0.5, 0.0);
#else
    vec3 a = abs(n);
    vec2 uv;
    if (a.y >= a.x && a.y >= a.z) {
#if TEXTURED == 2
        return vec4(0.5, 0.5, 0.5, 0.0);
#endif
        uv = vWorldPosition.xz;
    } else {
        uv = vec2(a.x >= a.z ? vWorldPosition.z : vWorldPosition.x, vWorldPosition.y);
    }
    return texture(uSurfaceMap, uv / uTextureScale);
#endif
}

void main() {
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float viewDistance = length(toCamera);
    vec3 colour;
    float alpha = uColor.a;
#if UNLIT
    colour = uColor.rgb + sqrt(uEmission);
#else
    {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 view = toCamera / max(viewDistance, 1e-4);
        vec4 detail = surfaceDetail(n);
        float pane = step(0.25, detail.a);
        float smoothness = mix(uSmoothness, 0.85, pane);
        vec3 albedo = toLinear(uColor.rgb * detail.rgb * 2.0);
        float facing = dot(n, uSunDirection);
        float shade = 1.0 - contactOcclusion(n);
        float light = max(facing, 0.0) * sunVisibility(facing, viewDistance) * shade;
        vec3 halfway = normalize(view + uSunDirection);
        float shininess = mix(8.0, 400.0, smoothness * smoothness);
        float highlight = pow(max(dot(n, halfway), 0.0), shininess) * smoothness * light * (shininess + 8.0) / 64.0;
        // A clear coat: the sky mirrored more strongly at grazing angles, over the diffuse colour.
        float gloss = smoothness * smoothness;
        float grazing = 1.0 - max(dot(n, view), 0.0);
        float grazing2 = grazing * grazing;
        float fresnel = (0.04 + 0.96 * grazing2 * grazing2 * grazing) * gloss;
        vec3 reflection = skyColour(reflect(-view, n)) * fresnel * shade;
        vec3 diffuse = albedo * (ambient(n) * shade + uSunColor * light);
        vec3 glow = vec3(1.0, 0.65, 0.27) * uWindowGlow * step(0.75, detail.a);
        vec3 linear = diffuse * (1.0 - fresnel) + reflection + uSunColor * highlight + uEmission + glow;
        colour = toDisplay(linear);
        alpha = mix(alpha, 1.0, fresnel * (1.0 - alpha));
    }
#endif
    float fog = uFogRange.z * clamp((viewDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(colour, uFogColor, fog), alpha);
}
)";

// Multiplies in the same order as kLitVertex and keeps its attribute slots, so depths drawn with
// the sun's viewProjection line up with what uShadowMatrix looks up later. A change to how
// instances are placed has to be made in both. Slot 1, the normal, is left out because depth alone
// needs none.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// The colour goes nowhere when ShadowMap's frame buffer is bound, as that has no draw buffer; the
// depth is written by the fixed pipeline.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* const kSkyFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uCloudColor;
uniform float uCloudiness;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec4 uHaze;
in vec2 vUv;
out vec4 fragColor;

float hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

float clouds(vec2 p) {
    float sum = 0.0;
    float amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * noise(p);
        p = p * 2.03 + vec2(17.1, 9.7);
        amplitude *= 0.5;
    }
    return sum / 0.9375;
}

void main() {
    vec2 screen = vUv * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(screen, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(screen, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float height = direction.y;
    vec3 colour = height >= 0.0 ? mix(uHorizon, uZenith, sqrt(height)) : mix(uHorizon, uGround, sqrt(min(-height * 2.5, 1.0)));
    float sun = max(dot(direction, uSunDirection), 0.0);
    float clearSky = 1.0 - 0.85 * uCloudiness;
    colour += uSunColor * (pow(sun, 600.0) * 3.0 + pow(sun, 10.0) * 0.2) * clearSky;
    if (uCloudiness > 0.0 && height > 0.0) {
        float density = clouds(direction.xz / (height + 0.12) * 1.6);
        float cover = smoothstep(1.0 - uCloudiness, 1.25 - uCloudiness * 0.6, density);
        vec3 cloud = uCloudColor * (0.72 + 0.28 * density) + uSunColor * pow(sun, 8.0) * 0.15;
        colour = mix(colour, cloud, cover * smoothstep(0.0, 0.12, height));
    }
    // The scene's fog thickens towards the horizon, so far geometry melts into the sky behind it.
    colour = mix(colour, uHaze.rgb, uHaze.a * (1.0 - smoothstep(0.0, 0.14, abs(height))));
    fragColor = vec4(colour, 1.0);
}
)";

// Without stretch the quad faces the camera. With it, the quad lies along the velocity and turns
// about that axis towards the camera: size 0.2, speed 10 and stretch 0.05 give a half length of
// 0.1 + 0.25 = 0.35. A particle flying straight at the camera has no usable cross product, so it
// keeps the camera's right as its width. The 0.05 minimum stops tiny particles from dividing by
// almost nothing in the floor fade.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aVelocityFloor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uStretch;
out vec2 vCorner;
out vec4 vColour;
out float vDistance;
out float vAboveFloor;
void main() {
    vec3 aVelocity = aVelocityFloor.xyz;
    vec3 centre = aCentreSize.xyz;
    float halfSize = aCentreSize.w * 0.5;
    vec3 across = uCameraRight * halfSize;
    vec3 along = uCameraUp * halfSize;
    float speed = length(aVelocity);
    if (uStretch > 0.0 && speed > 1e-4) {
        vec3 axis = aVelocity / speed;
        vec3 side = cross(axis, uCameraPosition - centre);
        across = length(side) > 1e-5 ? normalize(side) * halfSize : across;
        along = axis * (halfSize + speed * uStretch * 0.5);
    }
    vec3 world = centre + across * aCorner.x + along * aCorner.y;
    vCorner = aCorner;
    vColour = aColour;
    vDistance = length(uCameraPosition - world);
    // How far above the ground, in parts of the particle's half size: the fade where smoke meets it.
    vAboveFloor = (world.y - aVelocityFloor.w) / max(halfSize * 0.7, 0.05);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Opaque up to 0.35 of the radius, then fading to nothing at 1; pixels below the floor are
// discarded. Additive particles fade to black in fog, because adding the fog colour would brighten
// the picture, while the others blend towards it. Softness goes into alpha only, so the blending
// has to weigh the colour by source alpha.
const char* const kParticleFragment = R"(
uniform int uAdditive;
uniform vec3 uFogColor;
uniform vec3 uFogRange;
in vec2 vCorner;
in vec4 vColour;
in float vDistance;
in float vAboveFloor;
out vec4 fragColor;
void main() {
    float soft = (1.0 - smoothstep(0.35, 1.0, length(vCorner))) * clamp(vAboveFloor, 0.0, 1.0);
    if (soft <= 0.0) discard;
    float fog = uFogRange.z * clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    vec3 colour = uAdditive != 0 ? vColour.rgb * (1.0 - fog) : mix(vColour.rgb, uFogColor, fog);
    fragColor = vec4(colour, vColour.a * soft);
}
)";

// The corners are (-1, -1), (3, -1) and (-1, 3), so vUv runs from 0 to 2 and the visible part
// covers exactly 0 to 1. Draw it as three vertices with no attributes. AT_FAR_PLANE sets z equal
// to w, which lands on depth 1.0 and passes against a cleared buffer only with a less-or-equal
// test.
const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen, from the vertex number alone.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
#ifdef AT_FAR_PLANE
    gl_Position = vec4(p, 1.0, 1.0);
#else
    gl_Position = vec4(p, 0.0, 1.0);
#endif
}
)";

// Seven taps along one axis; the first pass keeps only what is near white.
const char* const kBloomBlurFragment = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
uniform int uFirst;
in vec2 vUv;
out vec4 fragColor;
vec3 tap(float offset) {
    vec3 c = texture(uSource, vUv + uStep * offset).rgb;
    if (uFirst != 0) c *= smoothstep(0.82, 1.0, max(c.r, max(c.g, c.b)));
    return c;
}
void main() {
    vec3 sum = tap(0.0) * 0.2;
    sum += (tap(-1.5) + tap(1.5)) * 0.18;
    sum += (tap(-3.5) + tap(3.5)) * 0.14;
    sum += (tap(-5.5) + tap(5.5)) * 0.08;
    fragColor = vec4(sum, 1.0);
}
)";

// Adds to the scene only if the caller has turned on additive blending; otherwise it overwrites
// it. The zero alpha then leaves the target's alpha as it was. The blur weights sum to 1, so an
// evenly white area comes out here at 1.2.
const char* const kBloomAddFragment = R"(
uniform sampler2D uSource;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb * 1.2, 0.0); }
)";

}  // namespace engine::shaders
