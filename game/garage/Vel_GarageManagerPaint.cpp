// The five colour groups: windows, swatches, live preview and purchases.
#include <array>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"

// Everything one colour group works with; components in the order red, green, blue, alpha (glass only).
struct Vel_GarageManager::PaintGroup {
    // Points at the manager's own flag, so toggleWindow changes the member itself and not a copy.
    bool* open;
    engine::Ref<engine::SceneObject>* window;
    engine::Ref<engine::SceneObject>* confirmation;
    // The fourth slot is null except for glass. A null slot means the group has no such component,
    // while a Ref that is there may still be empty, so sliderValue tests both.
    std::array<engine::Ref<engine::Slider>*, 4> sliders;
    // One list for each component, indexed by vehicleNumber. buyPaint writes the bought values
    // here and showCachedColour reads them back.
    std::array<std::vector<float>*, 4> cache;
    const std::vector<engine::Resource<engine::Material>>* material;  // none for neon
    const std::vector<engine::Color>* presets;
    int price;   // shown, and tested before a purchase starts
    int charge;  // taken by the purchase
    // Receives a name from kComponentNames with each value, so one function for each group stores
    // all of its components.
    void (*store)(const std::string& color, int vehicleNumber, float value);
};

namespace {
// The order must match the sliders and cache arrays of PaintGroup, because buyPaint uses one index
// for all three. Swapping two names would store one component under the other's name.
constexpr std::array<const char*, 4> kComponentNames{"Red", "Green", "Blue", "Alpha"};
constexpr float kNeonAlpha = 0.1f;

float sliderValue(const engine::Ref<engine::Slider>* slider) { return slider && *slider ? (*slider)->value() : 0.0f; }
}  // namespace

// Builds the bundle afresh on each call from pointers into the flags, uI and the shared data,
// while the prices are copied. vehicles_ and colours_ must be set, since both are dereferenced at
// once. Neon is handled after the switch, which leaves a return on every path.
Vel_GarageManager::PaintGroup Vel_GarageManager::group(Paint paint) {
    PlayableVehicles& v = *vehicles_;
    PreferencesData& c = *colours_;
    switch (paint) {
        case Paint::Body:
            return {&colorChange, &uI.paintWindow, &uI.paintConfirmWindow,
                    {&uI.redSlider, &uI.greenSlider, &uI.blueSlider, nullptr},
                    {&c.redValues, &c.greenValues, &c.blueValues, nullptr},
                    &v.carMaterial, &v.carBodyColorPreset, v.paintPrice, kPaintCharge, &Pax_Preferences::SetVehicleBodyColor};
        case Paint::Glass:
            return {&glassColorChange, &uI.glassColorWindow, &uI.glassColorConfirmWindow,
                    {&uI.redGlassSlider, &uI.greenGlassSlider, &uI.blueGlassSlider, &uI.alphaGlassSlider},
                    {&c.redGlassValues, &c.greenGlassValues, &c.blueGlassValues, &c.alphaGlassValues},
                    &v.glassMaterial, &v.carGlassColorPreset, v.glassColorPrice, v.glassColorPrice,
                    &Pax_Preferences::SetVehicleGlassColor};
        case Paint::Brake:
            return {&brakeColorChange, &uI.brakeColorWindow, &uI.brakeColorConfirmWindow,
                    {&uI.redBrakeSlider, &uI.greenBrakeSlider, &uI.blueBrakeSlider, nullptr},
                    {&c.redBrakeValues, &c.greenBrakeValues, &c.blueBrakeValues, nullptr},
                    &v.brakeMaterial, &v.carBrakeColorPreset, v.brakeColorPrice, v.brakeColorPrice,
                    &Pax_Preferences::SetVehicleBrakeColor};
        case Paint::Rim:
            return {&rimColorChange, &uI.rimColorWindow, &uI.rimColorConfirmWindow,
                    {&uI.redRimSlider, &uI.greenRimSlider, &uI.blueRimSlider, nullptr},
                    {&c.redRimValues, &c.greenRimValues, &c.blueRimValues, nullptr},
                    &v.rimMaterial, &v.carRimColorPreset, v.rimColorPrice, kPaintCharge, &Pax_Preferences::SetVehicleRimColor};
        case Paint::Neon:
            break;
    }
    return {&glowChange, &uI.glowWindow, &uI.glowConfirmWindow,
            {&uI.redGlowSlider, &uI.greenGlowSlider, &uI.blueGlowSlider, nullptr},
            {&c.redGlowValues, &c.greenGlowValues, &c.blueGlowValues, nullptr},
            nullptr, &v.carNeonColorPreset, v.glowPrice, v.glowPrice, &Pax_Preferences::SetVehicleNeonLightColor};
}

