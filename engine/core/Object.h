#pragma once
// The object and event model. Every behaviour is a type derived from engine::Object
// (or from another game type); events are virtual functions with empty defaults.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Value.h"
#include "engine/gfx/Colour.h"
#include "engine/gfx/Sprite.h"
#include "engine/physics/World.h"

namespace engine {

namespace net {
struct HttpEvent;
struct ImageEvent;
}  // namespace net

class Object;
using InstanceId = std::uint64_t;
inline constexpr InstanceId kNoInstance = 0;

/// Run-time description of an object type: name, base, factory and field table.
struct TypeInfo {
  const char* name;
  const TypeInfo* base;  // null for engine::Object
  std::unique_ptr<Object> (*make)();
  void (*describe)(FieldTable&);
  int index = -1;  // dense index assigned at registration
  bool isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
};

/// Registers a type for room files, scripts and by-type queries. Used by FB_REGISTER.
struct TypeRegistrar {
  explicit TypeRegistrar(TypeInfo& info);
};
/// Every registered type, in registration order (after static initialisation).
const std::vector<TypeInfo*>& registeredTypes();
const TypeInfo* findType(std::string_view name);

inline constexpr int kTimerCount = 12;

class Object {
 public:
  virtual ~Object() = default;
  static TypeInfo& staticType();
  virtual const TypeInfo& type() const { return staticType(); }
  static void describe(FieldTable&) {}

  // --- events (empty defaults) ---
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onStep() {}
  /// Default: the sprite at its position, frame, scale, angle, blend colour and alpha.
  virtual void onDraw();
  virtual void onDrawGui() {}
  virtual void onTimer(int index) { (void)index; }
  virtual void onContact(Object& other) { (void)other; }
  virtual void onLeaveRoom() {}
  virtual void onTap() {}
  virtual void onGlobalTap() {}
  virtual void onDragStart() {}
  virtual void onDragging() {}
  virtual void onDragEnd() {}
  virtual void onKeyHeld(std::string_view key) { (void)key; }
  virtual void onKeyReleased(std::string_view key) { (void)key; }
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  virtual void onGameEnd() {}
  virtual void onHttp(const net::HttpEvent& e) { (void)e; }
  virtual void onImageLoaded(const net::ImageEvent& e) { (void)e; }
  /// Ad and game-services notifications: a map of text keys (`type`, ...).
  virtual void onAdNotify(const Json& data) { (void)data; }
  virtual void onGameServicesNotify(const Json& data) { (void)data; }

  // --- identity ---
  InstanceId id() const { return id_; }
  bool alive() const { return !destroyed_; }
  template <class T>
  bool is() const {
    return type().isA(T::staticType());
  }

  // --- common state ---
  float x = 0, y = 0;
  int depth = 0;
  gfx::SpriteId sprite = gfx::kNoSprite;
  float frame = 0;       // image index (fractional while animating)
  float imageSpeed = 1;  // multiplies the sprite's own animation rate; 0 stops
  float xscale = 1, yscale = 1;
  float angle = 0;  // degrees
  float alpha = 1;
  gfx::Colour blend = gfx::colours::white;
  bool visible = true;
  bool persistent = false;

  /// Variables that operations leave on their caller (nmTr, ...), printed like fields.
  Json& var(const std::string& name) {
    if (!vars_.is_object()) vars_ = Json::object();
    return vars_[name];
  }
  const Json& vars() const { return vars_; }

  // --- timers: idle at -1 ---
  /// Restarts timer i at n frames, even while running.
  void setTimer(int i, int n);
  /// Starts timer i at n frames only if it is idle.
  void startTimerIfIdle(int i, int n);
  int timer(int i) const { return timers_[static_cast<std::size_t>(i)]; }

  // --- physics body (only types that call usePhysics) ---
  physics::BodyId body() const { return body_; }
  bool hasBody() const { return body_ != physics::kNoBody; }
  /// Creates this instance's body from its sprite's collision shape and physics settings.
  /// `active` false keeps it out of the simulation until setBodyActive(true).
  void usePhysics(bool active = true);
  /// Creates this instance's body from an outline and settings of its own (hit areas that
  /// the type fixes in code rather than its sprite); scaled by xscale/yscale like a sprite's.
  void usePhysicsShape(const gfx::CollisionShape& shape, const gfx::PhysicsSettings& settings, bool active = true);
  void setBodyActive(bool active);
  bool bodyActive() const;
  /// Moves the instance (and its body).
  void moveTo(float nx, float ny);
  float vx() const;
  float vy() const;
  void setVelocity(float nvx, float nvy);
  /// Body rotation in degrees (the instance's angle when it has no body).
  float bodyAngle() const;
  void setBodyAngle(float degrees);

  // --- outline ---
  /// Bounding box of the outline: the body's shape, else the sprite's shape scaled.
  physics::Aabb bounds() const;
  bool containsPoint(float px, float py) const;

  /// Shortcut to the engine's drawing of this instance's sprite (used by onDraw).
  void drawSelf() const;

 private:
  friend class Game;
  InstanceId id_ = kNoInstance;
  bool destroyed_ = false;
  std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::int64_t, kTimerCount> timerSetFrame_{};
  physics::BodyId body_ = physics::kNoBody;
  Json vars_;
};

}  // namespace engine

/// In a type's class body: `FB_OBJECT(oBall, engine::Object)`.
#define FB_OBJECT(Type, Base)                                         \
 public:                                                              \
  using Super = Base;                                                 \
  static ::engine::TypeInfo& staticType();                            \
  const ::engine::TypeInfo& type() const override { return staticType(); }

/// In the type's .cpp: `FB_REGISTER(oBall)`. The type may define
/// `static void describe(engine::FieldTable&)` (its own fields; the base's are inherited).
#define FB_REGISTER(Type)                                                                          \
  ::engine::TypeInfo& Type::staticType() {                                                         \
    static ::engine::TypeInfo info{#Type, &Type::Super::staticType(),                              \
                                   []() -> std::unique_ptr<::engine::Object> { return std::make_unique<Type>(); }, \
                                   &Type::describe};                                               \
    return info;                                                                                   \
  }                                                                                                \
  static ::engine::TypeRegistrar fbRegistrar_##Type(Type::staticType());
