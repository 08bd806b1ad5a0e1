/*
 * Runs the game: it owns the instances, rooms and engine services, and moves them forward one
 * frame at a time. After init() succeeds, runFrame() delivers events to instances phase by phase,
 * then draws. instances_ owns the objects, while byType_ and byId_ hold raw pointers into it and
 * liveCount_ tracks the living. Destroying an object just marks it, and freeDestroyed() releases
 * the memory between phases, so pointers held inside a phase stay valid. Room changes are likewise
 * recorded and applied at the end of the logic phases.
 */
#include "engine/core/Game.h"

#include <algorithm>
#include <iostream>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/ImageLoader.h"
#include "engine/physics/World.h"
#include "engine/services/Services.h"
#include "engine/storage/IniFile.h"

namespace engine {

namespace {
// The game that game() returns. It is dereferenced there without a check, so code that may run
// outside a game's lifetime must ask hasGame() first.
Game* current = nullptr;
services::DebugLog* currentLog = nullptr;
const auto clockStart = std::chrono::steady_clock::now();
// Gravity of every stage world, in pixels per frame per frame.
constexpr physics::Vec2 kGravity{0.0f, 0.25f};

// Device diagnostics go to standard error, not the debug log, which holds only the
// game's own lines.
void audioLog(std::string_view line) { std::cerr << line << '\n'; }

// A function-local static is built on first use, so a default can be set during static
// initialization of another source file. Each Game copies it when constructed, so a later change
// does not reach an existing one.
std::function<void(Game&)>& defaultAutoplayer() {
  static std::function<void(Game&)> fn;
  return fn;
}
}  // namespace

void Game::setDefaultAutoplayer(std::function<void(Game&)> fn) { defaultAutoplayer() = std::move(fn); }

Game& game() { return *current; }
bool hasGame() { return current != nullptr; }

Game::Game(GameConfig config) : config_(std::move(config)), autoplayer_(defaultAutoplayer()) {
  current = this;
  log_ = std::make_unique<services::DebugLog>(config_.logPath);
  currentLog = log_.get();
  if (config_.seed) random_.seedDeterministic(*config_.seed);
  input_ = std::make_unique<input::Input>();
  world_ = std::make_unique<physics::World>(kGravity);
  http_ = std::make_unique<net::Http>();
  ads_ = std::make_unique<services::Ads>();
  // Takes the log by reference, so log_ has to be created earlier.
  gameServices_ = std::make_unique<services::GameServices>(config_.gameServices, *log_);
  const auto& types = registeredTypes();
  byType_.resize(types.size());
  liveCount_.assign(types.size(), 0);
}

// Instances go first, while the renderer, audio and game() are still available to their
// destructors. The image loader was built on the renderer, so it goes before it. No onDestroy or
// onGameEnd event is sent from here.
Game::~Game() {
  instances_.clear();
  images_.reset();
  audio_.reset();
  renderer_.reset();
  // A newer Game may have taken over the global, and it must not be unhooked by an older one
  // ending.
  if (current == this) {
    current = nullptr;
    currentLog = nullptr;
  }
}

bool Game::init(std::string& error) {
  renderer_ = config_.headless ? gfx::Renderer::createHeadless() : gfx::Renderer::createWindow("Fieldbreak");
  if (!renderer_) {
    error = "cannot open the renderer";
    return false;
  }
  if (!renderer_->loadAssets(config_.assetDir)) {
    error = "cannot load the assets from " + config_.assetDir;
    return false;
  }
  audio_ = audio::Audio::create(config_.headless, &audioLog);
  // The result is ignored on purpose of continuity: missing sounds are logged and the game still
  // starts.
  if (audio_) audio_->loadSounds(config_.assetDir);
  images_ = std::make_unique<net::ImageLoader>(*http_, *renderer_);
  if (!config_.dataDir.empty()) storage::makeDirs(config_.dataDir);
  if (!loadRooms(config_.assetDir + "/rooms", rooms_, error)) return false;
  int start = 0;
  if (!config_.startRoom.empty()) {
    start = roomIndexOf(config_.startRoom);
    if (start < 0) {
      error = "unknown room " + config_.startRoom;
      return false;
    }
  }
  // Comes last because creating the room's instances can call on the renderer, audio and image
  // loader set up above.
  enterRoom(start, false);
  return true;
}

// Without a renderer init() did not get as far as entering a room, so there is nobody to notify.
void Game::shutdown() {
  if (!renderer_) return;
  forEachLive([](Object& o) { o.onGameEnd(); });
  freeDestroyed();
}

double Game::clockMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clockStart).count();
}