void Vel_GarageManager::toggleWindow(Paint paint) {
    PaintGroup g = group(paint);
    // Control is flipped, not set, on opening and on closing alike, so the two must come in pairs
    // for the camera to end up as it was.
    if (cameraControl) cameraControl->canControl = !cameraControl->canControl;
    if (*g.open) {
        *g.open = false;
        cameraOffset = cameraOffsetDefault;
        menu::hide(*g.window);
        menu::hide(*g.confirmation);
        menu::show(uI.paintShopWindow);
    } else {
        cameraOffset = cameraOffsetUpgrades;
        menu::hide(uI.paintShopWindow);
        menu::show(*g.window);
        AudioMenuSelect();
        *g.open = true;
    }
    // Both directions end here. The sliders must be reset before preview runs, since preview reads
    // them and colours the car with what they hold.
    showCachedColour(paint);
    preview(paint);
}

// The sliders go back to the colour stored for the car, so closing a window drops an unbought preview.
void Vel_GarageManager::showCachedColour(Paint paint) {
    PaintGroup g = group(paint);
    const auto n = static_cast<std::size_t>(vehicleNumber);
    for (std::size_t k = 0; k < g.sliders.size(); ++k)
        if (g.sliders[k] && *g.sliders[k] && g.cache[k]) (*g.sliders[k])->setValue((*g.cache[k])[n]);
}

// The alpha slider of the glass keeps its value: swatches set colour only.
void Vel_GarageManager::pickSwatch(Paint paint, int buttonNumber) {
    PaintGroup g = group(paint);
    // A number outside the preset list leaves the sliders alone: with 6 presets, 0 to 5 are
    // accepted.
    if (buttonNumber < 0 || buttonNumber >= static_cast<int>(g.presets->size())) return;
    const engine::Color preset = (*g.presets)[static_cast<std::size_t>(buttonNumber)];
    const std::array<float, 3> rgb{preset.r, preset.g, preset.b};
    for (std::size_t k = 0; k < rgb.size(); ++k)
        if (*g.sliders[k]) (*g.sliders[k])->setValue(rgb[k]);
}

void Vel_GarageManager::preview(Paint paint) {
    PaintGroup g = group(paint);
    // Only glass brings an alpha slider; the other groups take carAlpha as their fourth component.
    const engine::Color chosen{sliderValue(g.sliders[0]), sliderValue(g.sliders[1]), sliderValue(g.sliders[2]),
                               g.sliders[3] ? sliderValue(g.sliders[3]) : carAlpha};
    // Neon has to leave before the material lookup, because its group holds a null material
    // pointer. Its preview ends in carColor, which is rewritten with kNeonAlpha when red, green or
    // blue differs.
    if (paint == Paint::Neon) {
        if (chosen.r != carColor.r || chosen.g != carColor.g || chosen.b != carColor.b) carColor = {chosen.r, chosen.g, chosen.b, kNeonAlpha};
        return;
    }
    carColor = chosen;
    const auto n = static_cast<std::size_t>(vehicleNumber);
    // A car past the end of the list, or one whose material is null, is passed over; carColor has
    // changed by then all the same.
    if (n < g.material->size())
        if (auto material = (*g.material)[n].get()) material->color = carColor;
}

// Body and rim need no confirmation; glass, brake and neon open theirs when the balance covers it.
void Vel_GarageManager::startPaintPurchase(Paint paint) {
    PaintGroup g = group(paint);
    AudioMenuSelect();
    refreshCurrency();
    const bool direct = paint == Paint::Body || paint == Paint::Rim;
    // For glass, brake and neon the purchase goes on only when the matching AcceptPurchase method
    // calls buyPaint.
    if (!direct) {
        if (currency >= g.price) menu::show(*g.confirmation);
        return;
    }
    // This tests the shown price, and buyPaint then tests the charge. With a shown body price of
    // 3000 and a balance of 4000, the purchase passes here but stops in buyPaint, where 5000 is
    // needed.
    if (currency < g.price) {
        toggleNoCoinDialog();
        return;
    }
    buyPaint(paint);
    if (paint == Paint::Rim) showPlainBalance();
}

