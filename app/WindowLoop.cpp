/*
 * Drives the game from an SDL window. Each turn of the loop drains the event queue into the game's
 * input, matches SDL's text entry to the state the game asks for, runs one frame and then sleeps
 * until the next is due. Pointer positions go to the input twice, converted to view coordinates
 * and as raw window pixels. Closing the window, the game ending or the smoke-test limit stops the
 * loop.
 */
#include "app/WindowLoop.h"

#include <SDL.h>

#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"

namespace app {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;

// Feeds one SDL event to the game; false when the window was closed.
bool handleEvent(engine::Game& game, const SDL_Event& e) {
  engine::input::Input& in = game.input();
  engine::gfx::Renderer& gfx = game.gfx();
  float vx = 0, vy = 0;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        game.setAppPaused(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        game.setAppPaused(false);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      gfx.windowToView(e.motion.x, e.motion.y, vx, vy);
      in.pointerMove(vx, vy);
      in.setRawPosition(float(e.motion.x), float(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      gfx.windowToView(e.button.x, e.button.y, vx, vy);
      in.setRawPosition(float(e.button.x), float(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.pointerDown(vx, vy);
      else
        in.pointerUp(vx, vy);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // The first touch is the finger; further touches while it is down are ignored.
      static SDL_FingerID finger = -1;
      if (e.type == SDL_FINGERDOWN) {
        // -1 means that no touch is being followed. The static keeps the id between calls, so the
        // motion and release of other fingers are dropped below.
        if (finger != -1) break;
        finger = e.tfinger.fingerId;
      } else if (e.tfinger.fingerId != finger) {
        break;
      }
      int w = 0, h = 0;
      SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID);
      if (win) SDL_GetWindowSize(win, &w, &h);
      // SDL reports touches as fractions of the window: x = 0.5 in a window 800 wide becomes pixel
      // 400, the unit mouse events already use.
      int wx = int(e.tfinger.x * float(w)), wy = int(e.tfinger.y * float(h));
      gfx.windowToView(wx, wy, vx, vy);
      in.setRawPosition(float(wx), float(wy));
      if (e.type == SDL_FINGERDOWN) {
        in.pointerDown(vx, vy);
      } else if (e.type == SDL_FINGERUP) {
        in.pointerUp(vx, vy);
        // Frees the slot; without this no later touch would be accepted.
        finger = -1;
      } else {
        in.pointerMove(vx, vy);
      }
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        // Holding the keys toggles only once, and the break keeps this key press from the game.
        if (!e.key.repeat) gfx.toggleFullscreen();
        break;
      }
      if (!e.key.repeat) in.keyDown(SDL_GetKeyName(key));
      break;
    }
    case SDL_KEYUP:
      in.keyUp(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      in.typeText(e.text.text);
      break;
    default:
      break;
  }
  return true;
}
}  // namespace

void runWindowLoop(engine::Game& game, int smokeFrames) {
  bool textInput = false;
  double next = game.clockMs();
  int frames = 0;
  while (!game.ended()) {
    SDL_Event e;
    // The handler is called before `open` is tested, so events queued behind a quit are still
    // delivered.
    bool open = true;
    while (SDL_PollEvent(&e)) open = handleEvent(game, e) && open;
    if (!open) break;
    // The text entry stands in for the on-screen keyboard.
    if (game.input().keyboardShown() != textInput) {
      textInput = game.input().keyboardShown();
      textInput ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    game.runFrame();
    if (smokeFrames > 0 && ++frames >= smokeFrames) break;
    // Advancing by the exact period, not from the current time, keeps rounding from adding up: a
    // wait of 16.67 ms sleeps 16, and the remainder carries into the next wait. A lag of up to 100
    // ms is made up by running frames without sleeping.
    next += kFrameMs;
    const double now = game.clockMs();
    if (next > now)
      SDL_Delay(static_cast<Uint32>(next - now));
    else if (now - next > 100)
      next = now;  // fell far behind (a stall): don't try to catch up in a burst
  }
}

}  // namespace app