std::string Game::dataPath(std::string_view file) const {
  std::string dir = config_.dataDir.empty() ? "." : config_.dataDir;
  return dir + "/" + std::string(file);
}

std::string Game::setting(const std::string& name, const std::string& fallback) const {
  auto it = config_.settings.find(name);
  return it == config_.settings.end() ? fallback : it->second;
}

// ---------------------------------------------------------------------------
// The frame. This is the one place that fixes the order of the phases.
// ---------------------------------------------------------------------------
void Game::runFrame() {
  runLogicPhases();
  runDrawPhase();
}

void Game::runDrawPhase() {
  phase_ = Phase::Draw;  // 9. depth order, GUI layer, present
  runDraw();
  freeDestroyed();
  // Sound time moves with drawn frames, so calling runLogicPhases() alone does not advance it.
  if (audio_) audio_->update();
  phase_ = Phase::Idle;
}

void Game::runLogicPhases() {
  // Incremented before any phase because runTimers() compares frame_ with the frame in which a
  // timer was set.
  ++frame_;
  if (autoplay_ && autoplayer_) autoplayer_(*this);
  input_->beginFrame();

  phase_ = Phase::Async;  // 1. completed HTTP requests, image loads, notifications
  runAsync();
  // Sweeping after each phase keeps the next one from meeting dead entries. It must stay outside
  // the phases, whose loops hold indexes and raw pointers.
  freeDestroyed();
  phase_ = Phase::Physics;  // 2. world step, then contact events to both instances
  runPhysics();
  freeDestroyed();
  phase_ = Phase::LeaveRoom;  // 3.
  runLeaveRoom();
  freeDestroyed();
  phase_ = Phase::Timers;  // 4.
  runTimers();
  freeDestroyed();
  phase_ = Phase::Keys;  // 5. key held, key released
  runKeys();
  freeDestroyed();
  phase_ = Phase::Step;  // 6. step events, then sprite animation
  runSteps();
  advanceAnimation();
  freeDestroyed();
  phase_ = Phase::Gestures;  // 7. instance tap, global tap, drags
  runGestures();
  freeDestroyed();
  phase_ = Phase::RoomChange;  // 8.
  applyRoomChange();
  freeDestroyed();
}

template <class F>
void Game::forEachLive(F&& fn) {
  const std::size_t n = instances_.size();  // instances created meanwhile join next phase
  for (std::size_t i = 0; i < n; ++i) {
    Object* o = instances_[i].get();
    if (o->alive()) fn(*o);
  }
}

void Game::runAsync() {
  std::vector<net::HttpEvent> events;
  http_->poll(events);
  std::vector<net::ImageEvent> imageEvents;
  if (images_) images_->collect(events, imageEvents);
  for (const auto& e : events) forEachLive([&](Object& o) { o.onHttp(e); });
  for (const auto& e : imageEvents) forEachLive([&](Object& o) { o.onImageLoaded(e); });
  // The queue is emptied before delivery, so a notification queued by a handler waits for the next
  // frame instead of changing the list being walked.
  auto notes = std::move(notifications_);
  notifications_.clear();
  for (const auto& [service, data] : notes) {
    if (service == "ads")
      forEachLive([&](Object& o) { o.onAdNotify(data); });
    else
      forEachLive([&](Object& o) { o.onGameServicesNotify(data); });
  }
}

