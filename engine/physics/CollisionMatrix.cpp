#include "engine/physics/CollisionMatrix.h"

#include <array>

namespace engine {
namespace {
std::array<LayerMask, kLayerCount>& matrix() {
    static std::array<LayerMask, kLayerCount> rows = [] {
        std::array<LayerMask, kLayerCount> all;
        all.fill(LayerMask::all());
        return all;
    }();
    return rows;
}
bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

bool layersCollide(int a, int b) { return valid(a) && valid(b) && matrix()[static_cast<std::size_t>(a)].contains(b); }

void setLayersCollide(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto set = [collide](LayerMask& row, int layer) {
        if (collide) row.bits |= 1u << layer;
        else row.bits &= ~(1u << layer);
    };
    set(matrix()[static_cast<std::size_t>(a)], b);
    set(matrix()[static_cast<std::size_t>(b)], a);
}

LayerMask collisionMaskOf(int layer) { return valid(layer) ? matrix()[static_cast<std::size_t>(layer)] : LayerMask::none(); }

void resetCollisionMatrix() { matrix().fill(LayerMask::all()); }

}  // namespace engine
