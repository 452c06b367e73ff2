/*
 * Pins down when components get their callbacks and when objects die, and then how transforms keep
 * their world pose. The lifecycle tests attach recorders that write entries such as "a.update" to
 * a shared Journal, run frames and compare the whole journal, so a missing, extra or misplaced
 * callback fails. The transform tests share a chain of parents and children: one counts pose
 * versions, the other compares the kept matrices and rotations with ones computed afresh after a
 * series of moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "tests/core/Recorder.h"

using namespace engine;
using test::Journal;
using test::record;

namespace {
constexpr float kFrame = 0.02f;  // one physics step per frame

// Copies the journal without one kind of callback, matched by the dot before its name: "late"
// drops "a.late" and keeps "a.update". A name that no entry holds drops nothing.
Journal without(const Journal& journal, const std::string& callback) {
    Journal out;
    for (const auto& entry : journal)
        if (entry.find("." + callback) == std::string::npos) out.push_back(entry);
    return out;
}
}  // namespace

TEST(Lifecycle, FirstFrameRunsCallbacksInFrameOrder) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    record(scene.createObject("A"), journal, "a");
    engine.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.start", "a.physics", "a.update", "a.late"}));
}

TEST(Lifecycle, ObjectCreatedInactiveIsCreatedWhenFirstActivated) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& parent = scene.createObject("Parent");
    parent.setActive(false);
    record(scene.createObject("Child", &parent), journal, "c");
    engine.runFrame(kFrame);
    // Under an inactive parent not even creation takes place, although a frame has run.
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    // Creation and enabling happen inside setActive, with no frame in between; the start callback
    // is absent because it waits for a frame.
    EXPECT_EQ(journal, (Journal{"c.create", "c.enable"}));
    parent.setActive(false);
    parent.setActive(true);
    // The second activation enables again but does not create again. No entry contains ".x", so
    // the journal is compared in full here.
    EXPECT_EQ(without(journal, "x"), (Journal{"c.create", "c.enable", "c.disable", "c.enable"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButStartsOnlyWhenEnabled) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& object = scene.createObject("A");
    // Inactive while the recorder is attached, so that it can be disabled before its creation; on
    // an active object the enable callback could come first.
    object.setActive(false);
    auto& recorder = record(object, journal, "a");
    recorder.setEnabled(false);
    object.setActive(true);
    engine.runFrame(kFrame);
    // Activating the object creates the component, but while it is disabled it gets neither start
    // nor frame callbacks.
    EXPECT_EQ(journal, (Journal{"a.create"}));
    recorder.setEnabled(true);
    engine.runFrame(kFrame);
    EXPECT_EQ(without(journal, "late"), (Journal{"a.create", "a.enable", "a.start", "a.physics", "a.update"}));
}

// Switches another object off in the middle of a frame, during the update callbacks.
class Deactivator : public Component {
public:
    Ref<SceneObject> victim;
    void onUpdate() override {
        if (victim) victim->setActive(false);
    }
};

TEST(Lifecycle, DeactivationDuringAFrameStopsLaterCallbacksAtOnce) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& victim = scene.createObject("Victim");
    // Added before the recorder, and the expected journal relies on this component's update coming
    // first: the victim has had its physics step but must see neither update nor late update.
    scene.createObject("Switch").addComponent<Deactivator>().victim = Ref<SceneObject>(victim);
    record(victim, journal, "v");
    engine.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"v.create", "v.enable", "v.start", "v.physics", "v.disable"}));
}

TEST(Lifecycle, DestructionHappensAtTheEndOfTheFrameAndInvalidatesHandles) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& parent = scene.createObject("Parent");
    SceneObject& child = scene.createObject("Child", &parent);
    auto& recorder = record(child, journal, "c");
    // Handles to the parent, the child and the child's component, to show that destroying the
    // parent alone empties all three.
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<test::Recorder> recorderRef(recorder);
    engine.runFrame(kFrame);
    // Drops the entries of the first frame, so the comparison below covers just the frame in which
    // the objects die.
    journal.clear();

    scene.destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    EXPECT_EQ(scene.find("Parent"), nullptr) << "but no longer found";
    engine.runFrame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // The child still goes through a full frame after destroy was called, and is then disabled
    // before it is destroyed.
    EXPECT_EQ(journal, (Journal{"c.physics", "c.update", "c.late", "c.disable", "c.destroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(Lifecycle, DelayedDestructionWaitsForScaledTime) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    Ref<SceneObject> object(scene.createObject("A"));
    scene.destroy(*object, 0.1f);
    // Four frames of 0.02 s come to 0.08 s, short of the 0.1 s delay; the fifth frame reaches it.
    for (int i = 0; i < 4; ++i) engine.runFrame(kFrame);
    EXPECT_TRUE(object);
    engine.runFrame(kFrame);
    EXPECT_FALSE(object);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& object = scene.createObject("A");
    auto& recorder = record(object, journal, "a");
    engine.runFrame(kFrame);
    scene.destroy(recorder);
    // Destroying a component waits for the end of the frame just as destroying an object does, so
    // the look-up below needs this frame.
    engine.runFrame(kFrame);
    EXPECT_EQ(object.getComponent<test::Recorder>(), nullptr);
    EXPECT_TRUE(object.isAlive());
    EXPECT_EQ(journal.back(), "a.destroy");
}

TEST(Lifecycle, ClosingASceneDestroysEverything) {
    Journal journal;
    Engine engine;
    record(engine.createEmptyScene("One").createObject("A"), journal, "a");
    engine.runFrame(kFrame);
    // Opening another scene ends the first at once: the journal is checked without running a
    // frame.
    engine.createEmptyScene("Two");
    EXPECT_EQ(journal.back(), "a.destroy");
    EXPECT_EQ(engine.scene().name(), "Two");
}

// Registered classes get only the frame callbacks some class on their way declares, whether
// inherited or hidden from outside.
class InheritsCallbacks : public test::Recorder {};
// The two overrides are protected, so they cannot be named from outside the class, while the
// update callback is inherited unchanged. All three must still be called.
class HidesCallbacks : public test::Recorder {
protected:
    void onPhysicsStep() override { note("physics"); }
    void onLateUpdate() override { note("late"); }
};
// Takes part in the scene without having any work to do in a frame.
class DeclaresNoCallbacks : public Component {};
LANEWAY_COMPONENT(InheritsCallbacks) {}
LANEWAY_COMPONENT(HidesCallbacks) {}
LANEWAY_COMPONENT(DeclaresNoCallbacks) {}

// Fails every frame callback after noting it.
class FailsCallbacks : public test::Recorder {
protected:
    void onPhysicsStep() override { fail("physics"); }
    void onUpdate() override { fail("update"); }
    void onLateUpdate() override { fail("late"); }

private:
    // Notes before throwing, so the journal proves that the callback was called even though it
    // never returned normally.
    void fail(const std::string& what) {
        note(what);
        throw std::runtime_error("broke in " + what);
    }
};
LANEWAY_COMPONENT(FailsCallbacks) {}

TEST(Lifecycle, AFailingFrameCallbackIsReportedAndTheOthersStillRun) {
    Journal journal;
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    record(scene.createObject("A"), journal, "a");
    auto failing = std::make_unique<FailsCallbacks>();
    // Journal and label are set before the component joins the scene, so they are in place for its
    // first callback.
    failing->journal = &journal;
    failing->label = "f";
    scene.createObject("Broken").addComponent(std::move(failing));
    record(scene.createObject("B"), journal, "b");
    engine.runFrame(kFrame);
    // The callbacks fail in the first frame too. Looking at the second shows that a failing
    // component is not dropped after its first error.
    journal.clear();
    LogCapture log;
    engine.runFrame(kFrame);
    // Each kind of callback goes through all objects before the next kind begins, and the failing
    // one keeps its place between its neighbours.
    EXPECT_EQ(journal, (Journal{"a.physics", "f.physics", "b.physics", "a.update", "f.update", "b.update", "a.late",
                                "f.late", "b.late"}));
    // The log uses these words for the three callbacks, not the method names; the end of the text
    // comes from the exception's own message.
    for (const char* what : {"physics step", "frame update", "late update"})
        EXPECT_TRUE(log.contains(std::string(what) + " of FailsCallbacks on \"Broken\" failed: broke in")) << what;
}

TEST(Lifecycle, RegisteredClassesGetTheFrameCallbacksTheyDeclareInSceneOrder) {
    Journal journal;  // outlives the engine, whose end destroys the recorders
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    // Puts a recorder on an object of its own and follows it with an idle object, so the scene
    // order has gaps between the components that are called.
    auto join = [&](std::unique_ptr<test::Recorder> recorder, const char* label) {
        recorder->journal = &journal;
        recorder->label = label;
        scene.createObject(label).addComponent(std::move(recorder));
        scene.createObject("Idle").addComponent<DeclaresNoCallbacks>();
    };
    join(std::make_unique<InheritsCallbacks>(), "i");
    join(std::make_unique<HidesCallbacks>(), "h");
    engine.runFrame(kFrame);
    journal.clear();
    engine.runFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"i.physics", "h.physics", "i.update", "h.update", "i.late", "h.late"}));
}

TEST(Transforms, ReparentingKeepsOrDropsTheWorldPose) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& parent = scene.createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    SceneObject& child = scene.createObject("Child");
    child.transform().setPosition({10, 0, 5});

    // Keeping the world pose means working out a new local one. The child is 5 along world +Z from
    // the parent; with the parent turned 90 degrees about Y, its own +X points along world -Z, so
    // the local x becomes -5.
    child.setParent(&parent, true);
    EXPECT_NEAR(child.transform().position().z, 5, 1e-4);
    EXPECT_NEAR(child.transform().localPosition().x, -5, 1e-4) << "parent's forward is world +X";

    // Without keeping the world pose, the local position (-5, 0, 0) is now read as a world
    // position, so the child jumps from x = 10 to x = -5.
    child.setParent(nullptr, false);
    EXPECT_NEAR(child.transform().position().x, -5, 1e-4);
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST(Transforms, PoseVersionFollowsAncestors) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& parent = scene.createObject("Parent");
    SceneObject& child = scene.createObject("Child", &parent);
    auto before = child.transform().poseVersion();
    parent.transform().setPosition({0, 1, 0});
    // The child itself was not touched; its version must change because its world pose did.
    EXPECT_NE(child.transform().poseVersion(), before);
    EXPECT_NEAR(child.transform().position().y, 1, 1e-6);
}

namespace {
// A chain of three transforms (root, middle, leaf) and one apart (other).
struct TransformChain : ::testing::Test {
    // The order of these members matters: they are initialised from top to bottom, and each one
    // below is made from those above it.
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    SceneObject& root = scene.createObject("Root");
    SceneObject& middle = scene.createObject("Middle", &root);
    SceneObject& leaf = scene.createObject("Leaf", &middle);
    SceneObject& other = scene.createObject("Other");
};
}  // namespace

TEST_F(TransformChain, PoseVersionCountsEveryMoveOfTheTransformOrAnAncestor) {
    // Done before the first count is taken, so it enters no case; it also puts other away from the
    // origin before middle joins it.
    other.transform().setPosition({1, 0, 0});
    const std::vector<SceneObject*> objects = {&root, &middle, &leaf, &other};
    // One change to the chain and how far it must raise each version.
    struct Case {
        const char* what;
        std::function<void()> move;
        std::vector<std::uint32_t> bumps;  // of root, middle, leaf, other
    };
    // The cases run in order on the same objects, and later ones depend on earlier ones. Once
    // middle has joined other, a move of other reaches middle and leaf but not root; once leaf is
    // a root, a move of middle no longer reaches it.
    const std::vector<Case> cases = {
        {"root moves", [&] { root.transform().setPosition({3, 1, -2}); }, {1, 1, 1, 0}},
        {"root moves twice unread", [&] {
             // No pose is read between the two moves, yet both must be counted: a stale pose that
             // goes stale again still raises the version.
             root.transform().setPosition({3, 2, -2});
             root.transform().setLocalEulerAngles({0, 30, 0});
         }, {2, 2, 2, 0}},
        {"leaf moves", [&] { leaf.transform().setLocalPosition({0, 1, 0}); }, {0, 0, 1, 0}},
        {"middle moves, then root", [&] {
             // This raises middle and leaf by one, and the root's move then raises all three,
             // which gives 1, 2, 2.
             middle.transform().setLocalScale({2, 2, 2});
             root.transform().setLocalPosition({0, 0, 1});
         }, {1, 2, 2, 0}},
        {"middle joins other keeping its world pose", [&] { middle.setParent(&other, true); }, {0, 2, 2, 0}},
        {"other moves", [&] { other.transform().setPosition({0, 5, 0}); }, {0, 1, 1, 1}},
        {"leaf becomes a root as it is", [&] { leaf.setParent(nullptr, false); }, {0, 0, 1, 0}},
        {"the old parent moves without it", [&] { middle.transform().setLocalPosition({2, 0, 0}); }, {0, 1, 0, 0}},
        {"a new child of leaf", [&] { scene.createObject("New", &leaf); }, {0, 0, 0, 0}},
        {"leaf is destroyed", [&] { scene.destroy(leaf); }, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Versions are compared as differences, since the counts keep growing from case to case.
        std::vector<std::uint32_t> before;
        for (SceneObject* o : objects) before.push_back(o->transform().poseVersion());
        c.move();
        // This also reads leaf after the last case has destroyed it. That works because the object
        // lives until the end of a frame and no frame is run here, so the destroying case must
        // stay last.
        for (std::size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->transform().poseVersion() - before[i], c.bumps[i]) << c.what << ", " << objects[i]->name();
    }
    EXPECT_EQ(scene.createObject("Fresh", &other).transform().poseVersion(), 0u) << "a new child starts its own count";
}

namespace {
// The world matrix built from scratch from every local pose up the chain.
Matrix4 worldFromScratch(const Transform& t) {
    // The parent's matrix goes on the left, so a point is first taken through the local pose and
    // then up the chain. Nothing is kept between calls, which makes this the yardstick for the
    // kept matrices.
    const Matrix4 local = Matrix4::trs(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? worldFromScratch(*t.parent()) * local : local;
}

// Multiplies from the root downwards, as (root * middle) * leaf. Float products depend on the
// grouping, and the results are compared exactly, so another grouping could fail by a last digit.
Quaternion rotationFromScratch(const Transform& t) {
    return t.parent() ? rotationFromScratch(*t.parent()) * t.localRotation() : t.localRotation();
}

// Allows no tolerance, but == takes 0 and -0 as equal, unlike the overload for vectors below.
void expectSameBits(Quaternion a, Quaternion b, const std::string& what) {
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << what;
}

// The world position as a fresh world matrix gives it.
Vector3 positionFromScratch(const Transform& t) {
    const Matrix4 m = worldFromScratch(t);
    const Vector3 moved{m(0, 3), m(1, 3), m(2, 3)};
    // The last column is the position, but sending the zero point through the matrix also adds
    // products with zero. Those leave a nonzero number alone and can turn -0 into 0, so the full
    // product is used as soon as one component is zero.
    return moved.x != 0 && moved.y != 0 && moved.z != 0 ? moved : m.multiplyPoint3x4(Vector3::zero());
}

void expectSameBits(Vector3 a, Vector3 b, const std::string& what) {
    // The sign is compared as well because 0 == -0 holds. A NaN equals nothing, so it fails here
    // even against another NaN.
    auto same = [](float u, float v) { return u == v && std::signbit(u) == std::signbit(v); };
    EXPECT_TRUE(same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z)) << what;
}
}  // namespace

TEST_F(TransformChain, KeptMatricesAndRotationsMatchThoseBuiltFromScratch) {
    // Each move starts from the state the earlier ones left, so the list builds up turned, scaled
    // and reparented ancestors. Changing the order changes what the later steps cover.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"root moves", [&] { root.transform().setPosition({3, 1, -2}); }},
        {"middle turns", [&] { middle.transform().setLocalEulerAngles({10, 70, 5}); }},
        {"leaf shifts", [&] { leaf.transform().setLocalPosition({0.5f, 0.25f, 1}); }},
        {"middle scales", [&] { middle.transform().setLocalScale({2, 1, 0.5f}); }},
        {"root is posed", [&] { root.transform().setPositionAndRotation({-7, 2, 9}, Quaternion::euler({0, 33, 12})); }},
        {"leaf is placed in the world", [&] { leaf.transform().setPosition({1, 2, 3}); }},
        {"leaf turns in the world", [&] { leaf.transform().rotate({0, 1, 0}, 25, Space::World); }},
        {"leaf is put on the ground", [&] { leaf.transform().setPosition({1, 0, -3}); }},
        {"middle moves to another parent", [&] { middle.setParent(&other, true); }},
        {"the new parent moves", [&] { other.transform().setPosition({4, -1, 6}); }},
        // Unread between the moves: the second finds a stale subtree under the middle.
        {"middle and then the new parent move", [&] {
             middle.transform().setLocalPosition({1, 2, 3});
             other.transform().setLocalEulerAngles({0, -40, 0});
         }},
    };
    for (std::size_t step = 0; step < moves.size(); ++step) {
        const auto& [what, move] = moves[step];
        move();
        // The object other is not checked itself; its moves show through middle and leaf once they
        // hang below it.
        for (SceneObject* object : {&root, &middle, &leaf}) {
            const std::string where = std::string(what) + ", " + object->name();
            // The rotation first on odd steps, the position (while the matrix is stale) first on even
            // ones, then the matrix: each is kept apart.
            if (step % 2 == 1) expectSameBits(object->transform().rotation(), rotationFromScratch(object->transform()), where);
            if (step % 2 == 0) expectSameBits(object->transform().position(), positionFromScratch(object->transform()), where);
            // Reading the matrix must give exactly the fresh product, whichever value was read
            // before it.
            EXPECT_EQ(object->transform().localToWorld(), worldFromScratch(object->transform())) << where;
            // Position and rotation are read again now that the matrix is up to date, so the
            // answer must be the same with a stale matrix and a fresh one.
            expectSameBits(object->transform().position(), positionFromScratch(object->transform()), where);
            expectSameBits(object->transform().rotation(), rotationFromScratch(object->transform()), where);
        }
    }
}
