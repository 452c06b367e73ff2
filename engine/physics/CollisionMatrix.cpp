/*
 * Answers layer queries from one table of bit masks, a row per layer. Every access goes through
 * matrix(), which builds the table at first use and again when the install count changes, dropping
 * changes made by code.
 */
#include "engine/physics/CollisionMatrix.h"

#include <array>

#include "engine/content/AssetCatalog.h"

namespace engine {
namespace {
struct Matrix {
    std::array<LayerMask, kLayerCount> rows;
    // The install of the content it was authored from; a newly installed catalog brings its own table.
    std::uint64_t install = 0;
    bool built = false;
};

bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

// Writes both rows to keep the table symmetric: layers 2 and 5 set to false clear bit 5 of row 2
// and bit 2 of row 5.
void set(Matrix& m, int a, int b, bool collide) {
    auto setBit = [collide](LayerMask& row, int layer) {
        if (collide) row.bits |= 1u << layer;
        else row.bits &= ~(1u << layer);
    };
    setBit(m.rows[static_cast<std::size_t>(a)], b);
    setBit(m.rows[static_cast<std::size_t>(b)], a);
}

void buildFromContent(Matrix& m) {
    m.rows.fill(LayerMask::all());
    m.install = assetCatalogInstalls();
    // Marked built before the catalog check, so without a catalog the all-colliding table stands.
    m.built = true;
    const AssetCatalog* content = assetCatalog();
    if (!content) return;
    for (const auto& [a, b] : content->ignoredCollisions())
        if (valid(a) && valid(b)) set(m, a, b, false);
}

Matrix& matrix() {
    static Matrix m;
    if (!m.built || m.install != assetCatalogInstalls()) buildFromContent(m);
    return m;
}
}  // namespace

bool layersCollide(int a, int b) {
    return valid(a) && valid(b) && matrix().rows[static_cast<std::size_t>(a)].contains(b);
}

void setLayersCollide(int a, int b, bool collide) {
    if (valid(a) && valid(b)) set(matrix(), a, b, collide);
}

LayerMask collisionMaskOf(int layer) {
    return valid(layer) ? matrix().rows[static_cast<std::size_t>(layer)] : LayerMask::none();
}

void resetCollisionMatrix() { buildFromContent(matrix()); }

}  // namespace engine
