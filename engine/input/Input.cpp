/*
 * Queues raw pointer, key and text changes, then replays them in arrival order in beginFrame(),
 * which turns them into one frame's state. Presses, releases and gestures last a single frame,
 * while the held button, held keys and a drag in progress carry over. Readers see new input only
 * after the next beginFrame().
 */
#include "engine/input/Input.h"

#include <cmath>

namespace engine::input {

void Input::pointerMove(float sx, float sy) { queue_.push_back({Change::Move, sx, sy, {}}); }
void Input::pointerDown(float sx, float sy) { queue_.push_back({Change::Down, sx, sy, {}}); }
void Input::pointerUp(float sx, float sy) { queue_.push_back({Change::Up, sx, sy, {}}); }
void Input::pointerTap(float sx, float sy) { queue_.push_back({Change::Tap, sx, sy, {}}); }
void Input::keyDown(std::string_view name) { queue_.push_back({Change::KeyDown, 0, 0, std::string(name)}); }
void Input::keyUp(std::string_view name) { queue_.push_back({Change::KeyUp, 0, 0, std::string(name)}); }
void Input::typeText(std::string_view utf8) { queue_.push_back({Change::Text, 0, 0, std::string(utf8)}); }

// Takes effect at once, unlike the queued changes: text is kept or dropped by the value in force
// when beginFrame() replays it.
void Input::showKeyboard(bool shown) { keyboardShown_ = shown; }

bool Input::keyHeld(std::string_view name) const { return keysHeld_.count(std::string(name)) > 0; }
bool Input::keyReleased(std::string_view name) const { return keysReleased_.count(std::string(name)) > 0; }

void Input::beginFrame() {
  pressed_ = released_ = false;
  gestures_ = Gestures{};
  keysReleased_.clear();
  bool moved = false;
  bool tapNow = false;
  // A key pressed and released within one frame still reads as held in that frame.
  std::set<std::string> releaseAfter;

  for (Change& c : queue_) {
    switch (c.kind) {
      case Change::Move:
        // Compared step by step, so moving away and back within a frame still counts as movement.
        moved = moved || c.x != x_ || c.y != y_;
        x_ = c.x, y_ = c.y;
        break;
      case Change::Down:
        x_ = c.x, y_ = c.y;
        // A second down while held updates the position but keeps the first press point and frame
        // count.
        if (!held_) {
          held_ = pressed_ = true;
          pressFrames_ = 0;
          dragging_ = false;
          pressX_ = c.x, pressY_ = c.y;
        }
        break;
      case Change::Up:
        x_ = c.x, y_ = c.y;
        if (held_) {
          held_ = false;
          released_ = true;
          if (dragging_) {
            gestures_.dragEnd = true;
          } else if (pressFrames_ + 1 <= kTapFrames) {  // frames held, the press frame included
            // A press in frame 1 released in frame 16 has counted 14, and 14 + 1 = 15 still makes
            // a tap; a release in frame 17 does not.
            tapNow = true;
          }
          dragging_ = false;
        }
        break;
      case Change::Tap:
        x_ = c.x, y_ = c.y;
        held_ = false;
        dragging_ = false;
        pressed_ = released_ = true;
        pressX_ = c.x, pressY_ = c.y;
        tapNow = true;
        break;
      case Change::KeyDown:
        keysHeld_.insert(c.text);
        keysDownThisFrame_.insert(c.text);
        break;
      case Change::KeyUp:
        if (keysDownThisFrame_.count(c.text)) {
          releaseAfter.insert(c.text);
        } else if (keysHeld_.erase(c.text)) {
          // Reported only if the key was held, so a stray key-up leaves no trace.
          keysReleased_.insert(c.text);
        }
        break;
      case Change::Text:
        if (keyboardShown_) text_ += c.text;
        break;
    }
  }
  queue_.clear();
  // Without this the postponed key-up would meet its own mark next frame and be postponed again.
  keysDownThisFrame_.clear();
  for (const auto& k : releaseAfter) {
    // Down and up in one frame: held this frame, released in the next.
    queue_.push_back({Change::KeyUp, 0, 0, k});
  }

  if (held_) {
    // The press frame itself is not counted, hence the + 1 in the tap test.
    if (!pressed_) ++pressFrames_;
    const float dx = x_ - pressX_, dy = y_ - pressY_;
    // Exactly 8 px is not yet a drag; an offset of (6, 6), about 8.5 px, is. Once begun, a drag
    // lasts until release, even back at the press point.
    if (!dragging_ && std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
      dragging_ = true;
      gestures_.dragStart = true;
    } else if (dragging_ && moved) {
      gestures_.dragging = true;
    }
  }
  gestures_.tap = tapNow;
  gestures_.x = x_;
  gestures_.y = y_;
  gestures_.startX = pressX_;
  gestures_.startY = pressY_;
}

}  // namespace engine::input
