#pragma once
// Pointer, primary button, keys and text entry, sampled once per frame. The platform
// (SDL events, or a script) feeds raw changes; the frame loop reads a stable state.
// The mouse's left button and the first touch are the same finger.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

/// Gestures recognised from the primary button, in screen coordinates.
struct Gestures {
  bool tap = false;        // press and release within 15 frames, not dragged
  bool dragStart = false;  // moved more than 8 px from the press while held
  bool dragging = false;   // held, dragging, and moved this frame
  bool dragEnd = false;    // released while dragging
  float x = 0, y = 0;      // where the gesture happened (screen)
  float startX = 0, startY = 0;  // where the press began
};

class Input {
 public:
  inline static constexpr int kTapFrames = 15;
  inline static constexpr float kDragThreshold = 8.0f;

  // --- raw changes, applied at the next beginFrame() ---
  void pointerMove(float sx, float sy);
  void pointerDown(float sx, float sy);
  void pointerUp(float sx, float sy);
  /// Press and release within one frame: held reads 0, pressed and released read 1.
  void pointerTap(float sx, float sy);
  void keyDown(std::string_view name);
  void keyUp(std::string_view name);
  /// Text typed while the text entry is shown.
  void typeText(std::string_view utf8);
  void setRawPosition(float dx, float dy) { rawX_ = dx; rawY_ = dy; }

  /// Starts a frame: applies the queued changes and recognises gestures.
  void beginFrame();

  // --- state of this frame (screen = GUI coordinates of the 1280x720 view) ---
  float screenX() const { return x_; }
  float screenY() const { return y_; }
  float rawX() const { return rawX_; }
  float rawY() const { return rawY_; }
  bool held() const { return held_; }
  bool pressed() const { return pressed_; }
  bool released() const { return released_; }
  const Gestures& gestures() const { return gestures_; }
  bool keyHeld(std::string_view name) const;
  bool keyReleased(std::string_view name) const;
  const std::set<std::string>& keysHeld() const { return keysHeld_; }
  const std::set<std::string>& keysReleased() const { return keysReleased_; }

  // --- text entry: stands in for the on-screen keyboard ---
  void showKeyboard(bool shown);
  bool keyboardShown() const { return keyboardShown_; }
  const std::string& textBuffer() const { return text_; }
  void setTextBuffer(std::string text) { text_ = std::move(text); }

 private:
  struct Change {
    enum Kind { Move, Down, Up, Tap, KeyDown, KeyUp, Text } kind;
    float x = 0, y = 0;
    std::string text;
  };
  std::vector<Change> queue_;
  float x_ = 0, y_ = 0, rawX_ = 0, rawY_ = 0;
  bool held_ = false, pressed_ = false, released_ = false;
  int pressFrames_ = 0;
  bool dragging_ = false;
  float pressX_ = 0, pressY_ = 0;
  Gestures gestures_;
  std::set<std::string> keysHeld_, keysReleased_, keysDownThisFrame_;
  bool keyboardShown_ = false;
  std::string text_;
};

}  // namespace engine::input
