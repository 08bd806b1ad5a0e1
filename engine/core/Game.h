#pragma once
// The game: instances, rooms, subsystems and the frame loop. There is one Game at a
// time; game code reaches it through engine::game().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Room.h"
#include "engine/core/Value.h"

namespace engine {

namespace gfx {
class Renderer;
}
namespace audio {
class Audio;
}
namespace input {
class Input;
}
namespace net {
class Http;
class ImageLoader;
}  // namespace net
namespace services {
class DebugLog;
class Ads;
class GameServices;
}  // namespace services

struct GameConfig {
  bool headless = false;
  std::string assetDir;  // generated assets (manifest.json, PNG, WAV) and rooms/
  std::string dataDir;   // game.sav, quorvex.dat
  std::optional<std::uint64_t> seed;
  std::string logPath;  // empty: standard error
  bool network = true;
  bool gameServices = false;
  std::string startRoom;  // empty: the first room of the order
  std::map<std::string, std::string> settings;  // stats-url, client-id, client-secret, ...
};

class Game {
 public:
  explicit Game(GameConfig config);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Opens the renderer and audio, loads assets and rooms, enters the first room.
  bool init(std::string& error);
  /// Ends the run: game-end events to every instance, then everything is freed.
  void shutdown();

  // --- the frame loop ---
  /// Runs one frame in the fixed order of phases (see Game.cpp, runFrame).
  void runFrame();
  /// The two halves of runFrame, for benchmarks that time them apart: phases 1-8
  /// (logic and physics), then phase 9 (draw, present, audio update).
  void runLogicPhases();
  void runDrawPhase();
  /// Frames run since the start.
  std::int64_t frame() const { return frame_; }
  /// A running clock in milliseconds (real time).
  double clockMs() const;
  /// True once endGame() was called.
  bool ended() const { return ended_; }
  void setAppPaused(bool paused) { appPaused_ = paused; }
  bool appPaused() const { return appPaused_; }
  bool networkConnected() const { return config_.network; }

  // --- rooms ---
  const std::vector<Room>& rooms() const { return rooms_; }
  const Room& room() const { return rooms_[static_cast<std::size_t>(roomIndex_)]; }
  int roomIndex() const { return roomIndex_; }
  /// Index of a room by name; -1 when unknown.
  int roomIndexOf(std::string_view name) const;
  /// Requests a room change at the end of this frame (phase 8).
  void gotoRoom(int index);
  bool gotoRoom(std::string_view name);
  void restartRoom();
  /// Back to the first room with every instance (persistent ones too) gone.
  void restartGame();
  void endGame();
  /// The view camera of the current room: the room file's at every room start, then
  /// wherever the game moves it.
  const gfx::Camera& camera() const { return camera_; }
  void setCamera(float x, float y) {
    camera_.x = x;
    camera_.y = y;
  }
  /// Switches the frame of one of the room's backgrounds (until the room restarts).
  void setBackgroundFrame(int layer, int frame);
  int backgroundFrame(int layer) const;

  // --- instances ---
  /// Creates an instance now; its create event runs before this returns.
  Object* create(const TypeInfo& type, float x, float y, int depth = 0);
  template <class T>
  T* create(float x, float y, int depth = 0) {
    return static_cast<T*>(create(T::staticType(), x, y, depth));
  }
  /// Destroys an instance: its destroy event runs now, it leaves every query at once and
  /// is freed at the end of the phase.
  void destroy(Object* obj);
  /// Destroys every instance of a type (derived types included).
  void destroyAll(const TypeInfo& type);