void Vel_GarageManager::buyPaint(Paint paint) {
    PaintGroup g = group(paint);
    const bool direct = paint == Paint::Body || paint == Paint::Rim;
    refreshCurrency();
    if (direct && currency < g.charge) {
        toggleNoCoinDialog();
        showPlainBalance();
        return;
    }
    AudioMenuSelect();
    // The new balance is worked out from the figure refreshCurrency has just read: 12000 coins
    // less a charge of 5000 stores 7000.
    Pax_Preferences::SetCurrency(currency - g.charge);
    const auto n = static_cast<std::size_t>(vehicleNumber);
    // What is bought is whatever the sliders hold now, so this loop must run before toggleWindow
    // resets them. Glass stores four components, the other groups three, as their alpha slot is
    // null.
    for (std::size_t k = 0; k < g.sliders.size(); ++k) {
        if (!g.sliders[k] || !g.cache[k]) continue;
        const float value = sliderValue(g.sliders[k]);
        g.store(kComponentNames[k], vehicleNumber, value);
        (*g.cache[k])[n] = value;
    }
    menu::hide(*g.confirmation);
    UpdateCurrency();
    // Closes the window the purchase was made from. The cache must already hold the new values,
    // because toggleWindow sets the sliders from it and previews them; with the old values the car
    // would lose the colour just paid for.
    toggleWindow(paint);
    if (direct || paint == Paint::Neon) showPlainBalance();
}

// Each of these works as a toggle: the same call opens a closed window and closes an open one.
void Vel_GarageManager::Button_BodyColor() { toggleWindow(Paint::Body); }
void Vel_GarageManager::Button_GlassColor() { toggleWindow(Paint::Glass); }
void Vel_GarageManager::Button_BrakeColor() { toggleWindow(Paint::Brake); }
void Vel_GarageManager::Button_RimColor() { toggleWindow(Paint::Rim); }
void Vel_GarageManager::Button_NeonLightColor() { toggleWindow(Paint::Neon); }
void Vel_GarageManager::Button_BodyColorChange(int k) { pickSwatch(Paint::Body, k); }
void Vel_GarageManager::Button_GlassColorChange(int k) { pickSwatch(Paint::Glass, k); }
void Vel_GarageManager::Button_BrakeColorChange(int k) { pickSwatch(Paint::Brake, k); }
void Vel_GarageManager::Button_RimColorChange(int k) { pickSwatch(Paint::Rim, k); }
void Vel_GarageManager::Button_NeonColorChange(int k) { pickSwatch(Paint::Neon, k); }
void Vel_GarageManager::CarColor() { preview(Paint::Body); }
void Vel_GarageManager::GlassColor() { preview(Paint::Glass); }
void Vel_GarageManager::BrakeColor() { preview(Paint::Brake); }
void Vel_GarageManager::RimColor() { preview(Paint::Rim); }
void Vel_GarageManager::GlowColor() { preview(Paint::Neon); }
void Vel_GarageManager::SelectPaint() { startPaintPurchase(Paint::Body); }
void Vel_GarageManager::SelectGlassColor() { startPaintPurchase(Paint::Glass); }
void Vel_GarageManager::SelectBrakeColor() { startPaintPurchase(Paint::Brake); }
void Vel_GarageManager::SelectRimColor() { startPaintPurchase(Paint::Rim); }
void Vel_GarageManager::SelectGlow() { startPaintPurchase(Paint::Neon); }
// The accept methods go straight to buyPaint, so the shown price is not tested again; body and rim
// are still held to their charge.
void Vel_GarageManager::AcceptPurchasePaint() { buyPaint(Paint::Body); }
void Vel_GarageManager::AcceptPurchaseGlassColor() { buyPaint(Paint::Glass); }
void Vel_GarageManager::AcceptPurchaseBrakeColor() { buyPaint(Paint::Brake); }
void Vel_GarageManager::AcceptPurchaseRimColor() { buyPaint(Paint::Rim); }
void Vel_GarageManager::AcceptPurchaseGlow() { buyPaint(Paint::Neon); }
