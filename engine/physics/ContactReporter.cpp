/*
 * Compares the collider pairs touching in this step with those remembered from earlier steps and
 * turns the differences into events. gather() must run after the world step: it sorts manifold
 * points into touches, records each against pairs_, then drops the pairs not seen. dispatch()
 * later hands the queued events to listeners on both sides. forget() bypasses the queue and
 * delivers its exits at once.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Manifold points closer than this count as touching (resting contacts hover around zero).
constexpr float kTouchDistance = 0.01f;

const PhysicsProxy* proxyOf(const btCollisionObject* object) {
    return static_cast<const PhysicsProxy*>(object->getUserPointer());
}

// Calls back every live component that hears about what happens to `receiver`: those on its own
// object and on its body's object. A failing callback is logged and the others still run.
void forEachListener(Collider& receiver, const char* what, const std::function<void(Component&)>& call) {
    SceneObject* objects[2] = {&receiver.object(), nullptr};
    // A body on the collider's own object leaves the second slot null, so its components are not
    // called twice.
    if (Rigidbody* body = receiver.attachedRigidbody(); body && &body->object() != objects[0])
        objects[1] = &body->object();
    for (SceneObject* object : objects) {
        if (!object) continue;
        // Walks by index and rereads the size each time, because a callback may add or remove
        // components.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component& listener = *object->components()[i];
            if (!listener.isActiveAndEnabled()) continue;
            try {
                call(listener);
            } catch (const std::exception& e) {
                log::error(std::string(what) + " of " + listener.typeInfo().name + " on \"" + object->path() +
                           "\" failed: " + e.what());
            }
        }
    }
}

std::vector<ContactPoint> flipped(std::vector<ContactPoint> contacts) {
    for (ContactPoint& c : contacts) c.normal = -c.normal;
    return contacts;
}
}  // namespace

// A collider with no body counts as standing still and gives zero.
Vector3 ContactReporter::velocityBeforeStep(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body && body->state_ ? body->state_->velocityBeforeStep : Vector3{};
}

std::size_t ContactReporter::PairHash::operator()(const PairKey& k) const {
    return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
}

// Orders the two by address, so a pair has one key whichever way round Bullet reports it.
// std::less is used because a plain < on unrelated pointers has no guaranteed order.
ContactReporter::PairKey ContactReporter::keyOf(Collider* a, Collider* b) {
    return std::less<Collider*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

void ContactReporter::collectTouches(const btPersistentManifold& manifold) {
    const PhysicsProxy* proxy0 = proxyOf(manifold.getBody0());
    const PhysicsProxy* proxy1 = proxyOf(manifold.getBody1());
    if (!proxy0 || !proxy1) return;
    // Touches from here on belong to this manifold. One manifold can cover several collider pairs
    // when a body is a compound, so its points are grouped by key.
    const std::size_t firstOfManifold = touched_;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A point at distance 0.008 counts as touching, one at 0.015 does not, and overlapping
        // points are negative and pass.
        if (point.getDistance() > kTouchDistance) continue;
        Collider* a = proxy0->colliderAt(point.m_index0);
        Collider* b = proxy1->colliderAt(point.m_index1);
        if (!a || !b || a == b) continue;
        PairKey key = keyOf(a, b);
        // Bullet's normal points from body 1 towards body 0; keep it pointing towards key.a.
        Vector3 normal = bullet::fromBt(point.m_normalWorldOnB);
        if (key.a != a) normal = -normal;
        // The contact is placed midway between the two surface points.
        ContactPoint contact{(bullet::fromBt(point.getPositionWorldOnA()) + bullet::fromBt(point.getPositionWorldOnB())) * 0.5f,
                             normal, point.getDistance()};
        const auto used = touches_.begin() + static_cast<std::ptrdiff_t>(touched_);
        auto same = std::find_if(touches_.begin() + static_cast<std::ptrdiff_t>(firstOfManifold), used,
                                 [&](const Touch& t) { return t.key == key; });
        if (same != used) {
            same->contacts.push_back(contact);
        } else if (touched_ == touches_.size()) {
            touches_.push_back({key, {contact}});
            ++touched_;
        } else {
            // Reuses a slot left from an earlier step; assign replaces its old contacts and can
            // keep their storage.
            touches_[touched_].key = key;
            touches_[touched_].contacts.assign(1, contact);
            ++touched_;
        }
    }
}

void ContactReporter::record(Touch& touch, bool trigger) {
    // try_emplace leaves a known pair as it was, so its trigger flag stays the one it began with,
    // even if isTrigger changes while the two touch.
    auto [pair, inserted] = pairs_.try_emplace(touch.key, Pair{trigger, step_});
    if (inserted) {
        events_.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, touch.key.a, touch.key.b,
                           std::move(touch.contacts)});
        return;
    }
    if (pair->second.seenStep == step_) return;  // the same pair in a second manifold
    pair->second.seenStep = step_;
    // Only trigger pairs report staying; a solid pair is reported once, when it begins.
    if (pair->second.trigger) events_.push_back({Kind::TriggerStay, touch.key.a, touch.key.b, {}});
}

void ContactReporter::gather(btDispatcher& dispatcher) {
    // A new step number makes every remembered pair stale until record() stamps it. A pair stamped
    // 7 that is not touched in step 8 still holds 7 and is dropped below.
    ++step_;
    touched_ = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) collectTouches(*dispatcher.getManifoldByIndexInternal(i));
    for (std::size_t i = 0; i < touched_; ++i) {
        Touch& touch = touches_[i];
        record(touch, touch.key.a->isTrigger || touch.key.b->isTrigger);
    }
    for (auto pair = pairs_.begin(); pair != pairs_.end();) {
        if (pair->second.seenStep == step_) {
            ++pair;
            continue;
        }
        // A solid pair ends without a report, but must still be erased so that its next touch
        // counts as a new enter.
        if (pair->second.trigger) events_.push_back({Kind::TriggerExit, pair->first.a, pair->first.b, {}});
        pair = pairs_.erase(pair);
    }
}

void ContactReporter::dispatch() {
    // Takes the queue into a local list first, so nothing a callback does to events_ can disturb
    // this loop.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& event : events) {
        if (!event.a || !event.b) continue;
        // A pair that ended during earlier callbacks (a collider switched off) has had its exit.
        if (event.kind != Kind::TriggerExit && !pairs_.count(keyOf(event.a.get(), event.b.get()))) continue;
        deliver(event);
    }
}

void ContactReporter::forget(Collider& collider, bool notify) {
    std::vector<Event> exits;
    for (auto pair = pairs_.begin(); pair != pairs_.end();) {
        if (pair->first.a != &collider && pair->first.b != &collider) {
            ++pair;
            continue;
        }
        // Exits are collected and delivered only after the loop, since a callback may change
        // pairs_ and invalidate the iterator. By then the pairs are erased, so a nested forget()
        // cannot report them again.
        if (notify && pair->second.trigger) exits.push_back({Kind::TriggerExit, pair->first.a, pair->first.b, {}});
        pair = pairs_.erase(pair);
    }
    for (const Event& exit : exits) deliver(exit);
}

void ContactReporter::deliver(const Event& event) {
    Collider& a = *event.a;
    Collider& b = *event.b;
    switch (event.kind) {
    case Kind::TriggerEnter:
        forEachListener(a, "trigger enter", [&b](Component& c) { c.onTriggerEnter(b); });
        // b is checked again because the callbacks on a's side have just run and may have
        // destroyed it.
        if (event.b) forEachListener(b, "trigger enter", [&a](Component& c) { c.onTriggerEnter(a); });
        break;
    case Kind::TriggerStay:
        forEachListener(a, "trigger stay", [&b](Component& c) { c.onTriggerStay(b); });
        if (event.b) forEachListener(b, "trigger stay", [&a](Component& c) { c.onTriggerStay(a); });
        break;
    case Kind::TriggerExit:
        forEachListener(a, "trigger exit", [&b](Component& c) { c.onTriggerExit(b); });
        if (event.b) forEachListener(b, "trigger exit", [&a](Component& c) { c.onTriggerExit(a); });
        break;
    case Kind::CollisionEnter: {
        const Vector3 velocityA = velocityBeforeStep(a);
        const Vector3 velocityB = velocityBeforeStep(b);
        // Each side sees the other's velocity minus its own. If a falls at (0, -5, 0) onto a
        // static b, a receives (0, 5, 0) and b receives (0, -5, 0). Stored normals point towards
        // a, so b gets them flipped.
        const Collision seenByA{&b, b.attachedRigidbody(), event.contacts, velocityB - velocityA};
        const Collision seenByB{&a, a.attachedRigidbody(), flipped(event.contacts), velocityA - velocityB};
        forEachListener(a, "collision enter", [&](Component& c) { c.onCollisionEnter(seenByA); });
        if (event.b) forEachListener(b, "collision enter", [&](Component& c) { c.onCollisionEnter(seenByB); });
        break;
    }
    }
}

}  // namespace engine
