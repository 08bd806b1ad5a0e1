#pragma once
// What the seven pinned kinds share: two nails placed from the box's (shifted) position,
// a pin joint to each, a contact that deletes the kind's joint(s) so the box hangs from
// the other nail (or falls free), and a hit timer of the kind's own length.
#include "engine/physics/World.h"
#include "level/boxes/oBoxParent.h"

/// Base of the pinned kinds; not an object type of its own (queries name oBoxParent or
/// the kind). Each kind gives its nail table row through pins().
class PinnedBox : public oBoxParent {
 public:
  void onCreate() override;
  void onLeaveRoom() override;
  static void describe(engine::FieldTable& t);

  engine::physics::JointId jN = engine::physics::kNoJoint;   ///< joint to the first nail
  engine::physics::JointId jN1 = engine::physics::kNoJoint;  ///< joint to the second nail

 protected:
  /// Which joints a contact deletes.
  enum class Deletes { First, Second, Both };
  /// One row of the nail table; offsets from the shifted position.
  struct Pins {
    float shift;
    float firstX, firstY;
    float secondX, secondY;
    bool keepsSecond;  ///< false: the handle of the second joint is not kept
    Deletes deletes;
    int hitFrames;
  };
  virtual Pins pins() const = 0;

  Kind kind() const override;
  void contactResponse() override;

 private:
  engine::physics::JointId pin(float dx, float dy);
};
