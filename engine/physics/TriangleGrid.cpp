#include "engine/physics/TriangleGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine {
namespace {
// Cells as small as a car's footprint, but no more than this many across the mesh.
constexpr btScalar kSmallestCell = 2;
constexpr btScalar kMostCellsAcross = 1024;
// Meshes of a few huge triangles get larger cells rather than a copy of each triangle in every cell.
constexpr std::uint64_t kMostCellsPerTriangle = 16;
constexpr btScalar kNever = std::numeric_limits<btScalar>::infinity();

// Narrows [t0, t1] of a segment to where one coordinate lies within [low, high]; false when empty.
bool clip(btScalar start, btScalar delta, btScalar low, btScalar high, btScalar& t0, btScalar& t1) {
    if (delta == 0) return start >= low && start <= high;
    btScalar a = (low - start) / delta, b = (high - start) / delta;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}
}  // namespace

// Keeps the nearest hit, and of hits at the same distance the one of the lowest rank.
class NearestTriangle : public btTriangleRaycastCallback {
public:
    NearestTriangle() : btTriangleRaycastCallback(btVector3(0, 0, 0), btVector3(0, 0, 0), 0) {}
    void aim(const btVector3& from, const btVector3& to, unsigned flags, btScalar closerThan) {
        m_from = from;
        m_to = to;
        m_flags = flags;
        m_hitFraction = closerThan;
        best.reset();
        bestRank = 0;
    }
    btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int index) override {
        if (!best || fraction < best->fraction || rank < bestRank) {
            best = TriangleGrid::Hit{fraction, normal, part, index};
            bestRank = rank;
        }
        // Later triangles at the very same distance are still heard, for the rule above.
        return std::nextafter(best->fraction, kNever);
    }

    std::uint32_t rank = 0;  // of the triangle being tested
    std::optional<TriangleGrid::Hit> best;
    std::uint32_t bestRank = 0;
};

TriangleGrid::~TriangleGrid() = default;

TriangleGrid::TriangleGrid(const btBvhTriangleMeshShape& shape) : rayTest_(std::make_unique<NearestTriangle>()) {
    struct Keep : btTriangleCallback {
        explicit Keep(std::vector<Triangle>& o) : out(o) {}
        void processTriangle(btVector3* corners, int part, int index) override {
            Triangle t{{corners[0], corners[1], corners[2]}, corners[0], corners[0], 0, part, index, {}, 0, {}};
            btScalar longest = 0;
            for (int k = 0; k < 3; ++k) {
                t.low.setMin(corners[k]);
                t.high.setMax(corners[k]);
                longest = std::max(longest, (corners[k] - corners[(k + 1) % 3]).length());
            }
            // Bullet accepts hits a hair outside an edge, at most about 1e-4 of the longer edges.
            t.slack = btScalar(1e-3) * (1 + longest);
            t.low -= btVector3(t.slack, t.slack, t.slack);
            t.high += btVector3(t.slack, t.slack, t.slack);
            const btVector3 across = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
            const btScalar area = across.length();
            t.normal = area > 0 ? across / area : btVector3(0, 0, 0);
            t.offset = t.normal.dot(corners[0]);
            for (int k = 0; k < 3; ++k) t.edges[k] = EdgeShadow::of(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3], t.slack);
            out.push_back(t);
        }
        std::vector<Triangle>& out;
    };
    Keep keep(triangles_);
    const btVector3 margin(1, 1, 1);
    shape.processAllTriangles(&keep, shape.getLocalAabbMin() - margin, shape.getLocalAabbMax() + margin);
    low_ = btVector3(kNever, kNever, kNever);
    high_ = -low_;
    for (const Triangle& t : triangles_) {
        low_.setMin(t.low);
        high_.setMax(t.high);
    }
    stamps_.assign(triangles_.size(), 0);
    if (triangles_.empty()) return;
    chooseCells();
    sortIntoCells();
}

int TriangleGrid::column(btScalar x) const {
    return std::clamp(static_cast<int>((x - low_.x()) / cellSize_), 0, columns_ - 1);
}

int TriangleGrid::row(btScalar z) const { return std::clamp(static_cast<int>((z - low_.z()) / cellSize_), 0, rows_ - 1); }

void TriangleGrid::chooseCells() {
    const btScalar width = high_.x() - low_.x(), depth = high_.z() - low_.z();
    cellSize_ = std::max({kSmallestCell, width / kMostCellsAcross, depth / kMostCellsAcross});
    for (;;) {
        columns_ = static_cast<int>(width / cellSize_) + 1;
        rows_ = static_cast<int>(depth / cellSize_) + 1;
        std::uint64_t entries = 0;
        for (const Triangle& t : triangles_)
            entries += static_cast<std::uint64_t>(column(t.high.x()) - column(t.low.x()) + 1) *
                       static_cast<std::uint64_t>(row(t.high.z()) - row(t.low.z()) + 1);
        if (entries <= kMostCellsPerTriangle * triangles_.size() + static_cast<std::uint64_t>(columns_) * rows_) return;
        cellSize_ *= 2;
    }
}

