#pragma once
// Paints the background of a camera with the scene's sky material: a gradient from the ground colour
// through the horizon to the zenith, a sun glow, and procedural clouds as cloudiness rises.
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // sky: a Sky material (any other shader kind is drawn with its colours all the same).
    // haze: the fog colour and how strongly it veils the horizon (0 when the scene has no fog).
    // The sky lies on the far plane: drawn after the opaque surfaces, it shades only the pixels they
    // left empty.
    void draw(const Material& sky, const Matrix4& viewProjection, Vector3 towardsSun, Vector3 sunColour, Color haze);
    // The sky of scenes that name none.
    static const Material& defaultSky();

private:
    ShaderProgram program_;
    unsigned emptyVertexArray_ = 0;
    int inverseViewProjection_, zenith_, horizon_, ground_, cloudColour_, cloudiness_, sunDirection_, sunColour_, haze_;
};

}  // namespace engine
