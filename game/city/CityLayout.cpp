/*
 * Works out a city plan from a style and a seed, without making any mesh. Street lines are drawn
 * at random and centred, then nodes are placed where they cross, some nodes become roundabouts,
 * some streets give way to squares, and the remaining streets and the blocks are derived from
 * that. All steps share one random generator, so adding, dropping or reordering a draw changes
 * every later choice for the same seed. Nodes, streets and squares refer to each other by index
 * into the layout's lists.
 */
#include "game/city/CityLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

using engine::Vector3;

namespace {
constexpr float kSampleSpacing = 4;
constexpr float kRiverGap = 300;  // between the bank streets on either side of the river
constexpr int kBridges = 2;

// Gaps are summed from 0 and the lines are then shifted so that the first and last lie equally far
// from 0: 0, 80, 200 becomes -100, -20, 100. There is at least one line, even for a count below 1.
std::vector<float> streetLines(int count, float minSpacing, float maxSpacing, engine::Random& random) {
    std::vector<float> lines{0};
    for (int k = 1; k < count; ++k) lines.push_back(lines.back() + random.range(minSpacing, maxSpacing));
    const float middle = lines.back() * 0.5f;
    for (float& x : lines) x -= middle;
    return lines;
}

// Points every few metres from a to b (both included).
void appendLine(std::vector<Vector3>& out, Vector3 a, Vector3 b) {
    const int steps = std::max(1, static_cast<int>(std::ceil(engine::distance(a, b) / kSampleSpacing)));
    // When out already holds points, a is left out because the previous piece is taken to end
    // there; this keeps joints free of doubled points. A length of 10 gives 3 steps of about 3.33.
    for (int k = out.empty() ? 0 : 1; k <= steps; ++k) out.push_back(engine::lerp(a, b, static_cast<float>(k) / steps));
}

// A half circle from a to b around their midpoint, bulging towards side.
void appendHairpin(std::vector<Vector3>& out, Vector3 a, Vector3 b, Vector3 side) {
    // At t = 0 the formula gives a, which must already be in out and is not added again; at half a
    // turn it gives b. The side must be at right angles to the line from a to b, or the curve is
    // no circle.
    const Vector3 centre = (a + b) * 0.5f, radius = a - centre;
    const float r = radius.length();
    const int steps = std::max(6, static_cast<int>(std::ceil(3.14159f * r / kSampleSpacing)));
    for (int k = 1; k <= steps; ++k) {
        const float t = 3.14159265f * k / steps;
        out.push_back(centre + radius * std::cos(t) + side.normalized() * (r * std::sin(t)));
    }
}

class Planner {
public:
    Planner(const CityStyle& style, std::uint32_t seed) : random_(seed) {
        // The layout keeps this pointer, also after it is returned, so the style must outlive the
        // plan.
        layout_.style = &style;
        layout_.xs = streetLines(style.columns, style.minSpacing, style.maxSpacing, random_);
        layout_.zs = streetLines(style.rows, style.minSpacing, style.maxSpacing, random_);
        if (style.river) widenForRiver();
    }

    // The order matters: squares avoid roundabouts, streets are left out where squares lie, the
    // underpass is picked from existing streets, and the bounds need the hairpins. The layout is
    // moved out at the end, so a planner can be used once.
    CityLayout plan() {
        placeNodes();
        chooseRoundabouts();
        choosePlazas();
        gridStreets();
        if (layout_.style->hairpins) hairpinRoad();
        if (layout_.style->underpass) chooseUnderpass();
        blocks();
        bounds();
        return std::move(layout_);
    }

private:
    const CityStyle& style() const { return *layout_.style; }
    int columns() const { return static_cast<int>(layout_.xs.size()); }
    int rows() const { return static_cast<int>(layout_.zs.size()); }
    // The column on the river's west bank: with 8 columns it is 3, and the river runs between 3
    // and 4. Without a river, -2 matches no column.
    int riverColumn() const { return style().river ? columns() / 2 - 1 : -2; }

    // The river runs between the middle two columns, which move apart to make room for it.
    void widenForRiver() {
        const int west = riverColumn();
        // Makes the gap across the river exactly kRiverGap: a gap of 100 moves all columns to the
        // east by 200, which keeps their own spacing. The river band is taken only after the lines
        // are centred again, and before any node asks for its ground height.
        const float extra = kRiverGap - (layout_.xs[west + 1] - layout_.xs[west]);
        for (int c = west + 1; c < columns(); ++c) layout_.xs[c] += extra;
        const float middle = (layout_.xs.front() + layout_.xs.back()) * 0.5f;
        for (float& x : layout_.xs) x -= middle;
        const float margin = style().corridor() + 25;
        layout_.river = {layout_.xs[west] + margin, layout_.xs[west + 1] - margin};
    }

    bool crossesRiver(int column) const { return column == riverColumn(); }