TriangleGrid::EdgeShadow TriangleGrid::EdgeShadow::of(const btVector3& a, const btVector3& b, const btVector3& c,
                                                      btScalar slack) {
    const btScalar nx = a.z() - b.z(), nz = b.x() - a.x();
    const btScalar inward = (c.x() - a.x()) * nx + (c.z() - a.z()) * nz;
    // Standing on its edge, seen from above it is a line: no side to test.
    if (inward == 0) return {0, 0, -kNever};
    const btScalar side = inward > 0 ? 1 : -1;
    return {side * nx, side * nz, -slack * std::sqrt(nx * nx + nz * nz)};
}

template <std::size_t N>
bool TriangleGrid::Triangle::allBeyondAnEdge(const btScalar (&x)[N], const btScalar (&z)[N]) const {
    for (int k = 0; k < 3; ++k) {
        const EdgeShadow& e = edges[k];
        btScalar deepest = -kNever;
        for (std::size_t p = 0; p < N; ++p)
            deepest = std::max(deepest, (x[p] - corners[k].x()) * e.x + (z[p] - corners[k].z()) * e.z);
        if (deepest < e.limit) return true;
    }
    return false;
}

// Rounding keeps each product and sum in order of the exact ones, so the corner that lies deepest
// along an edge's normal, chosen by the normal's signs, gives the very largest of the four values.
bool TriangleGrid::Triangle::squareBeyondAnEdge(btScalar x0, btScalar x1, btScalar z0, btScalar z1) const {
    const btScalar lowX = std::min(x0, x1), highX = std::max(x0, x1), lowZ = std::min(z0, z1), highZ = std::max(z0, z1);
    for (int k = 0; k < 3; ++k) {
        const EdgeShadow& e = edges[k];
        const btScalar x = e.x > 0 ? highX : lowX, z = e.z > 0 ? highZ : lowZ;
        if ((x - corners[k].x()) * e.x + (z - corners[k].z()) * e.z < e.limit) return true;
    }
    return false;
}

