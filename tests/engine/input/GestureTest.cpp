// Primary button, taps, drags and keys as the frame loop samples them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::input::Input;

namespace {
// Feeds pointer, key and text events to Input and checks what it reports after each beginFrame.
// Events are queued between frames and beginFrame turns them into that frame's state, so a check
// made before it would see the previous frame. This helper passes several frames without new
// events, which is how the tests hold a button for a given time.
void holdFrames(Input& in, int n) {
  for (int i = 0; i < n; ++i) in.beginFrame();
}
}  // namespace

TEST(Gestures, TapWithinOneFrameReadsPressedAndReleasedButNotHeld) {
  Input in;
  // Press and release both fall before one sample, so both edges are seen although the button is
  // already up.
  in.pointerTap(100, 200);
  in.beginFrame();
  EXPECT_TRUE(in.pressed());
  EXPECT_TRUE(in.released());
  EXPECT_FALSE(in.held());
  EXPECT_TRUE(in.gestures().tap);
  EXPECT_FLOAT_EQ(in.gestures().x, 100);
  in.beginFrame();
  EXPECT_FALSE(in.gestures().tap) << "a gesture lasts one frame";
}

TEST(Gestures, ReleaseIsATapOnlyWithinFifteenFrames) {
  struct Case {
    int heldFrames;
    bool tap;
  };
  // The cases sit on both sides of the limit: 15 held frames still make a tap, 16 do not.
  for (Case c : {Case{1, true}, Case{15, true}, Case{16, false}}) {
    Input in;
    in.pointerDown(10, 10);
    holdFrames(in, c.heldFrames);  // frames in which the button reads held
    EXPECT_TRUE(in.held());
    in.pointerUp(10, 10);
    in.beginFrame();
    EXPECT_TRUE(in.released());
    EXPECT_EQ(in.gestures().tap, c.tap) << c.heldFrames << " frames held";
  }
}

TEST(Gestures, MovingMoreThanEightPixelsStartsADragAndReleaseEndsIt) {
  Input in;
  in.pointerDown(100, 100);
  in.beginFrame();
  in.pointerMove(108, 100);  // exactly 8: not yet
  in.beginFrame();
  EXPECT_FALSE(in.gestures().dragStart);
  // Only 1 px from the last position but 9 from the press, so the distance is measured from the
  // press.
  in.pointerMove(109, 100);
  in.beginFrame();
  EXPECT_TRUE(in.gestures().dragStart);
  in.pointerMove(150, 100);
  in.beginFrame();
  EXPECT_TRUE(in.gestures().dragging);
  in.beginFrame();
  EXPECT_FALSE(in.gestures().dragging) << "dragging fires only on frames that move";
  in.pointerUp(150, 100);
  in.beginFrame();
  EXPECT_TRUE(in.gestures().dragEnd);
  // Only five frames passed before the release, within the tap limit, so it is the drag that rules
  // out the tap.
  EXPECT_FALSE(in.gestures().tap);
}

TEST(Keys, HeldFromKeyDownFrameReleasedInTheReleaseFrame) {
  Input in;
  in.keyDown("Right");
  in.beginFrame();
  EXPECT_TRUE(in.keyHeld("Right"));
  in.beginFrame();
  EXPECT_TRUE(in.keyHeld("Right"));
  in.keyUp("Right");
  in.beginFrame();
  EXPECT_FALSE(in.keyHeld("Right"));
  EXPECT_TRUE(in.keyReleased("Right"));
  in.beginFrame();
  EXPECT_FALSE(in.keyReleased("Right"));
}

TEST(TextEntry, TypingReachesTheBufferOnlyWhileShown) {
  Input in;
  in.typeText("ignored");
  in.beginFrame();
  EXPECT_EQ(in.textBuffer(), "");
  in.showKeyboard(true);
  in.typeText("Анон");
  in.beginFrame();
  EXPECT_EQ(in.textBuffer(), "Анон");
  // Replaces the text at once, without waiting for beginFrame.
  in.setTextBuffer("Bob");
  EXPECT_EQ(in.textBuffer(), "Bob");
}
