#pragma once
// Many rays against a big static triangle mesh (the track under every wheel and beside every
// obstacle sensor): the mesh's triangles are sorted once into square cells across its own x-z
// plane, and a ray tests only the triangles of the cells it crosses, with Bullet's own triangle
// test. Of triangles hit at the same distance the one Bullet's tree lists first wins, so the
// nearest hit is the one Bullet's ray walk through the tree finds.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <LinearMath/btVector3.h>

class btBvhTriangleMeshShape;
class btTriangleCallback;

namespace engine {

class NearestTriangle;

class TriangleGrid {
public:
    explicit TriangleGrid(const btBvhTriangleMeshShape& shape);
    ~TriangleGrid();

    struct Hit {
        btScalar fraction;
        btVector3 normal;  // in mesh space
        int part;
        int index;
    };
    // The nearest hit on the segment from `from` to `to` (mesh space) nearer than the fraction
    // `closerThan`; `flags` as btTriangleRaycastCallback takes them.
    std::optional<Hit> nearest(const btVector3& from, const btVector3& to, btScalar closerThan, unsigned flags) const;

    // Whether a sphere of radius `reach` swept from `from` to `to` stays clear of every triangle whose
    // box meets the box from `low` to `high` (mesh space): each such plane has the whole sweep on one
    // side of it, farther than the reach.
    bool sweepClearOf(const btVector3& low, const btVector3& high, const btVector3& from, const btVector3& to,
                      btScalar reach) const;
    // Hands `callback` each triangle whose box meets the box from `low` to `high` (mesh space), in
    // the tree's order, leaving out those whose plane, or one of whose edges seen from above, the box
    // lies wholly beyond by more than `reach`.
    void forEachNear(const btVector3& low, const btVector3& high, btScalar reach, btTriangleCallback& callback) const;

private:
    // An edge of a triangle seen from above: its normal across the x-z plane, pointing inwards (zero
    // for an edge that from above is a line), and how far beyond it, along that normal, a point
    // still counts as touching the triangle grown by its slack.
    struct EdgeShadow {
        btScalar x, z;
        btScalar limit;
        // Edge a-b of a triangle whose third corner is c, grown by `slack`.
        static EdgeShadow of(const btVector3& a, const btVector3& b, const btVector3& c, btScalar slack);
    };
    struct Triangle {
        btVector3 corners[3];
        btVector3 low, high;  // a little larger than the corners, for Bullet's edge tolerance
        btScalar slack;       // by this much
        int part, index;
        btVector3 normal;  // unit length, or zero for a triangle with no area
        btScalar offset;   // of its plane along the normal
        EdgeShadow edges[3];  // edge k runs from corner k to corner k + 1
        // Whether every one of the points (x, z) lies beyond one edge of the triangle grown by its
        // slack, seen from above: then no segment or square they span touches the triangle.
        template <std::size_t N>
        bool allBeyondAnEdge(const btScalar (&x)[N], const btScalar (&z)[N]) const;
        // The same for the four corners of the square from (x0, z0) to (x1, z1), testing only the
        // corner deepest inside each edge.
        bool squareBeyondAnEdge(btScalar x0, btScalar x1, btScalar z0, btScalar z1) const;
    };
    void chooseCells();
    void sortIntoCells();
    int column(btScalar x) const;
    int row(btScalar z) const;
    void nextStamp() const;

    std::vector<Triangle> triangles_;  // in the tree's order
    btVector3 low_, high_;
    btScalar cellSize_ = 1;
    int columns_ = 1, rows_ = 1;
    // Cell c holds cellTriangles_[cellStart_[c] .. cellStart_[c + 1]), in the tree's order.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellTriangles_;
    // The heights cell c's triangles span (empty cells span none): a ray or box above or below a
    // cell skips it, which on a track that climbs keeps rays along the road out of its cells.
    struct Heights {
        btScalar low, high;
    };
    std::vector<Heights> cellHeights_;
    bool cellMeets(std::size_t cell, btScalar low, btScalar high) const {
        return cellHeights_[cell].low <= high && cellHeights_[cell].high >= low;
    }
    // Calls visit(index) on each triangle whose box meets the box from `low` to `high`, cell by cell
    // (a triangle in several cells may come more than once); stops when visit returns true.
    template <class Visit>
    bool anyInBox(const btVector3& low, const btVector3& high, Visit&& visit) const;
    // A triangle in several cells is tested once per ray: it is stamped with the ray's number.
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
    mutable std::vector<std::uint32_t> found_;
    // Bullet's triangle test for rays, made once and aimed anew at each ray (making and ending it
    // per ray cost a tenth of a short ray's work).
    std::unique_ptr<NearestTriangle> rayTest_;
};

}  // namespace engine
