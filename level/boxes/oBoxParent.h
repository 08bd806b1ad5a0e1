#pragma once
// The box base: what every box kind shares. The hit timer that turns hits into lost
// hit points, breaking and scoring, laser and explosion hits, the emergence glow with
// its creation sound, the jitter while flashing, and the drawing at the body.
//
// How a kind plugs in (every hook has the plain box's behaviour as its default):
//   kind()             creation values (hp, strips, points, emerg, first frame, type);
//                      a kind that shifts its x does so before calling onCreate() here
//   contactResponse()  one frame of ball contact (the standard response by default)
//   hitTaken()         hit-timer expiry (flash off, one hit point less)
//   breakPoints()      points of a finished break (prScr times the multiplier)
// The level controller wins the stage when no instance of this base is left.
// Kinds with their own step or drawing build them from the step*/draw* pieces below,
// which are the base's own, in the base's order.
#include <string>

#include "engine/core/Object.h"

/// Every box kind derives from this; the stage is won when no instance remains.
class oBoxParent : public engine::Object {
  FB_OBJECT(oBoxParent, engine::Object)
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onContact(engine::Object& other) override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  /// The hit timer: its expiry clears the flash and costs one hit point.
  static constexpr int kHitTimer = 0;
  static constexpr int kHitFrames = 5;
  /// Frame index of the destruction strip at which a breaking box is removed.
  static constexpr int kBreakFrame = 8;

  /// The field `type`: "laserL" / "laserR" for the laser kinds, selecting the laser
  /// decoration (named apart from type(), the object's run-time type).
  std::string boxType;
  int hp = 1;          ///< hit points; at 0 or below the box breaks
  int blick = 0;       ///< hit flash
  double rx = 0, ry = 0;  ///< drawing jitter while flashing
  double xs = 1;       ///< vertical scale of the drawing, scale of the glow
  double al2 = 0;      ///< glow alpha
  double alSp = 0;     ///< glow target of the emergence
  int emerg = 1;       ///< emergence running
  engine::gfx::SpriteId sprDest = engine::gfx::kNoSprite;   ///< destruction strip
  engine::gfx::SpriteId sprBlick = engine::gfx::kNoSprite;  ///< flash overlay
  int prScr = 1;       ///< points before the bonus multiplier

 protected:
  /// Creation values of a kind (the plain box's by default).
  struct Kind {
    const char* type = "";
    int hp = 1;
    const char* sprDest = "sBreakStd";
    const char* sprBlick = "sFlashStd";
    int prScr = 1;
    int emerg = 1;
    int frame = 0;
  };
  virtual Kind kind() const { return {}; }
  /// Answers one frame of ball contact; the standard response unless a kind overrides it.
  virtual void contactResponse();
  /// The hit timer ran out: flash off and one hit point less.
  virtual void hitTaken();

  /// Kinds' building blocks, in the base step's order.
  /// Points a box scores when it is removed after its strip: prScr times the multiplier.
  virtual int breakPoints() const;
  /// Breaking and destruction; true when the box was destroyed. `sparks` adds one
  /// score spark per point, `counted` adds the box to the broken-box count.
  bool stepDestruction(bool sparks, bool counted);
  /// Jitter while flashing, and the growth of xs back to 1.
  void stepJitterAndScale();
  /// The creation sound of an emerging box: gated (the base's), every frame at gain 0.1
  /// whatever the preference says (invisible and strong boxes), or none (fragments).
  enum class EmergeSound { Gated, Always, None };
  /// Emergence glow: rises to alSp, then fades to 0.
  void stepEmergence(EmergeSound sound);
  /// Laser hits (oLaser, then oLaserL) and explosion hits.
  void stepHazardHits();
  /// Steps 1 and 2 of the standard response: flash, and the hit sound pitched by the
  /// bonus counter when sound is on.
  void flashAndHitSound();

  /// Drawing pieces: the body at `alpha`, the flash overlay, the glow, the laser decoration.
  void drawBody(float alpha) const;
  void drawFlash() const;
  void drawGlow() const;
  void drawLaserDecoration() const;

  /// Laser kinds only: a beam is being fired (drawn by the laser decoration).
  int fire = 0;
};
