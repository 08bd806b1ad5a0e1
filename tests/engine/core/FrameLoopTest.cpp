// The frame order, timers, instance lifetime and rooms: the contracts that the game's
// frame-exact rules rely on.
#include <algorithm>

#include "CoreFixture.h"
#include "TestTypes.h"
#include "engine/input/Input.h"

using engine::Game;

namespace {
oProbe* probe(Game& g, const std::string& tag, int depth = 0) {
  // The tag is set after create returns, so whatever is noted during creation carries the default
  // tag "p".
  auto* p = g.create<oProbe>(0, 0, depth);
  p->tag = tag;
  return p;
}
// Gives one probe's events in order, without the tag. Including the colon in the prefix keeps "a"
// from matching a longer tag, and only the first tag is cut: "a:contact:b" becomes "contact:b".
std::vector<std::string> entriesOf(const std::string& tag) {
  std::vector<std::string> out;
  for (const auto& e : journal())
    if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
  return out;
}
}  // namespace

class FrameLoop : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The journal is shared by all tests in the process, so each starts by emptying it.
    journal().clear();
  }
};

TEST_F(FrameLoop, PhasesRunInTheFixedOrder) {
  Game& g = start();
  oProbe* a = probe(g, "a");
  oProbe* b = probe(g, "b");
  a->setTimer(0, 1);
  g.injectContact(a->id(), b->id(), 1);
  g.input().keyDown("S");
  g.input().pointerTap(10, 10);
  journal().clear();
  frames(1);
  // One frame with something for every phase pins the order: contacts, timers, held keys, step,
  // taps. A timer set to 1 before the frame fires within it.
  EXPECT_EQ(entriesOf("a"), (std::vector<std::string>{"contact:b", "timer0", "held:S", "step", "tap"}));
}

TEST_F(FrameLoop, ContactGoesToBothInstancesOlderFirstEveryFrame) {
  Game& g = start();
  oProbe* a = probe(g, "a");
  oProbe* b = probe(g, "b");
  // The younger instance is passed first on purpose: delivery goes by creation order, not by
  // argument order.
  g.injectContact(b->id(), a->id(), 3);
  journal().clear();
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:contact:b", "b:contact:a", "a:step", "b:step"}));
  // Four frames have now run, but the contact was injected for three, so the counts stop at 3.
  frames(3);
  EXPECT_EQ(a->contacts, 3);
  EXPECT_EQ(b->contacts, 3);
}

TEST_F(FrameLoop, TimerSetToNInFrameTFiresInFrameTPlusN) {
  // Armed in the contact phase (before the timer phase) or in the step (after it):
  // either way it fires N frames later.
  for (bool inContact : {true, false}) {
    for (int n : {1, 2, 5}) {
      Game& g = start();
      oArmer* a = g.create<oArmer>(0, 0);
      // The second armer is only a partner for the contact. Its armAt stays -1, so it does not
      // arm.
      oArmer* b = g.create<oArmer>(0, 0);
      frames(2);
      // The next frame to run. If frame() is 2 here and n is 2, the timer is armed in frame 3 and
      // must fire in frame 5.
      a->armAt = g.frame() + 1;
      a->armN = n;
      a->armInContact = inContact;
      if (inContact) g.injectContact(a->id(), b->id(), 1);
      // Arming and firing take n + 1 frames; the two spare ones leave room for a late firing to
      // show up as a wrong number.
      frames(n + 3);
      EXPECT_EQ(a->firedAt, a->armAt + n) << "contact=" << inContact << " n=" << n;
    }
  }
}

TEST_F(FrameLoop, RestartKeepsATimerFromFiringWhileStartIfIdleDoesNot) {
  Game& g = start();
  oProbe* a = probe(g, "a");
  a->setTimer(0, 3);
  frames(2);
  // One frame was left; the restart puts it back to 3, so two frames later both timers stand at 1
  // and neither has fired.
  a->setTimer(0, 3);  // restart: 3 more frames
  a->startTimerIfIdle(1, 3);
  frames(2);
  a->startTimerIfIdle(1, 10);  // running: unchanged
  EXPECT_EQ(a->timer(1), 1);
  EXPECT_EQ(a->timer(0), 1);
  journal().clear();
  frames(1);
  // Timers due in the same frame fire in the order of their index; afterwards both read -1, which
  // means idle.
  EXPECT_EQ(entriesOf("a"), (std::vector<std::string>{"timer0", "timer1", "step"}));
  EXPECT_EQ(a->timer(0), -1);
  EXPECT_EQ(a->timer(1), -1);
}