void Game::runPhysics() {
  world_->step();
  for (auto& inst : instances_) {
    Object& o = *inst;
    if (!o.alive() || o.body_ == physics::kNoBody || !world_->active(o.body_)) continue;
    physics::Vec2 p = world_->position(o.body_);
    // For an active body the world is the authority: a value written straight to x, y or angle is
    // replaced here.
    o.x = p.x;
    o.y = p.y;
    o.angle = world_->angle(o.body_);
  }
  // Touching pairs from the world plus injected ones, each pair once, older first.
  auto& pairs = contactPairs_;
  pairs.assign(world_->touching().begin(), world_->touching().end());
  for (auto& inj : injected_) {
    // An injection with frames 2 adds its pair in this step and the next, then is erased below
    // with its counter at 0.
    if (inj.frames-- <= 0) continue;
    // Ids grow with creation, so the smaller one is the older. This ordering lets sort and unique
    // merge an injected pair with the same pair from the world.
    pairs.emplace_back(std::min(inj.a, inj.b), std::max(inj.a, inj.b));
  }
  std::erase_if(injected_, [](const Injected& i) { return i.frames <= 0; });
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  for (const auto& [ida, idb] : pairs) {
    // Pairs carry ids and are looked up afresh, because an earlier contact handler may have
    // destroyed either side.
    Object* a = find(ida);
    Object* b = find(idb);
    if (!a || !b || !a->alive() || !b->alive()) continue;
    a->onContact(*b);
    // The first handler may have destroyed itself or the other object, in which case the second
    // call is dropped.
    if (a->alive() && b->alive()) b->onContact(*a);
  }
}

// Sent in each frame the box is wholly outside, not just on crossing. The comparisons are strict,
// so in a room 640 wide a left edge at 640 is still inside. Instances with neither sprite nor body
// are left out.
void Game::runLeaveRoom() {
  const Room& r = room();
  forEachLive([&](Object& o) {
    if (o.sprite == gfx::kNoSprite && o.body_ == physics::kNoBody) return;
    physics::Aabb b = o.bounds();
    if (b.right < 0 || b.left > r.width || b.bottom < 0 || b.top > r.height) o.onLeaveRoom();
  });
}

void Game::runTimers() {
  forEachLive([&](Object& o) {
    for (int i = 0; i < kTimerCount; ++i) {
      auto k = static_cast<std::size_t>(i);
      // A negative value means idle. Skipping the frame in which a timer was set makes the delay
      // independent of the phase that set it: 3 set in frame 10 fires in frame 13.
      if (o.timers_[k] < 0 || o.timerSetFrame_[k] == frame_) continue;
      if (--o.timers_[k] == 0) {
        // Marked idle before the event so that onTimer() can set the same timer again without
        // being overwritten.
        o.timers_[k] = -1;
        o.onTimer(i);
        if (!o.alive()) return;
      }
    }
  });
}

void Game::runKeys() {
  for (const auto& key : input_->keysHeld()) forEachLive([&](Object& o) { o.onKeyHeld(key); });
  for (const auto& key : input_->keysReleased()) forEachLive([&](Object& o) { o.onKeyReleased(key); });
}

void Game::runSteps() {
  forEachLive([](Object& o) { o.onStep(); });
}

void Game::advanceAnimation() {
  forEachLive([&](Object& o) {
    if (o.sprite == gfx::kNoSprite || o.imageSpeed == 0) return;
    const gfx::SpriteInfo* info = renderer_->info(o.sprite);
    if (!info || info->frames <= 1) return;
    o.frame += o.imageSpeed * info->animSpeed;
    const float n = static_cast<float>(info->frames);
    // Wraps while keeping the fraction: with 4 frames, 3.75 plus 0.5 gives 4.25 and continues at
    // 0.25.
    if (o.frame >= n) o.frame = std::fmod(o.frame, n);
    if (o.frame < 0) o.frame = n + std::fmod(o.frame, n);
  });
}

void Game::runGestures() {
  const input::Gestures& g = input_->gestures();
  if (g.tap) {
    float rx, ry;
    // Converted once, so a handler that moves the camera does not shift the point tested for the
    // remaining instances. A tapped instance gets onTap() first and then the global tap as well.
    screenToRoom(g.x, g.y, rx, ry);
    forEachLive([&](Object& o) {
      if (o.containsPoint(rx, ry)) o.onTap();
    });
    forEachLive([](Object& o) { o.onGlobalTap(); });
  }
  if (g.dragStart) forEachLive([](Object& o) { o.onDragStart(); });
  if (g.dragging) forEachLive([](Object& o) { o.onDragging(); });
  if (g.dragEnd) forEachLive([](Object& o) { o.onDragEnd(); });
}

