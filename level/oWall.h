#pragma once
// The walls that close the sides and the top: solid bodies that light up when the ball
// touches them. One base, so the ball answers every wall with one contact response.
#include "engine/core/Object.h"

/// Common base of oWallL and oWallU: a static body whose alpha rises on each ball
/// contact and decays back to the wall's resting alpha.
class oWall : public engine::Object {
  FB_OBJECT(oWall, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onContact(engine::Object& other) override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  double al = 0;  ///< the wall's alpha

 protected:
  /// How a kind of wall looks: resting and lit alpha, and the axis its lit copy jitters on.
  struct Look {
    double rest;
    double hit;
    bool vertical;  ///< jitter and stretch along y (top wall) rather than x
  };
  /// The side wall's look; the top wall overrides it.
  virtual Look look() const { return {0, 0.3, false}; }
};
