/*
 * Gives materials access by property and keyword name on top of their plain fields. Colour reads
 * and writes share one name lookup, and both keyword setters share one check. Unknown names passed
 * to these are logged and change nothing.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Material> Material::clone(std::string name) const {
    // Copies every field, the name included, so the name is replaced afterwards.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = std::move(name);
    return copy;
}

// Returns the field behind a property name, or null after a warning; both callers handle the null.
Color* Material::colorSlot(std::string_view property) {
    if (property == "_Color") return &color;
    if (property == "_EmissionColor") return &emissionColor;
    if (property == "_HorizonColor") return &horizonColor;
    if (property == "_GroundColor") return &groundColor;
    if (property == "_CloudColor") return &cloudColor;
    log::warning("material \"" + name_ + "\" has no colour property \"" + std::string(property) + "\"");
    return nullptr;
}

void Material::setColor(std::string_view property, Color value) {
    if (Color* slot = colorSlot(property)) *slot = value;
}

Color Material::getColor(std::string_view property) const {
    // The cast only lets a const reader share the lookup; the slot is read, not written.
    const Color* slot = const_cast<Material*>(this)->colorSlot(property);
    return slot ? *slot : Color::black();
}

void Material::setFloat(std::string_view property, float value) {
    if (property == "_Glossiness" || property == "_Smoothness") smoothness = value;
    else if (property == "_Cloudiness") cloudiness = value;
    else log::warning("material \"" + name_ + "\" has no number property \"" + std::string(property) + "\"");
}

namespace {
bool isEmission(std::string_view keyword, const std::string& material) {
    if (keyword == "_EMISSION") return true;
    log::warning("material \"" + material + "\" has no keyword \"" + std::string(keyword) + "\"");
    return false;
}
}  // namespace

void Material::enableKeyword(std::string_view keyword) {
    if (isEmission(keyword, name_)) emission = true;
}

void Material::disableKeyword(std::string_view keyword) {
    if (isEmission(keyword, name_)) emission = false;
}

// Unlike the setters, this gives false for an unknown keyword without a warning.
bool Material::isKeywordEnabled(std::string_view keyword) const { return keyword == "_EMISSION" && emission; }

}  // namespace engine