void Game::runDraw() {
  gfx::Renderer& r = *renderer_;
  r.beginFrame();
  r.setCamera(camera_);
  const Room& rm = room();
  if (!(rm.colour == gfx::colours::black)) r.drawRect(0, 0, float(rm.width), float(rm.height), rm.colour, 1);
  for (std::size_t i = 0; i < rm.backgrounds.size(); ++i) {
    gfx::SpriteId bg = spriteId(rm.backgrounds[i].sprite);
    // backgroundFrames_ was filled from this room's backgrounds in enterRoom(), so both lists
    // share their indexes.
    if (bg != gfx::kNoSprite) r.drawBackground(bg, backgroundFrames_[i], 0, 0);
  }
  auto& order = drawOrder_;
  order.clear();
  for (auto& inst : instances_)
    if (inst->alive() && inst->visible) order.push_back(inst.get());
  // Greater depth is drawn first and so lies behind. The stable sort keeps creation order among
  // equal depths, putting newer instances on top.
  std::stable_sort(order.begin(), order.end(), [](Object* a, Object* b) { return a->depth > b->depth; });
  for (Object* o : order) {
    // An earlier draw event may have destroyed this one. The pointer is still good, since the
    // sweep waits until runDraw() returns.
    if (!o->alive()) continue;
    // Reset for each instance so that one object's blend or alpha does not leak into the next.
    r.setBlend(gfx::Blend::Normal);
    r.setGlobalAlpha(1);
    o->onDraw();
  }
  r.beginGui();
  // Reuses the list built above, so instances created while drawing first appear in the next
  // frame.
  for (Object* o : order) {
    if (!o->alive()) continue;
    r.setBlend(gfx::Blend::Normal);
    r.setGlobalAlpha(1);
    o->onDrawGui();
  }
  r.setBlend(gfx::Blend::Normal);
  r.setGlobalAlpha(1);
  r.endFrame();
}

// ---------------------------------------------------------------------------
// Rooms
// ---------------------------------------------------------------------------
int Game::roomIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Records the request for the room change phase. A later valid request replaces it, and an index
// out of range is ignored.
void Game::gotoRoom(int index) {
  if (index >= 0 && index < static_cast<int>(rooms_.size())) pendingRoom_ = index;
}

bool Game::gotoRoom(std::string_view name) {
  int i = roomIndexOf(name);
  if (i < 0) return false;
  gotoRoom(i);
  return true;
}

void Game::restartRoom() { pendingRoom_ = roomIndex_; }

void Game::restartGame() { pendingRestartGame_ = true; }

void Game::endGame() { ended_ = true; }

void Game::setBackgroundFrame(int layer, int frame) {
  if (layer >= 0 && layer < static_cast<int>(backgroundFrames_.size()))
    backgroundFrames_[static_cast<std::size_t>(layer)] = frame;
}

int Game::backgroundFrame(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(backgroundFrames_.size())) return -1;
  return backgroundFrames_[static_cast<std::size_t>(layer)];
}

void Game::applyRoomChange() {
  // A restart wins over a pending room. Both requests are cleared before entering, so one made by
  // a room or create event is kept for the next frame.
  if (pendingRestartGame_) {
    pendingRestartGame_ = false;
    pendingRoom_.reset();
    enterRoom(0, true);
  } else if (pendingRoom_) {
    int target = *pendingRoom_;
    pendingRoom_.reset();
    enterRoom(target, false);
  }
}

void Game::enterRoom(int index, bool restartGame) {
  // Runs while the old room is still current. Anything created by these handlers is removed below
  // too, unless it is persistent.
  forEachLive([](Object& o) { o.onRoomEnd(); });
  // Leaving a room removes its instances without destroy events; persistent ones stay.
  for (auto& inst : instances_) {
    Object& o = *inst;
    if (!o.alive() || (o.persistent && !restartGame)) continue;
    o.destroyed_ = true;
    if (o.body_ != physics::kNoBody) world_->destroyBody(o.body_);
    o.body_ = physics::kNoBody;
    haveDestroyed_ = true;
    for (const TypeInfo* t = &o.type(); t; t = t->base) --liveCount_[static_cast<std::size_t>(t->index)];
  }
  // The old instances are gone before the new ones are created, so onCreate() handlers find just
  // the survivors and the instances made so far.
  freeDestroyed();
  if (restartGame) globals_ = Json::object();
  roomIndex_ = index;
  const Room& r = room();
  backgroundFrames_.clear();
  for (const auto& bg : r.backgrounds) backgroundFrames_.push_back(bg.frame);
  camera_ = r.camera;
  for (const auto& ri : r.instances) {
    const TypeInfo* t = findType(ri.type);
    if (!t || !t->make) {
      log_->line("room " + r.name + ": unknown object type " + ri.type);
      continue;
    }
    create(*t, ri.x, ri.y, ri.depth);
  }
  // Sent once the whole room is populated, so handlers can find each other; surviving persistent
  // instances receive it as well.
  forEachLive([](Object& o) { o.onRoomStart(); });
}