  /// Live instances of a type (derived included) in creation order. The list may grow
  /// while it is iterated; iterate by index and skip dead entries, or use each().
  const std::vector<Object*>& instancesOf(const TypeInfo& type) const;
  int count(const TypeInfo& type) const;
  Object* first(const TypeInfo& type) const;
  Object* nth(const TypeInfo& type, int n) const;
  Object* find(InstanceId id) const;

  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::staticType()));
  }
  template <class T>
  int count() const {
    return count(T::staticType());
  }
  template <class T>
  bool exists() const {
    return count(T::staticType()) > 0;
  }
  /// Calls fn(T&) for every live instance of T; instances created meanwhile are not visited.
  template <class T, class F>
  void each(F&& fn) const {
    const auto& list = instancesOf(T::staticType());
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
      if (list[i]->alive()) fn(static_cast<T&>(*list[i]));
  }

  /// First instance of `type` whose outline overlaps `self`'s (physics broad phase).
  Object* overlapping(const Object& self, const TypeInfo& type) const;
  template <class T>
  T* overlapping(const Object& self) const {
    return static_cast<T*>(overlapping(self, T::staticType()));
  }
  /// Gap between `self`'s bounding box and the nearest one of `type` (0 when they
  /// overlap); a negative value when no instance of the type exists.
  float distanceToNearest(const Object& self, const TypeInfo& type) const;

  // --- subsystems ---
  gfx::Renderer& gfx() { return *renderer_; }
  audio::Audio& audio() { return *audio_; }
  input::Input& input() { return *input_; }
  physics::World& physics() { return *world_; }
  net::Http& http() { return *http_; }
  net::ImageLoader& images() { return *images_; }
  services::DebugLog& log() { return *log_; }
  services::Ads& ads() { return *ads_; }
  services::GameServices& gameServices() { return *gameServices_; }
  Random& random() { return random_; }
  const GameConfig& config() const { return config_; }

  /// A path in the data directory.
  std::string dataPath(std::string_view file) const;
  /// A configuration setting (stats-url, client-id, ...); `fallback` when unset.
  std::string setting(const std::string& name, const std::string& fallback = "") const;

  /// Game-wide variables (OurName, board, ...), printed by scripts as global.NAME.
  Json& global(const std::string& name) { return globals_[name]; }
  const Json& globals() const { return globals_; }

  // --- pointer in room coordinates (through the camera) ---
  float mouseX() const;
  float mouseY() const;
  void screenToRoom(float sx, float sy, float& rx, float& ry) const;
  void roomToScreen(float rx, float ry, float& sx, float& sy) const;

  // --- sound shortcuts by name (unknown names do nothing) ---
  void playSound(std::string_view name, int priority, bool loop);
  void stopSound(std::string_view name);
  void pauseSound(std::string_view name);
  bool soundPlaying(std::string_view name) const;
  bool soundPaused(std::string_view name) const;
  bool soundCanPlay(std::string_view name) const;
  void setSoundGain(std::string_view name, float gain);
  void setSoundPitch(std::string_view name, float pitch);
  /// Sprite id by name, cached; kNoSprite when unknown.
  gfx::SpriteId spriteId(std::string_view name) const;

  // --- hooks for scripted runs and the autoplayer ---
  /// For the next `frames` frames, contact events between a and b in the physics phase.
  void injectContact(InstanceId a, InstanceId b, int frames);
  /// A platform notification delivered in the next frame's asynchronous phase.
  void queueNotification(const std::string& service, Json data);
  /// Called at the start of every frame before input is sampled, while autoplay is on.
  void setAutoplayer(std::function<void(Game&)> fn) { autoplayer_ = std::move(fn); }
  /// The autoplayer every game constructed afterwards starts with; game code registers
  /// it once at static initialisation (see AutoplayerRegistrar).
  static void setDefaultAutoplayer(std::function<void(Game&)> fn);
  void setAutoplay(bool on) { autoplay_ = on; }
  bool autoplay() const { return autoplay_; }

  /// The fixed phases, for tests that check the frame order.
  enum class Phase { Async, Physics, LeaveRoom, Timers, Keys, Step, Gestures, RoomChange, Draw, Idle };
  Phase phase() const { return phase_; }

 private:
  void enterRoom(int index, bool restartGame);
  void applyRoomChange();
  void freeDestroyed();
  void registerInstance(Object* obj);
  void advanceAnimation();
  void runAsync();
  void runPhysics();
  void runLeaveRoom();
  void runTimers();
  void runKeys();
  void runSteps();
  void runGestures();
  void runDraw();
  template <class F>
  void forEachLive(F&& fn);

  GameConfig config_;
  std::unique_ptr<gfx::Renderer> renderer_;
  std::unique_ptr<audio::Audio> audio_;
  std::unique_ptr<input::Input> input_;
  std::unique_ptr<physics::World> world_;
  std::unique_ptr<net::Http> http_;
  std::unique_ptr<net::ImageLoader> images_;
  std::unique_ptr<services::DebugLog> log_;
  std::unique_ptr<services::Ads> ads_;
  std::unique_ptr<services::GameServices> gameServices_;
  Random random_;

  std::vector<Room> rooms_;
  int roomIndex_ = 0;
  std::vector<int> backgroundFrames_;
  gfx::Camera camera_;
  std::optional<int> pendingRoom_;
  bool pendingRestartGame_ = false;
  bool ended_ = false;
  bool appPaused_ = false;
  bool autoplay_ = false;
  std::function<void(Game&)> autoplayer_;

  std::vector<std::unique_ptr<Object>> instances_;     // creation order, owning
  std::vector<std::vector<Object*>> byType_;           // per type index, derived included
  std::vector<int> liveCount_;                         // per type index
  std::unordered_map<InstanceId, Object*> byId_;  // looked up on every contact and overlap
  InstanceId nextId_ = 1;
  bool haveDestroyed_ = false;

  struct Injected {
    InstanceId a, b;
    int frames;
  };
  std::vector<Injected> injected_;
  // Reused every frame so the loop does not allocate.
  std::vector<std::pair<InstanceId, InstanceId>> contactPairs_;
  std::vector<Object*> drawOrder_;
  std::vector<std::pair<std::string, Json>> notifications_;

  Json globals_ = Json::object();
  std::int64_t frame_ = 0;
  Phase phase_ = Phase::Idle;
  mutable std::map<std::string, gfx::SpriteId, std::less<>> spriteCache_;
};

/// Registers the default autoplayer at static initialisation:
/// `static engine::AutoplayerRegistrar reg(&play);`
struct AutoplayerRegistrar {
  explicit AutoplayerRegistrar(std::function<void(Game&)> fn) { Game::setDefaultAutoplayer(std::move(fn)); }
};

/// The current game; only valid between Game's construction and destruction.
Game& game();
bool hasGame();

}  // namespace engine