    void placeNodes() {
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                CityNode n;
                n.column = c, n.row = r;
                n.position = {layout_.xs[c], layout_.ground(layout_.xs[c], layout_.zs[r]), layout_.zs[r]};
                // Stored row by row, the order nodeAt counts on.
                layout_.nodes.push_back(n);
            }
    }

    bool interior(int c, int r) const { return c > 0 && r > 0 && c < columns() - 1 && r < rows() - 1; }
    bool besideRiver(int c) const { return style().river && (c == riverColumn() || c == riverColumn() + 1); }

    CityNode* randomInteriorNode(int attempts) {
        for (int k = 0; k < attempts; ++k) {
            // The upper bounds must be exclusive for the node to be interior: 7 columns give 1 to
            // 5. With a river and 4 columns both inner columns are on the banks, so the result is
            // always null.
            const int c = random_.range(1, columns() - 1), r = random_.range(1, rows() - 1);
            if (!besideRiver(c)) return &layout_.nodes[layout_.nodeAt(c, r)];
        }
        return nullptr;
    }

    bool nearRoundabout(const CityNode& n) const {
        // Distance is counted in grid steps, and a roundabout is near itself, so no node is chosen
        // twice.
        for (const auto& other : layout_.nodes)
            if (other.roundabout && std::abs(other.column - n.column) + std::abs(other.row - n.row) <= 2) return true;
        return false;
    }

    void chooseRoundabouts() {
        // The attempts are limited, so a small grid ends up with fewer roundabouts than the style
        // asks for instead of looping forever.
        for (int k = 0; k < style().roundabouts; ++k)
            for (int attempt = 0; attempt < 50; ++attempt) {
                CityNode* n = randomInteriorNode(10);
                if (n && !nearRoundabout(*n)) {
                    n->roundabout = true;
                    break;
                }
            }
    }

    // Squares replace interior streets whose ends are plain junctions that keep at least three streets.
    void choosePlazas() {
        for (int k = 0; k < style().plazas; ++k)
            for (int attempt = 0; attempt < 100; ++attempt) {
                CityNode* a = randomInteriorNode(10);
                if (!a) continue;
                const int arm = random_.range(0, kArms);
                const Vector3 d = armDirection(arm);
                const int c = a->column + static_cast<int>(d.x), r = a->row + static_cast<int>(d.z);
                if (!interior(c, r) || besideRiver(c)) continue;
                CityNode& b = layout_.nodes[layout_.nodeAt(c, r)];
                if (a->roundabout || b.roundabout || usedByPlaza(*a) || usedByPlaza(b)) continue;
                // Both ends record the square, b on the opposite arm: south is 3, and (3 + 2) % 4
                // = 1 is north. The current list size is the index the square gets from the push
                // that follows.
                a->plazas[arm] = b.plazas[(arm + 2) % kArms] = static_cast<int>(layout_.plazas.size());
                layout_.plazas.push_back({layout_.nodeAt(a->column, a->row), layout_.nodeAt(c, r), k < 3});
                break;
            }
    }

    static bool usedByPlaza(const CityNode& n) {
        return std::any_of(std::begin(n.plazas), std::end(n.plazas), [](int p) { return p >= 0; });
    }

    int addStreet(int from, int fromArm, int to, int toArm, StreetKind kind, std::vector<Vector3> centre) {
        const int index = static_cast<int>(layout_.streets.size());
        layout_.streets.push_back({from, to, fromArm, toArm, kind, std::move(centre)});
        layout_.nodes[from].streets[fromArm] = layout_.nodes[to].streets[toArm] = index;
        return index;
    }

    std::vector<Vector3> onGround(std::vector<Vector3> points) const {
        for (auto& p : points) p.y = layout_.ground(p);
        return points;
    }