void TriangleGrid::sortIntoCells() {
    // Which cells each triangle touches, worked out once, in the tree's order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> touches;  // (cell, triangle)
    for (std::uint32_t k = 0; k < triangles_.size(); ++k) {
        const Triangle& t = triangles_[k];
        for (int r = row(t.low.z()); r <= row(t.high.z()); ++r)
            for (int c = column(t.low.x()); c <= column(t.high.x()); ++c) {
                const btScalar x = low_.x() + static_cast<btScalar>(c) * cellSize_;
                const btScalar z = low_.z() + static_cast<btScalar>(r) * cellSize_;
                // A long sliver lying across the track touches far fewer cells than its box covers.
                if (!t.squareBeyondAnEdge(x, x + cellSize_, z, z + cellSize_))
                    touches.emplace_back(static_cast<std::uint32_t>(r * columns_ + c), k);
            }
    }
    cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    for (const auto& [cell, k] : touches) ++cellStart_[cell + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellTriangles_.resize(cellStart_.back());
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    cellHeights_.assign(cellStart_.size() - 1, Heights{kNever, -kNever});
    for (const auto& [cell, k] : touches) {
        cellTriangles_[fill[cell]++] = k;
        cellHeights_[cell].low = std::min(cellHeights_[cell].low, triangles_[k].low.y());
        cellHeights_[cell].high = std::max(cellHeights_[cell].high, triangles_[k].high.y());
    }
}

void TriangleGrid::nextStamp() const {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

std::optional<TriangleGrid::Hit> TriangleGrid::nearest(const btVector3& from, const btVector3& to, btScalar closerThan,
                                                       unsigned flags) const {
    btVector3 rayLow = from, rayHigh = from;
    rayLow.setMin(to);
    rayHigh.setMax(to);
    if (triangles_.empty() || rayHigh.y() < low_.y() || rayLow.y() > high_.y()) return std::nullopt;
    const btVector3 delta = to - from;
    btScalar t0 = 0, t1 = 1;
    if (!clip(from.x(), delta.x(), low_.x(), high_.x(), t0, t1) || !clip(from.z(), delta.z(), low_.z(), high_.z(), t0, t1))
        return std::nullopt;
    nextStamp();
    NearestTriangle& nearest = *rayTest_;
    nearest.aim(from, to, flags, closerThan);
    // A triangle whose edge has the ray's whole shadow beyond it, by more than Bullet's tolerance,
    // cannot be hit: it is left out before Bullet's test.
    const btScalar shadowX[2] = {from.x(), to.x()}, shadowZ[2] = {from.z(), to.z()};
    auto visit = [&](int c, int r) {
        const std::size_t cell = static_cast<std::size_t>(r) * columns_ + c;
        if (!cellMeets(cell, rayLow.y(), rayHigh.y())) return;
        for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const std::uint32_t index = cellTriangles_[k];
            if (stamps_[index] == stamp_) continue;
            stamps_[index] = stamp_;
            const Triangle& t = triangles_[index];
            if (!TestAabbAgainstAabb2(rayLow, rayHigh, t.low, t.high) || t.allBeyondAnEdge(shadowX, shadowZ)) continue;
            btVector3 corners[3] = {t.corners[0], t.corners[1], t.corners[2]};
            nearest.rank = index;
            nearest.processTriangle(corners, t.part, t.index);
        }
    };
    // Cell by cell along the segment's shadow on the x-z plane, from where it enters the grid.
    const btVector3 entry = from + delta * t0;
    int c = column(entry.x()), r = row(entry.z());
    const int stepC = delta.x() > 0 ? 1 : -1, stepR = delta.z() > 0 ? 1 : -1;
    auto firstEdge = [this](btScalar start, btScalar d, btScalar low, int cell) {
        return d == 0 ? kNever : (low + static_cast<btScalar>(cell + (d > 0 ? 1 : 0)) * cellSize_ - start) / d;
    };
    btScalar nextC = firstEdge(from.x(), delta.x(), low_.x(), c), nextR = firstEdge(from.z(), delta.z(), low_.z(), r);
    const btScalar acrossC = delta.x() == 0 ? kNever : cellSize_ / std::fabs(delta.x());
    const btScalar acrossR = delta.z() == 0 ? kNever : cellSize_ / std::fabs(delta.z());
    for (;;) {
        visit(c, r);
        if (nextC <= nextR) {
            if (nextC > t1) break;
            c += stepC;
            if (c < 0 || c >= columns_) break;
            nextC += acrossC;
        } else {
            if (nextR > t1) break;
            r += stepR;
            if (r < 0 || r >= rows_) break;
            nextR += acrossR;
        }
    }
    return nearest.best;
}

template <class Visit>
bool TriangleGrid::anyInBox(const btVector3& low, const btVector3& high, Visit&& visit) const {
    if (triangles_.empty() || !TestAabbAgainstAabb2(low, high, low_, high_)) return false;
    for (int r = row(low.z()); r <= row(high.z()); ++r)
        for (int c = column(low.x()); c <= column(high.x()); ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * columns_ + c;
            if (!cellMeets(cell, low.y(), high.y())) continue;
            for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const std::uint32_t index = cellTriangles_[k];
                const Triangle& t = triangles_[index];
                if (TestAabbAgainstAabb2(low, high, t.low, t.high) && visit(index)) return true;
            }
        }
    return false;
}

bool TriangleGrid::sweepClearOf(const btVector3& low, const btVector3& high, const btVector3& from, const btVector3& to,
                                btScalar reach) const {
    return !anyInBox(low, high, [&](std::uint32_t index) {
        const Triangle& t = triangles_[index];
        const btScalar start = t.normal.dot(from) - t.offset, end = t.normal.dot(to) - t.offset;
        const bool clear = (start > reach && end > reach) || (start < -reach && end < -reach);
        return !clear;
    });
}

void TriangleGrid::forEachNear(const btVector3& low, const btVector3& high, btScalar reach,
                               btTriangleCallback& callback) const {
    nextStamp();
    found_.clear();
    const btVector3 centre = (low + high) * btScalar(0.5), halfSize = (high - low) * btScalar(0.5);
    // The box seen from above, grown by the reach: a triangle with the whole of it beyond one edge
    // lies farther than the reach from the box, like one whose plane does.
    const btScalar nearX[2] = {low.x() - reach, high.x() + reach}, nearZ[2] = {low.z() - reach, high.z() + reach};
    anyInBox(low, high, [&](std::uint32_t index) {
        if (stamps_[index] == stamp_) return false;
        stamps_[index] = stamp_;
        const Triangle& t = triangles_[index];
        // The box's nearest point to the plane, on whichever side it lies.
        const btScalar apart = std::fabs(t.normal.dot(centre) - t.offset) - t.normal.absolute().dot(halfSize);
        if (apart <= reach && !t.squareBeyondAnEdge(nearX[0], nearX[1], nearZ[0], nearZ[1])) found_.push_back(index);
        return false;
    });
    std::sort(found_.begin(), found_.end());
    for (std::uint32_t index : found_) {
        const Triangle& t = triangles_[index];
        btVector3 corners[3] = {t.corners[0], t.corners[1], t.corners[2]};
        callback.processTriangle(corners, t.part, t.index);
    }
}

}  // namespace engine