// ---------------------------------------------------------------------------
// Instances
// ---------------------------------------------------------------------------
void Game::registerInstance(Object* obj) {
  for (const TypeInfo* t = &obj->type(); t; t = t->base) {
    auto k = static_cast<std::size_t>(t->index);
    if (k >= byType_.size()) {
      byType_.resize(k + 1);
      liveCount_.resize(k + 1, 0);
    }
    byType_[k].push_back(obj);
    ++liveCount_[k];
  }
  byId_[obj->id_] = obj;
}

Object* Game::create(const TypeInfo& type, float x, float y, int depth) {
  if (!type.make) return nullptr;
  std::unique_ptr<Object> obj = type.make();
  obj->id_ = nextId_++;
  obj->x = x;
  obj->y = y;
  obj->depth = depth;
  Object* raw = obj.get();
  instances_.push_back(std::move(obj));
  registerInstance(raw);
  // Called last, when the object already has its id and position and can be found. The returned
  // pointer is owned by instances_ and may be to an object that destroyed itself in this event.
  raw->onCreate();
  return raw;
}

void Game::destroy(Object* obj) {
  if (!obj || !obj->alive()) return;
  // Marked before onDestroy() so that a nested destroy() of the same object returns at once and
  // the counts fall a single time. The body is removed after the event, so the handler can still
  // use it.
  obj->destroyed_ = true;
  haveDestroyed_ = true;
  for (const TypeInfo* t = &obj->type(); t; t = t->base) --liveCount_[static_cast<std::size_t>(t->index)];
  obj->onDestroy();
  if (obj->body_ != physics::kNoBody) world_->destroyBody(obj->body_);
  obj->body_ = physics::kNoBody;
}

void Game::destroyAll(const TypeInfo& type) {
  const auto& list = instancesOf(type);
  // The count is fixed up front, so instances of this type created by onDestroy() handlers are
  // appended and survive.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i)
    if (list[i]->alive()) destroy(list[i]);
}

