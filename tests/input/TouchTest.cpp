/*
 * Checks how finger and mouse events turn into a list of touches with a phase, an id and a
 * movement per frame. Events are queued and take effect when a frame is stepped, so several events
 * sent before one step are merged or spread over frames. An ended touch stays listed for the frame
 * that reports its end and is gone in the next.
 */
#include <gtest/gtest.h>

#include "tests/input/InputFixture.h"

using namespace engine;

namespace {
class Touches : public test::InputFixture {};
}  // namespace

TEST_F(Touches, AFingerDragReportsItsMovementEachFrame) {
    sendAndStep(TouchEvent{77, TouchAction::Down, {100, 100}});
    ASSERT_EQ(in().touchCount(), 1);
    // The platform's finger number, 77, is not passed on; the touch gets the small id 0.
    EXPECT_EQ(in().touch(0).id, 0);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);

    send(TouchEvent{77, TouchAction::Move, {104, 100}});
    // Two moves in one frame add up: (4, 0) and then (6, -2) give the delta (10, -2) checked
    // below.
    sendAndStep(TouchEvent{77, TouchAction::Move, {110, 98}});
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in().touch(0).deltaPosition, (Vector2{10, -2}));

    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().touch(0).deltaPosition, (Vector2{}));

    sendAndStep(TouchEvent{77, TouchAction::Up, {110, 98}});
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(Touches, SecondFingerTakesTheLowestFreeId) {
    send(TouchEvent{5, TouchAction::Down, {1, 1}});
    sendAndStep(TouchEvent{9, TouchAction::Down, {2, 2}});
    sendAndStep(TouchEvent{5, TouchAction::Up, {1, 1}});
    // Drops the ended touch of finger 5, which frees id 0 for the next finger.
    frame();
    sendAndStep(TouchEvent{12, TouchAction::Down, {3, 3}});
    ASSERT_EQ(in().touchCount(), 2);
    // Index and id differ: finger 9 keeps id 1 but is now first in the list, while finger 12 is
    // appended with the freed id 0.
    EXPECT_EQ(in().touch(0).id, 1);
    EXPECT_EQ(in().touch(1).id, 0);
}

TEST_F(Touches, TheLeftMouseButtonStandsInForOneTouch) {
    sendAndStep(MouseMoveEvent{{50, 60}});
    // Moving the mouse with no button down makes no touch.
    EXPECT_EQ(in().touchCount(), 0);
    sendAndStep(MouseButtonEvent{0, true, {50, 60}});
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).id, kMouseTouchId);
    sendAndStep(MouseMoveEvent{{58, 60}});
    EXPECT_EQ(in().touch(0).deltaPosition, (Vector2{8, 0}));
    sendAndStep(MouseButtonEvent{0, false, {58, 60}});
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(Touches, AQuickTapBeginsInOneFrameAndEndsInTheNext) {
    send(TouchEvent{1, TouchAction::Down, {5, 5}});
    // Held back one frame, so that Began and Ended are both seen.
    send(TouchEvent{1, TouchAction::Up, {5, 5}});
    frame();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
}

TEST_F(Touches, RealFingersHideTheMouseStandIn) {
    sendAndStep(MouseButtonEvent{0, true, {50, 60}});
    sendAndStep(TouchEvent{3, TouchAction::Down, {7, 8}});
    // The mouse button is still down, yet the count is 1 and not 2, and the position is the
    // finger's.
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).position, (Vector2{7, 8}));
}
