/*
 * Finds the dark patches to draw under nearby moving bodies. gather rebuilds the list from
 * scratch: it picks the closest bodies, measures each in its own axes from the meshes beneath it,
 * then turns each outline into a flat patch with a centre, heading and half sizes. reaches tests a
 * box against the list left by the last gather or clear.
 */
#include "engine/render/ContactShadows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// The corners start inside out, so low above high means no mesh has been found yet.
struct Body {
    const Transform* root;
    Matrix4 toLocal;
    float distance;
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
};

// Climbs from the mesh towards the root, so the closest listed ancestor wins. The pointer is into
// the vector, which must not be resized while it is in use.
Body* owner(std::vector<Body>& bodies, const Transform& t) {
    for (const Transform* at = &t; at; at = at->parent())
        for (Body& body : bodies)
            if (body.root == at) return &body;
    return nullptr;
}

std::vector<Body> nearestBodies(Scene& scene, Vector3 eye) {
    std::vector<Body> bodies;
    for (Rigidbody* body : scene.findComponents<Rigidbody>()) {
        if (body->isKinematic) continue;
        const Matrix4 pose = body->transform().renderLocalToWorld();
        const Vector3 at{pose(0, 3), pose(1, 3), pose(2, 3)};
        const float distance = length(at - eye);
        if (distance < ContactShadows::kRange) bodies.push_back({&body->transform(), pose.inverse(), distance});
    }
    std::sort(bodies.begin(), bodies.end(), [](const Body& a, const Body& b) { return a.distance < b.distance; });
    if (bodies.size() > ContactShadows::kMost) bodies.resize(ContactShadows::kMost);
    return bodies;
}

// Grows each body's outline, in its own axes, by the meshes drawn under it.
void outline(std::vector<Body>& bodies, const std::vector<FrameObject>& objects, Vector3 eye) {
    // The margin of 10 m admits meshes whose centre lies further out than their body's origin.
    const float reach = ContactShadows::kRange + 10;
    for (const FrameObject& o : objects) {
        if (!o.renderer || !o.castShadows) continue;
        const Vector3 offset = o.bounds.center - eye;
        if (dot(offset, offset) > reach * reach) continue;
        Body* body = owner(bodies, o.renderer->transform());
        if (!body) continue;
        // Goes from mesh to world to body axes, so the outline does not grow as the body turns.
        const Bounds local = transformBounds(o.mesh->bounds(), body->toLocal * o.world);
        body->low = min(body->low, local.min());
        body->high = max(body->high, local.max());
    }
}

}  // namespace

void ContactShadows::gather(Scene& scene, const std::vector<FrameObject>& objects, Vector3 eye) {
    shadows_.clear();
    std::vector<Body> bodies = nearestBodies(scene, eye);
    if (bodies.empty()) return;
    outline(bodies, objects, eye);
    for (const Body& body : bodies) {
        if (body.low.x > body.high.x) continue;
        const Matrix4 pose = body.toLocal.inverse();
        const Vector3 centre = pose.multiplyPoint3x4((body.low + body.high) * 0.5f);
        Vector3 heading = pose.multiplyVector(Vector3::forward());
        heading.y = 0;
        const float along = length(heading);
        // A body pointing straight up or down has no heading on the ground; skipping it avoids
        // dividing by zero.
        if (along < 1e-3f) continue;
        const float underside = pose.multiplyPoint3x4(body.low).y;
        shadows_.push_back({centre.x, centre.z, underside, 1.2f, heading.x / along, heading.z / along,
                            (body.high.z - body.low.z) * 0.5f, (body.high.x - body.low.x) * 0.5f});
    }
}

// A patch fades out at one and a half times its half sizes and darkens from a little above the
// underside down to its reach below it.
bool ContactShadows::reaches(const Bounds& box) const {
    const Vector3 low = box.min(), high = box.max();
    for (const ContactShadow& c : shadows_) {
        // Ignores the heading by using the longer half size both ways: 2.2 by 0.9 gives 3.3. It
        // may accept a box the patch misses beside the body.
        const float out = std::max(c.halfLength, c.halfWidth) * 1.5f;
        if (high.x < c.centreX - out || low.x > c.centreX + out || high.z < c.centreZ - out || low.z > c.centreZ + out) continue;
        if (high.y < c.undersideY - c.reach || low.y > c.undersideY + 0.25f) continue;
        return true;
    }
    return false;
}

}  // namespace engine
