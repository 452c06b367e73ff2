#pragma once
// A shared surface description, looked up by name in the resource store: every object that uses a
// material shows a change to it at once, in every scene, for the rest of the run.
// Colour properties can also be reached by the names the game code uses: "_Color", "_EmissionColor";
// the emission colour shows only while the "_EMISSION" keyword is on.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

enum class MaterialShader {
    Lit,    // sun, ambient, shadows, fog
    Unlit,  // flat colour (markers, lights seen from far away)
    Sky     // a gradient sky with optional clouds: color is the zenith
};

class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // A copy under another name (instances that must not change the shared one).
    std::shared_ptr<Material> clone(std::string name) const;

    MaterialShader shader = MaterialShader::Lit;
    Color color = Color::white();              // alpha below 1 draws the surface blended
    Color emissionColor = Color::black();
    bool emission = false;                     // the "_EMISSION" keyword
    float smoothness = 0.2f;                   // 0 matte .. 1 glossy highlight
    bool doubleSided = false;
    // A generated texture (GeneratedTextures.h) that multiplies the colour, projected in world space
    // from the axis the surface faces, repeating every textureScale metres; empty for none.
    std::string texture;
    float textureScale = 4;
    // Sky only.
    Color horizonColor{0.78f, 0.86f, 0.95f, 1};
    Color groundColor{0.42f, 0.42f, 0.40f, 1};
    Color cloudColor{1, 1, 1, 1};
    float cloudiness = 0;                      // 0 clear .. 1 overcast

    bool transparent() const { return color.a < 0.999f; }

    // Named access; an unknown property name is reported and ignored (reads give black).
    void setColor(std::string_view property, Color value);
    Color getColor(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;

private:
    Color* colorSlot(std::string_view property);
    std::string name_;
};

}  // namespace engine
