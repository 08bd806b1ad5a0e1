// Whole scripts through runScript: exit statuses, the line named in errors, what each
// command does to the game and when it takes effect.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Probe.h"
#include "engine/script/Operations.h"
#include "engine/script/Script.h"

namespace {

// Gives the `call` test a known result: the argument 21 comes back as 42.
FB_OPERATION(tTwice, [](engine::Object&, const engine::script::Args& a) -> engine::Json {
  return engine::script::argNumber(a, 0) * 2;
});

class Commands : public ScriptGame {
 protected:
  // Both streams are emptied first, so `out()` and `err()` hold what the latest script wrote. The
  // game is not reset: a second `run` in the same test goes on with the instances, room and frame
  // count the first one left. The name passed here is the prefix that error messages are checked
  // for, as in `t.fbs:2:`.
  int run(const std::string& script) {
    out_.str("");
    err_.str("");
    std::istringstream in(script);
    return engine::script::runScript(game(), in, "t.fbs", out_, err_);
  }
  std::string out() const { return out_.str(); }
  std::string err() const { return err_.str(); }

  std::ostringstream out_, err_;
};

TEST_F(Commands, ExitStatusAndTheLineNamed) {
  const struct {
    const char* script;
    int status;
    // An empty string is found at position 0 of whatever was written, so the first case checks the
    // status alone.
    const char* message;  // part of standard error
  } cases[] = {
      {"# only a comment\n\n   \nframes 2\n", 0, ""},
      {"frames 1\nexpect frame 2\n", 1, "t.fbs:2:"},
      {"frames 1\nexpect room \"rmB\"\n", 1, "t.fbs:2:"},
      {"frames 1\nfly 3\n", 2, "t.fbs:2:"},
      {"print nope.x\n", 2, "t.fbs:1:"},
      {"set tProbe.hp 4\n", 2, "t.fbs:1:"},  // no instance
      {"create tProbe 0 0\nprint tProbe.nope\n", 2, "t.fbs:2:"},
      {"frames\n", 2, "usage: frames N"},
      {"call noSuchOperation\n", 2, "t.fbs:1:"},
      {"goto rmNowhere\n", 2, "t.fbs:1:"},
      {"goto 2\n", 2, "t.fbs:1:"},
      {"type \"open\n", 2, "t.fbs:1:"},
      {"autoplay maybe\n", 2, "t.fbs:1:"},
      {"notify pager x=1\n", 2, "t.fbs:1:"},
  };
  for (const auto& c : cases) {
    // The framework has already called `SetUp` before the body, so that game is closed first. The
    // game made in the last round is left for the framework's own `TearDown`.
    TearDown();  // a fresh game for every case
    SetUp();
    EXPECT_EQ(run(c.script), c.status) << c.script;
    EXPECT_NE(err().find(c.message), std::string::npos) << c.script << " -> " << err();
  }
}

TEST_F(Commands, ARunStopsAtTheFirstFailure) {
  EXPECT_EQ(run("expect frame 5\nframes 3\n"), 1);
  // Frame 0 shows that `frames 3` did not run after the failed expectation.
  EXPECT_EQ(game().frame(), 0);
}

TEST_F(Commands, PrintWritesOneJsonLinePerCommand) {
  ASSERT_EQ(run("print frame room\nframes 3\ncreate tProbe 10 20\nprint tProbe.hp tProbe.label count(tProbe)\n"), 0);
  // Each line opens with the current frame and then lists what was asked for, in the order asked.
  // Asking for `frame` itself therefore gives that key twice.
  EXPECT_EQ(out(),
            "{\"frame\":0,\"frame\":0,\"room\":\"rmA\"}\n"
            "{\"frame\":3,\"tProbe.hp\":3,\"tProbe.label\":\"box\",\"count(tProbe)\":1}\n");
}

TEST_F(Commands, ExpectComparesRealsWithinAMillionth) {
  // The float 0.3 is about 0.300000012 as a double, so 0.3000004 differs by roughly 0.0000004 and
  // passes, while 0.30001 differs by about 0.00001 and fails. The second script reads the instance
  // the first one created.
  EXPECT_EQ(run("create tProbe 0 0\nset tProbe.speed 0.3\nexpect tProbe.speed 0.3000004\n"), 0) << err();
  EXPECT_EQ(run("expect tProbe.speed 0.30001\n"), 1);
}

TEST_F(Commands, GotoTakesEffectAtTheNextFrameAndTheCurrentRoomRestarts) {
  ASSERT_EQ(run("goto rmB\nexpect room \"rmA\"\nframes 1\nexpect room \"rmB\"\n"), 0) << err();
  // A number is a position in the room order, so 0 means `rmA` here. The next script names the
  // room the game is already in; the lost probe proves that it restarted.
  ASSERT_EQ(run("goto 0\nframes 1\nexpect room \"rmA\"\n"), 0) << err();
  ASSERT_EQ(run("create tProbe 0 0\ngoto rmA\nframes 1\nexpect count(tProbe) 0\n"), 0) << err();
}

TEST_F(Commands, CreateRunsNowAndDestroyTakesATypeOrOneInstance) {
  // Indices follow creation order, derived types included: x is 1, 3 and 5. With `[0]` destroyed
  // the child moves to the front, so `tProbe.x` reads 3, and destroying by type removes the child
  // as well.
  ASSERT_EQ(run("create tProbe 1 2\ncreate tProbeChild 3 4 -5\ncreate tProbe 5 6\n"
                "expect count(tProbe) 3\nexpect tProbe[1].depth -5\n"
                "destroy tProbe[0]\nexpect count(tProbe) 2\nexpect tProbe.x 3\n"
                "destroy tProbe\nexpect count(tProbe) 0\n"),
            0)
      << err();
}

TEST_F(Commands, TouchDeliversContactsForExactlyNFrames) {
  // Contacts stay at 0 until a frame runs. Running five frames for a three-frame touch shows that
  // it ends by itself, with both sides notified each time.
  ASSERT_EQ(run("create tProbe 0 0\ncreate tProbe 500 500\ntouch tProbe[0] tProbe[1] 3\n"
                "expect tProbe.contacts 0\nframes 5\nexpect tProbe[0].contacts 3\nexpect tProbe[1].contacts 3\n"),
            0)
      << err();
}

TEST_F(Commands, InputCommandsTakeEffectInTheNextFrame) {
  game().create<tProbe>(600, 300);
  ASSERT_EQ(run("key-down S\nexpect tProbe.lastKey \"\"\nframes 1\nexpect tProbe.lastKey \"S\"\n"), 0) << err();
}

TEST_F(Commands, NotifyArrivesInTheNextFrameWithTypedValues) {
  // A number and a text do not compare equal, so the check on `n` also proves that 3 arrived as a
  // number.
  ASSERT_EQ(run("create tProbe 0 0\nnotify game-services type=player name=\"Ann B\" n=3\n"
                "expect tProbe.notified null\nframes 1\n"
                "expect tProbe.notified.name \"Ann B\"\nexpect tProbe.notified.n 3\n"
                "expect tProbe.notified.type \"player\"\n"),
            0)
      << err();
}

TEST_F(Commands, CallPrintsTheOperationsResult) {
  ASSERT_EQ(run("frames 2\ncall tTwice 21\n"), 0) << err();
  EXPECT_EQ(out(), "{\"frame\":2,\"call\":\"tTwice\",\"result\":42}\n");
}

TEST_F(Commands, SeedMakesTheGeneratorRepeat) {
  ASSERT_EQ(run("seed 9\n"), 0);
  const int a = game().random().irandom(0, 1000000);
  ASSERT_EQ(run("seed 9\n"), 0);
  EXPECT_EQ(game().random().irandom(0, 1000000), a);
}

TEST_F(Commands, ScreenshotWritesAPng) {
  // The path is quoted in the script so that a space in it cannot split it into two tokens.
  const std::string path = (dir_ / "shot.png").string();
  ASSERT_EQ(run("frames 1\nscreenshot \"" + path + "\"\n"), 0) << err();
  std::ifstream png(path, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG starts with the byte 0x89 followed by the letters PNG, hence the offset of 1. The zeroed
  // buffer makes a missing file fail here.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
