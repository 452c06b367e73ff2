#pragma once
// Turns Bullet's contact manifolds into trigger enter/stay/exit and collision enter callbacks.
// Pairs are tracked per pair of colliders, so rebuilding a body does not repeat its reports.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

class ContactReporter {
public:
    // After a world step: finds the pairs that touch now and queues their reports.
    void gather(btDispatcher& dispatcher);
    // Delivers the queued reports to both sides.
    void dispatch();
    // A collider leaves the world: its trigger pairs exit (reported when notify is set).
    void forget(Collider& collider, bool notify);

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct PairKey {
        Collider* a;
        Collider* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const;
    };
    struct Pair {
        bool trigger = false;
        std::uint64_t seenStep = 0;
    };
    struct Event {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        // Normals point from b towards a.
        std::vector<ContactPoint> contacts;
    };
    struct Touch {
        PairKey key;
        std::vector<ContactPoint> contacts;
    };

    static PairKey keyOf(Collider* a, Collider* b);
    static Vector3 velocityBeforeStep(const Collider& collider);
    void collectTouches(const btPersistentManifold& manifold);
    void record(Touch& touch, bool trigger);
    void deliver(const Event& event);

    std::unordered_map<PairKey, Pair, PairHash> pairs_;
    std::vector<Event> events_;
    // This step's touches are the first touched_ of touches_, kept between steps with their contact
    // lists so that a step seldom allocates.
    std::vector<Touch> touches_;
    std::size_t touched_ = 0;
    std::uint64_t step_ = 0;
};

}  // namespace engine
