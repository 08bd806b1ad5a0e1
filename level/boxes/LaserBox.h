#pragma once
// What the two laser kinds share: three hit points, armed while above one; every frame of
// ball contact while armed fires one more beam from the box's centre and shows the box's
// own beam for 10 frames; only a contact at two hit points sounds the hit.
#include "level/boxes/oBoxParent.h"

/// Base of oBoxSq and oBoxSqL; not an object type of its own.
class LaserBox : public oBoxParent {
 public:
  void onTimer(int index) override;
  static void describe(engine::FieldTable& t);
  /// A beam is being fired: the box's own beam shows (the base keeps the field).
  using oBoxParent::fire;

  /// Timer that ends the box's own beam.
  static constexpr int kFireTimer = 2;
  static constexpr int kFireFrames = 10;

 protected:
  Kind kind() const override;
  void contactResponse() override;
  /// Creates the kind's beam at a point (depth 0).
  virtual void createBeam(float bx, float by) = 0;
  /// Fires without any hit-point test, damage or sound of the box's own (the tap).
  void fireFrom(float bx, float by);
  /// The kind's "laserL" or "laserR".
  virtual const char* side() const = 0;
};
