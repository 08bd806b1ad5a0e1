#pragma once
// What the menu streaks share: a straight flight at `sp` px per frame along `dir`, the
// position at the start of each frame kept as the far end of the trail line, and
// removal once out of the room. Not an object type of its own.
#include "engine/core/Object.h"
#include "engine/gfx/Colour.h"

namespace level {

class Streak : public engine::Object {
 public:
  void onLeaveRoom() override;

  double xs = 0;   ///< drawn scale
  double al = 0;   ///< alpha
  engine::gfx::Colour col = engine::gfx::colours::white;
  float cntX = 0, cntY = 0;  ///< position at the start of the frame: the trail's far end
  double sp = 0;   ///< speed in px per frame (the level map raises it while a level is entered)
  double dir = 0;  ///< direction of flight in degrees

  template <class T>
  static void describeStreak(engine::FieldTable& t) {
    t.add("xs", static_cast<double T::*>(&T::xs))
        .add("al", static_cast<double T::*>(&T::al))
        .add("col", static_cast<engine::gfx::Colour T::*>(&T::col))
        .add("cntX", static_cast<float T::*>(&T::cntX))
        .add("cntY", static_cast<float T::*>(&T::cntY))
        .add("sp", static_cast<double T::*>(&T::sp))
        .add("dir", static_cast<double T::*>(&T::dir));
  }

 protected:
  /// Creation of a level-map streak (oPyl, oPyl3): re-seeds, then picks scale, aim,
  /// speed, alpha and colour. Its own sprite, or oPyl's when the assets have none for it.
  void launchMapStreak();
  /// Aims at (1280, a random height of the view), as every streak does at creation.
  void aimAtRightEdge();
  /// Keeps the trail's far end, then moves one frame along dir at sp.
  void fly();
  /// The sprite at `frame`, scaled xs, tinted col, at al minus a random flicker, and the
  /// trail line back to (cntX, cntY).
  void drawStreak(int frame, float lineWidth, float lineAlpha) const;
};

}  // namespace level