    void gridStreets() {
        std::vector<int> bridgeRows;
        // Spreads the bridges over the rows: 7 rows give 7 / 3 = 2 and 14 / 3 = 4.
        for (int k = 0; k < kBridges; ++k) bridgeRows.push_back((k + 1) * rows() / (kBridges + 1));
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < columns(); ++c) {
                const int here = layout_.nodeAt(c, r);
                const Vector3 p = layout_.nodes[here].position;
                // Each node adds only its east and north streets, so no street is made twice.
                // Looking at this end's plazas is enough because a square is recorded at both
                // ends.
                if (c + 1 < columns() && layout_.nodes[here].plazas[kEast] < 0) {
                    const bool bridge = crossesRiver(c);
                    // Across the river only the bridge rows get a street. A bridge keeps the
                    // straight line between its end nodes, while other streets follow the ground.
                    if (!bridge || std::find(bridgeRows.begin(), bridgeRows.end(), r) != bridgeRows.end()) {
                        std::vector<Vector3> line;
                        appendLine(line, p, layout_.nodes[here + 1].position);
                        addStreet(here, kEast, here + 1, kWest, bridge ? StreetKind::Bridge : StreetKind::Plain,
                                  bridge ? line : onGround(line));
                    }
                }
                if (r + 1 < rows() && layout_.nodes[here].plazas[kNorth] < 0) {
                    std::vector<Vector3> line;
                    const int up = layout_.nodeAt(c, r + 1);
                    appendLine(line, p, layout_.nodes[up].position);
                    addStreet(here, kNorth, up, kSouth, StreetKind::Plain, onGround(line));
                }
            }
    }

    // East of the town, between two junctions of its east edge, a road climbs the hill in legs joined
    // by hairpins and comes back down.
    void hairpinRoad() {
        // Needs at least 4 rows, or firstRow would be negative. The east arms of the last column
        // are free, since the grid adds no street there.
        const int column = columns() - 1, firstRow = rows() / 2 - 2;
        const int from = layout_.nodeAt(column, firstRow), to = layout_.nodeAt(column, firstRow + 2);
        const Vector3 a = layout_.nodes[from].position, b = layout_.nodes[to].position;
        constexpr int kLegs = 6;
        // An even number of legs brings the road back to near. With 200 between the junctions the
        // pitch is 40, so each hairpin has a radius of 20 and bulges that far past the end of its
        // leg.
        const float near = a.x + 70, far = a.x + 300, pitch = (b.z - a.z) / (kLegs - 1);
        std::vector<Vector3> line;
        appendLine(line, {a.x, 0, a.z}, {near, 0, a.z});
        for (int leg = 0; leg < kLegs; ++leg) {
            const float z = a.z + leg * pitch;
            const bool east = leg % 2 == 0;
            const Vector3 start{east ? near : far, 0, z}, end{east ? far : near, 0, z};
            appendLine(line, start, end);
            if (leg + 1 < kLegs) appendHairpin(line, end, end + Vector3{0, 0, pitch}, {east ? 1.0f : -1.0f, 0, 0});
        }
        appendLine(line, {near, 0, b.z}, {b.x, 0, b.z});
        addStreet(from, kEast, to, kEast, StreetKind::Hairpins, onGround(line));
    }

    // A north-south street near the middle passes under a building.
    void chooseUnderpass() {
        for (auto& s : layout_.streets) {
            const CityNode& a = layout_.nodes[s.from];
            // Grid streets between rows start at the lower row, so this matches at most one. If a
            // square has taken its place, the town has no underpass.
            if (s.kind == StreetKind::Plain && s.fromArm == kNorth && a.column == columns() / 2 && a.row == rows() / 2 - 1) {
                s.kind = StreetKind::Underpass;
                return;
            }
        }
    }

    void blocks() {
        const float inset = style().corridor();
        for (int r = 0; r + 1 < rows(); ++r)
            for (int c = 0; c + 1 < columns(); ++c) {
                CityBlock b{layout_.xs[c] + inset, layout_.zs[r] + inset, layout_.xs[c + 1] - inset, layout_.zs[r + 1] - inset};
                // Drawn for water blocks too, while the park draw below is made only for land.
                b.seed = static_cast<std::uint32_t>(random_.range(0, 1 << 30));
                b.kind = crossesRiver(c) ? BlockKind::Water
                       : random_.value() < style().parkShare ? BlockKind::Park
                                                              : BlockKind::Buildings;
                layout_.blocks.push_back(b);
            }
    }

    void bounds() {
        // Starts from the street lines and grows with the streets' centre points, which takes in
        // the hairpins east of the last column.
        layout_.minX = layout_.xs.front(), layout_.maxX = layout_.xs.back();
        layout_.minZ = layout_.zs.front(), layout_.maxZ = layout_.zs.back();
        for (const auto& s : layout_.streets)
            for (const auto& p : s.centre) {
                layout_.minX = std::min(layout_.minX, p.x), layout_.maxX = std::max(layout_.maxX, p.x);
                layout_.minZ = std::min(layout_.minZ, p.z), layout_.maxZ = std::max(layout_.maxZ, p.z);
            }
    }

    engine::Random random_;
    CityLayout layout_;
};
}  // namespace

Vector3 armDirection(int arm) {
    // Must follow the order of Arm, where the opposite of an arm is two places further on. The
    // index is not checked.
    static const Vector3 directions[kArms] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    return directions[arm];
}

float CityLayout::ringOuter() const {
    const float half = style->roadWidth * 0.5f, c = style->corridor();
    // The root is the distance from the junction's centre to a road's edge at the corridor's
    // depth. With a corridor of 10 and a road 12 wide it is about 11.66, so the ring ends at 11.08
    // and starts at 3.88.
    return 0.95f * std::sqrt(c * c + half * half);
}

float CityLayout::ringInner() const { return ringOuter() - style->roadWidth * 0.6f; }

CityLayout planCity(const CityStyle& style, std::uint32_t seed) { return Planner(style, seed).plan(); }