void Game::freeDestroyed() {
  if (!haveDestroyed_) return;
  haveDestroyed_ = false;
  // The raw pointer indexes are cleaned first, because they read alive() from objects that the
  // last line deletes.
  for (auto& list : byType_) std::erase_if(list, [](Object* o) { return !o->alive(); });
  for (auto& inst : instances_)
    if (!inst->alive()) byId_.erase(inst->id_);
  std::erase_if(instances_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
}

// The list may still hold destroyed objects until the next sweep, so callers check alive();
// count() is exact at once.
const std::vector<Object*>& Game::instancesOf(const TypeInfo& type) const {
  static const std::vector<Object*> none;
  auto k = static_cast<std::size_t>(type.index);
  return type.index >= 0 && k < byType_.size() ? byType_[k] : none;
}

int Game::count(const TypeInfo& type) const {
  auto k = static_cast<std::size_t>(type.index);
  return type.index >= 0 && k < liveCount_.size() ? liveCount_[k] : 0;
}

Object* Game::first(const TypeInfo& type) const {
  for (Object* o : instancesOf(type))
    if (o->alive()) return o;
  return nullptr;
}

Object* Game::nth(const TypeInfo& type, int n) const {
  if (n < 0) return nullptr;
  for (Object* o : instancesOf(type))
    if (o->alive() && n-- == 0) return o;
  return nullptr;
}

Object* Game::find(InstanceId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() || !it->second->alive() ? nullptr : it->second;
}

Object* Game::overlapping(const Object& self, const TypeInfo& type) const {
  if (self.body_ == physics::kNoBody || count(type) == 0) return nullptr;
  thread_local std::vector<physics::OwnerId> owners;
  // The owner's type is checked before the exact shape test, so a box asking for lasers
  // pays the shape test only for lasers near it.
  struct Query {
    const Game* game;
    const TypeInfo* type;
  } q{this, &type};
  world_->overlapping(self.body_, owners, [](physics::OwnerId id, const void* ctx) {
    const auto* query = static_cast<const Query*>(ctx);
    const Object* o = query->game->find(id);
    return o && o->type().isA(*query->type);
  }, &q);
  Object* best = nullptr;
  for (physics::OwnerId id : owners) {
    Object* o = find(id);
    // Choosing the smallest id returns the oldest match, whatever order the world reports them in.
    if (o && o != &self && (!best || o->id_ < best->id_)) best = o;
  }
  return best;
}

// Measures the gap between bounding boxes, 0 when they touch or overlap, and returns -1 when there
// is no other instance. Gaps of 3 across and 4 down give 5.
float Game::distanceToNearest(const Object& self, const TypeInfo& type) const {
  physics::Aabb a = self.bounds();
  float best = -1;
  for (Object* o : instancesOf(type)) {
    if (!o->alive() || o == &self) continue;
    physics::Aabb b = o->bounds();
    float dx = std::max({0.0f, b.left - a.right, a.left - b.right});
    float dy = std::max({0.0f, b.top - a.bottom, a.top - b.bottom});
    float d = std::sqrt(dx * dx + dy * dy);
    if (best < 0 || d < best) best = d;
  }
  return best;
}

// ---------------------------------------------------------------------------
// Pointer, sounds, sprites, hooks
// ---------------------------------------------------------------------------
void Game::screenToRoom(float sx, float sy, float& rx, float& ry) const {
  const gfx::Camera& c = camera_;
  rx = c.x + sx * c.w / gfx::kViewWidth;
  ry = c.y + sy * c.h / gfx::kViewHeight;
}

void Game::roomToScreen(float rx, float ry, float& sx, float& sy) const {
  const gfx::Camera& c = camera_;
  sx = (rx - c.x) * gfx::kViewWidth / c.w;
  sy = (ry - c.y) * gfx::kViewHeight / c.h;
}

float Game::mouseX() const {
  float rx, ry;
  screenToRoom(input_->screenX(), input_->screenY(), rx, ry);
  return rx;
}

float Game::mouseY() const {
  float rx, ry;
  screenToRoom(input_->screenX(), input_->screenY(), rx, ry);
  return ry;
}

void Game::playSound(std::string_view name, int priority, bool loop) {
  if (audio_) audio_->play(audio_->sound(name), priority, loop);
}
void Game::stopSound(std::string_view name) {
  if (audio_) audio_->stop(audio_->sound(name));
}
void Game::pauseSound(std::string_view name) {
  if (audio_) audio_->pause(audio_->sound(name));
}
bool Game::soundPlaying(std::string_view name) const { return audio_ && audio_->isPlaying(audio_->sound(name)); }
bool Game::soundPaused(std::string_view name) const { return audio_ && audio_->hasPaused(audio_->sound(name)); }
bool Game::soundCanPlay(std::string_view name) const { return audio_ && audio_->canPlay(audio_->sound(name)); }
void Game::setSoundGain(std::string_view name, float gain) {
  if (audio_) audio_->setGain(audio_->sound(name), gain);
}
void Game::setSoundPitch(std::string_view name, float pitch) {
  if (audio_) audio_->setPitch(audio_->sound(name), pitch);
}

gfx::SpriteId Game::spriteId(std::string_view name) const {
  if (name.empty() || !renderer_) return gfx::kNoSprite;
  auto it = spriteCache_.find(name);
  if (it != spriteCache_.end()) return it->second;
  gfx::SpriteId id = renderer_->sprite(name);
  // Misses are cached too, so a repeated unknown name does not reach the renderer again.
  spriteCache_.emplace(std::string(name), id);
  return id;
}

// Queues a pair for runPhysics(), which checks there that both instances still exist.
void Game::injectContact(InstanceId a, InstanceId b, int frames) {
  if (a != b && frames > 0) injected_.push_back({a, b, frames});
}

void Game::queueNotification(const std::string& service, Json data) {
  notifications_.emplace_back(service, std::move(data));
}

}  // namespace engine