TEST_F(FrameLoop, QueriesFollowCreationOrderAndIncludeDerivedTypes) {
  Game& g = start();
  oProbe* a = probe(g, "a");
  auto* c = g.create<oProbeChild>(0, 0);
  oProbe* b = probe(g, "b");
  EXPECT_EQ(g.count<oProbe>(), 3);
  EXPECT_EQ(g.count<oProbeChild>(), 1);
  EXPECT_EQ(g.first<oProbe>(), a);
  EXPECT_EQ(g.nth(oProbe::staticType(), 1), c);
  EXPECT_EQ(g.nth(oProbe::staticType(), 2), b);
  // nth counts from zero and gives null past the last instance.
  EXPECT_EQ(g.nth(oProbe::staticType(), 3), nullptr);
  g.destroy(a);
  EXPECT_EQ(g.first<oProbe>(), c) << "the oldest live instance";
  EXPECT_EQ(g.count<oProbe>(), 2) << "a destroyed instance leaves every query at once";
}

TEST_F(FrameLoop, DestroyDuringIterationIsDeferredAndCreatedInstancesJoinNextPhase) {
  Game& g = start();
  std::vector<oProbe*> all;
  for (int i = 0; i < 6; ++i) all.push_back(probe(g, "q" + std::to_string(i)));
  int visited = 0;
  g.each<oProbe>([&](oProbe& p) {
    ++visited;
    if (&p == all[0]) {
      g.destroy(all[3]);
      g.destroy(all[4]);
      probe(g, "late");
    }
  });
  // The visit to q0 destroys q3 and q4, which leaves q0, q1, q2 and q5. The count after the loop
  // is 6 - 2 + 1 = 5.
  EXPECT_EQ(visited, 4) << "destroyed ones are skipped, the new one is not visited";
  EXPECT_EQ(g.count<oProbe>(), 5);
  journal().clear();
  frames(1);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "late:step"), 1);
}

TEST_F(FrameLoop, InstanceCreatedInAStepStepsFromTheNextFrame) {
  Game& g = start();
  oSpawner* s = g.create<oSpawner>(0, 0);
  frames(1);
  ASSERT_NE(s->child, nullptr);
  // The child was created during the step phase and must not be stepped in that same phase.
  EXPECT_EQ(s->child->steps, 0);
  frames(1);
  EXPECT_EQ(s->child->steps, 1);
}

TEST_F(FrameLoop, PersistentInstancesSurviveRoomChangesAndRestartGameClearsThem) {
  Game& g = start();
  auto* keep = g.create<oKeeper>(0, 0);
  probe(g, "gone");
  // The id is kept because the object itself is gone after the restart; find answers null for it,
  // while the old pointer could not be used.
  const auto keepId = keep->id();
  g.gotoRoom("rmB");
  EXPECT_EQ(g.room().name, "rmA") << "the change waits for the room-change phase";
  journal().clear();
  frames(1);
  EXPECT_EQ(g.room().name, "rmB");
  EXPECT_NE(g.find(keepId), nullptr);
  EXPECT_EQ(g.count<oProbe>(), 0);
  // The frame that changes the room still runs its step in the old room before the room end.
  EXPECT_EQ(entriesOf("gone"), (std::vector<std::string>{"step", "roomend"})) << "no destroy event on leaving";
  g.restartGame();
  frames(1);
  EXPECT_EQ(g.room().name, "rmA");
  EXPECT_EQ(g.find(keepId), nullptr);
}

TEST_F(FrameLoop, KeyDownAndUpInOneFrameIsHeldThenReleased) {
  Game& g = start();
  probe(g, "a");
  g.input().keyDown("R");
  g.input().keyUp("R");
  journal().clear();
  frames(1);
  // The release is held back for one frame, so a key pressed and let go between two frames is
  // still seen as held once.
  EXPECT_EQ(entriesOf("a"), (std::vector<std::string>{"held:R", "step"}));
  journal().clear();
  frames(1);
  EXPECT_EQ(entriesOf("a"), (std::vector<std::string>{"released:R", "step"}));
}

TEST_F(FrameLoop, GameEndRunsOnShutdown) {
  Game& g = start();
  probe(g, "a");
  journal().clear();
  g.shutdown();
  // Shutdown delivers the event itself, without a further frame, and sends neither a room end nor
  // a destroy.
  EXPECT_EQ(entriesOf("a"), (std::vector<std::string>{"gameend"}));
}

TEST_F(FrameLoop, DeterministicSeedRepeats) {
  Game& g = start();
  g.random().seedDeterministic(42);
  g.random().reseed();
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(g.random().irandom(0, 1000));
  g.random().seedDeterministic(42);
  g.random().reseed();
  // Repeating the same two seeding calls must give the same numbers again.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.random().irandom(0, 1000), first[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 200; ++i) {
    double r = g.random().real(0, 1);
    EXPECT_GE(r, 0);
    // The upper bound is excluded.
    EXPECT_LT(r, 1);
  }
}
