/*
 * Turns lists of authored parts into meshes and checks their values. meshFromParts writes each
 * list as a text key and returns the living mesh already built for that key, or builds one by
 * running every part through a single MeshBuilder and remembers it. checkMeshPart is a separate
 * step that builds nothing and tests ranges, with further tests for car bodies. A new field that
 * changes the shape has to be added to the key as well, or different lists would share a mesh.
 */
#include "engine/render/MeshPart.h"

#include <sstream>
#include <unordered_map>

#include "engine/core/AuthoredCheck.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {

// The numbers follow the order of the enumerators in MeshPrimitive, so the two lists must change
// together.
LANEWAY_ENUM(MeshPrimitive, {{"Box", 0}, {"BevelledBox", 1}, {"Cylinder", 2}, {"Sphere", 3}, {"Plane", 4}, {"Wedge", 5}, {"CarBody", 6}});

LANEWAY_STRUCT(MeshPart) {
    t.field("primitive", &MeshPart::primitive);
    t.field("size", &MeshPart::size);
    t.field("position", &MeshPart::position);
    t.field("rotation", &MeshPart::rotation);
    t.field("submesh", &MeshPart::submesh);
    t.field("bevel", &MeshPart::bevel);
    t.field("segments", &MeshPart::segments);
    t.field("taper", &MeshPart::taper);
    t.field("smooth", &MeshPart::smooth);
    t.field("body", &MeshPart::body);
}

namespace {

void addPart(MeshBuilder& builder, const MeshPart& part) {
    builder.setSubmesh(part.submesh);
    // The scale stays at one because each primitive takes its size directly; scaling here would
    // stretch bevels unevenly.
    builder.setTransform(Matrix4::trs(part.position, part.rotation, Vector3::one()));
    switch (part.primitive) {
    case MeshPrimitive::Box: addBox(builder, part.size); break;
    case MeshPrimitive::BevelledBox: addBevelledBox(builder, part.size, part.bevel, part.segments, part.smooth); break;
    case MeshPrimitive::Cylinder: addCylinder(builder, part.size, part.segments, part.taper, part.smooth); break;
    case MeshPrimitive::Sphere: addSphere(builder, part.size, part.segments, part.smooth); break;
    case MeshPrimitive::Plane: addPlane(builder, part.size); break;
    case MeshPrimitive::Wedge: addWedge(builder, part.size); break;
    case MeshPrimitive::CarBody: addCarBody(builder, part.size, part.body, part.submesh); break;
    }
}

std::string cacheKey(const std::vector<MeshPart>& parts) {
    std::ostringstream key;
    // Nine significant digits tell any two floats apart; the default six would give 1.000001 and
    // 1.000002 the same key.
    key.precision(9);
    for (const MeshPart& p : parts)
        key << static_cast<int>(p.primitive) << ' ' << p.size.x << ' ' << p.size.y << ' ' << p.size.z << ' '
            << p.position.x << ' ' << p.position.y << ' ' << p.position.z << ' ' << p.rotation.x << ' ' << p.rotation.y
            << ' ' << p.rotation.z << ' ' << p.rotation.w << ' ' << p.submesh << ' ' << p.bevel << ' ' << p.segments
            << ' ' << p.taper << ' ' << p.smooth << ';';
    // The curves are written only for car bodies, as the other primitives do not use them.
    for (const MeshPart& p : parts)
        if (p.primitive == MeshPrimitive::CarBody) key << FieldCodec<CarBodyShape>::write(p.body).dump() << ';';
    return key.str();
}

}  // namespace

std::shared_ptr<Mesh> meshFromParts(const std::vector<MeshPart>& parts) {
    // Weak pointers let a mesh go once its last user drops it; the next request finds an expired
    // entry, builds again and overwrites it.
    static std::unordered_map<std::string, std::weak_ptr<Mesh>> cache;
    const std::string key = cacheKey(parts);
    if (auto it = cache.find(key); it != cache.end())
        if (auto mesh = it->second.lock()) return mesh;
    MeshBuilder builder;
    for (const MeshPart& part : parts) addPart(builder, part);
    // An empty list gives a mesh with one sub-mesh and no indices.
    auto mesh = builder.build();
    cache[key] = mesh;
    return mesh;
}

namespace {

// Positions along the car may repeat but not go back: 0, 0.4, 0.4, 1 passes and 0, 0.6, 0.5 fails.
// An empty curve passes.
bool runsAlongTheCar(const std::vector<Vector2>& curve) {
    for (std::size_t i = 0; i < curve.size(); ++i)
        if (curve[i].x < 0 || curve[i].x > 1 || (i > 0 && curve[i].x < curve[i - 1].x)) return false;
    return true;
}

void checkCarBody(const MeshPart& part, const ReadContext& context, const std::string& where) {
    const CarBodyShape& b = part.body;
    // The last sub-mesh used is submesh + kCarBodySurfaces - 1, and that one must not pass
    // kMaxSubmesh; checkMeshPart looks only at the first.
    requireAuthored(context, where + ".submesh", part.submesh + kCarBodySurfaces - 1 <= kMaxSubmesh,
                    "a car body needs " + std::to_string(kCarBodySurfaces) + " sub-meshes from its own on, up to " +
                        std::to_string(kMaxSubmesh));
    for (const auto& [name, curve] : {std::pair{"top", &b.top}, {"bottom", &b.bottom}, {"belt", &b.belt}, {"width", &b.width}})
        requireAuthored(context, where + ".body." + name, runsAlongTheCar(*curve),
                        "the points must run from the front (0) to the tail (1)");
    requireAuthored(context, where + ".body", b.lowerRoundness >= 1 && b.upperRoundness >= 1, "the roundness must be 1 or more");
    requireAuthored(context, where + ".body.stations", b.stations >= 8 && b.stations <= kMaxSegments,
                    "the stations must be 8 to " + std::to_string(kMaxSegments));
    requireAuthored(context, where + ".body",
                    b.wheelbase >= 0 && b.wheelRadius >= 0 && b.wheelHeight >= 0 && b.archGap >= 0 && b.noseRound >= 0 &&
                        b.tailRound >= 0,
                    "wheel and rounding sizes must be 0 or more");
}

}  // namespace

// The ranges are tested whatever the primitive, so a Box with 0 segments fails although its shape
// does not use them.
void checkMeshPart(const MeshPart& part, const ReadContext& context, const std::string& where) {
    requireAuthored(context, where + ".size", isNonNegative(part.size), "every side must be 0 or more");
    requireAuthored(context, where + ".submesh", part.submesh >= 0 && part.submesh <= kMaxSubmesh,
                    "the sub-mesh must be 0 to " + std::to_string(kMaxSubmesh));
    requireAuthored(context, where + ".segments", part.segments >= 1 && part.segments <= kMaxSegments,
                    "the segments must be 1 to " + std::to_string(kMaxSegments));
    requireAuthored(context, where + ".bevel", isNonNegative(part.bevel), "the bevel must be 0 or more");
    requireAuthored(context, where + ".taper", isNonNegative(part.taper), "the taper must be 0 or more");
    if (part.primitive == MeshPrimitive::CarBody) checkCarBody(part, context, where);
}

}  // namespace engine
