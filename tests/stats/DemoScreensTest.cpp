// The service demo screens: start screen, buttons, scores, section scores and
// achievements, against a loopback statistics service.
#include <SDL.h>
#include <algorithm>
#include <SDL_image.h>

#include "StatsFixture.h"
#include "stats/Facade.h"
#include "stats/demo/oAchievementsController.h"
#include "stats/demo/oBackButton.h"
#include "stats/demo/oPlayButton.h"
#include "stats/demo/oPlayerNameField.h"
#include "stats/demo/oScoresController.h"
#include "stats/demo/oSectionScoresController.h"
#include "stats/demo/oStartController.h"

using engine::Json;
using stats::demo::Line;
namespace gfx = engine::gfx;

namespace {

// This one list drives both the room order and the copying of the files, so the two cannot drift
// apart.
const char* const kDemoRooms[] = {"roomStart", "roomScores", "roomSectionScores", "roomAchievements"};

// Reduces the drawn lines to their texts in drawing order, so one comparison covers wording, order
// and number of lines.
std::vector<std::string> texts(const std::vector<Line>& lines) {
  std::vector<std::string> out;
  for (const Line& l : lines) out.push_back(l.text);
  return out;
}
std::vector<float> ys(const std::vector<Line>& lines) {
  std::vector<float> out;
  for (const Line& l : lines) out.push_back(l.y);
  return out;
}

}  // namespace

// The demo rooms run against a scratch copy of the game and a loopback server. A test usually
// makes the statistics controller, prepares settings or globals, enters a room and then reads what
// the screen's controller would draw through lines(), with no rendering involved. Requests are
// counted only after waitIdle(), because they finish outside the frame loop.
class DemoScreensTest : public StatsFixture {
 protected:
  void SetUp() override {
    StatsFixture::SetUp();
    // The game's own demo rooms, after a neutral first room.
    Json order = Json::array({"rmA"});
    for (const char* room : kDemoRooms) {
      order.push_back(room);
      // The room files are copied from the source tree rather than imitated, so a change to a demo
      // room's instances is felt by these tests.
      write(std::string("rooms/") + room + ".json",
            read(std::filesystem::path(FB_SOURCE_DIR) / "assets/rooms" / (std::string(room) + ".json")));
    }
    // The order is written after the loop has added every room. rmA stays in front, so no demo
    // room starts before a test has prepared its data.
    write("rooms/order.json", order.dump());
  }
  /// Goes to a room and runs the frame in which the change takes effect.
  void enter(const std::string& room) {
    game().gotoRoom(room);
    frames(1);
    // A fatal assertion inside a helper only leaves the helper; the calling test goes on and
    // reports its own failures as well.
    ASSERT_EQ(game().room().name, room);
  }
};

TEST_F(DemoScreensTest, FreshInstallStartScreenShowsAnonymousWithoutId) {
  auto& c = create();
  // The mark limits the log to what entering the room adds, so the count below can demand exactly
  // one create line.
  const std::size_t from = mark();
  enter("roomStart");
  const auto lines0 = linesSince(from);
  EXPECT_EQ(std::count(lines0.begin(), lines0.end(), "oStartController: Create event action is called!"), 1);
  EXPECT_EQ(game().global("CurrentPlayer"), "Anonymous");
  EXPECT_EQ(c.playerNickname, "Anonymous");
  EXPECT_EQ(game().first<oPlayerNameField>()->text, "Anonymous");
  EXPECT_EQ(game().global("FirstPlay"), 0);
  // The start screen also registers the two callbacks by name, so both are checked after the room
  // is entered.
  EXPECT_EQ(c.qvErrorCallback, "demoErrorResponseCallback");
  EXPECT_EQ(c.qvAccomplishedCallback, "demoAchievementsAccomplishedCallback");
  // The lines are built on request from the current state, so they are fetched after all setup is
  // done.
  const auto lines = game().first<oStartController>()->lines();
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"Quorvex Test game", "running on desktop Linux", "Player name",
                                                    "No Quorvex ID retrieved yet. Upload a highscore to get one!"}));
  EXPECT_EQ(ys(lines), (std::vector<float>{100, 180, 330, 450}));
  // Index 0 is the title and index 2 the label of the name field, which use different fonts.
  EXPECT_EQ(lines[0].font, gfx::Font::fontBig);
  EXPECT_EQ(lines[2].font, gfx::Font::fontNormal);
}

TEST_F(DemoScreensTest, StartScreenLoadsTheStoredPlayerAndShowsTheirId) {
  auto& c = create();
  // The identity is stored in two steps: currentPlayer gives the name, and the setting under that
  // name gives the id. Here that leads from Bob to p7.
  c.qv_setSetting("currentPlayer", "Bob");
  c.qv_setSetting("Bob", "p7");
  // Set to 1 beforehand, so the 0 expected below shows that the start screen clears it.
  game().global("FirstPlay") = 1;
  enter("roomStart");
  EXPECT_EQ(game().global("CurrentPlayer"), "Bob");
  EXPECT_EQ(c.playerNickname, "Bob");
  EXPECT_EQ(c.playerID, "p7");
  EXPECT_EQ(game().first<oPlayerNameField>()->text, "Bob");
  EXPECT_EQ(game().global("FirstPlay"), 0);
  EXPECT_EQ(game().global("Quorvex_ID_Text"), "Your Quorvex player ID is 'p7'!");
}

TEST_F(DemoScreensTest, PlaySignsInTheIdentityAndMarksAFirstPlayOnlyWithoutId) {
  struct Case {
    bool idStored;
    int firstPlay;
  };
  // The two cases differ only in whether an id is stored under the name, which alone decides the
  // first-play mark.
  for (const Case& k : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(k.idStored);
    // A new game per case keeps the settings and globals of the first case out of the second.
    start();
    auto& c = create("Ann");
    if (k.idStored) c.qv_setSetting("Ann", "p1");
    enter("roomStart");
    auto* play = game().first<oPlayButton>();
    // The assertion stops the test before the pointer is used if the room has no such button.
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->text, "Play");
    play->onTap();
    EXPECT_EQ(game().global("CurrentPlayer"), "Anonymous");  // acts when timer 0 runs out
    // One frame lets the button's timer run out; only then are the name stored, the player signed
    // in and the mark set.
    frames(1);
    EXPECT_EQ(game().global("CurrentPlayer"), "Ann");
    EXPECT_EQ(c.qv_getSetting("currentPlayer"), "Ann");
    EXPECT_EQ(c.playerNickname, "Ann");
    EXPECT_EQ(game().global("FirstPlay"), k.firstPlay);
  }
}

TEST_F(DemoScreensTest, ButtonsNavigateBetweenTheDemoRooms) {
  struct Case {
    const char* from;
    const char* button;
    const char* label;
    const char* to;
  };
  const Case cases[] = {
      {"roomStart", "oScoresButton", "Scores", "roomScores"},
      {"roomStart", "oSectionButton", "Section scores", "roomSectionScores"},
      {"roomStart", "oAchievementsButton", "Achievements", "roomAchievements"},
      {"roomScores", "oBackButton", "Back", "roomStart"},
      {"roomSectionScores", "oBackButton", "Back", "roomStart"},
      {"roomAchievements", "oBackButton", "Back", "roomStart"},
  };
  create();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.from) + " " + k.button);
    // Each case enters its own starting room, so it does not depend on where the previous button
    // led.
    enter(k.from);
    // The button is found by its type name, so one loop serves them all. The cast is not checked
    // at run time: each name in the table has to be a registered type derived from oDemoButton.
    auto* button = static_cast<oDemoButton*>(game().first(*engine::findType(k.button)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text, k.label);
    button->onTap();
    frames(1);
    EXPECT_EQ(game().room().name, k.to);
  }
}

TEST_F(DemoScreensTest, QuitEndsTheGame) {
  create();
  enter("roomStart");
  auto* quit = static_cast<oDemoButton*>(game().first(*engine::findType("oQuitButton")));
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->text, "Quit");
  quit->onTap();
  // The tap alone must not end the game; the button acts on the following frame.
  EXPECT_FALSE(game().ended());
  frames(1);
  EXPECT_TRUE(game().ended());
}

TEST_F(DemoScreensTest, ScoresScreenSendsOneUploadAndThenAsksForRankAndTopTen) {
  server.answer("PUT", "/v1/statistics/p9", {200, R"({"name":"Ann","values":[],"achievements":[]})", "application/json", 300});
  auto& c = ready();
  // The id is stored under the name before the nickname is set, so the upload goes to the address
  // of player p9.
  c.qv_setSetting("Ann", "p9");
  stats::setPlayerNickname("Ann");
  game().global("CurrentPlayer") = "Ann";
  // The log is marked before the room is entered, because the refusals counted below are written
  // while it starts.
  std::size_t from = mark();
  enter("roomScores");
  EXPECT_EQ(game().global("CurrentScore"), 0);  // no progress record: no winning score
  EXPECT_EQ(game().global("LastScore"), 0);
  game().http().waitIdle(5000);
  const auto sent = server.requestsTo("/v1/statistics/p9");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"clicked":"+0"}})");
  // The first upload has to be still open while the room start repeats the calls, since each
  // refusal comes from finding it unfinished. An answer that arrived sooner would lower this
  // count.
  int refused = 0;
  // The comparison yields 0 or 1, so adding it counts the matching lines.
  for (const auto& line : linesSince(from)) refused += line == "qv_share(): old request still pending! Exiting.";
  EXPECT_EQ(refused, 3);  // the highscore, and both uploads again at room start
  EXPECT_TRUE(c.qvLinkAccountURL.is_null());

  auto* scores = game().first<oScoresController>();
  EXPECT_EQ(scores->timer(oScoresController::kRankTimer), 60);
  EXPECT_EQ(scores->timer(oScoresController::kFirstTimeTimer), -1);  // not a first play
  // From here the requests follow one second apart: the rank after 60 frames, the top ten after
  // 120, the account link after 180. Each is allowed to finish before the next second runs,
  // because a request that is still open makes the next one be refused.
  frames(60);
  game().http().waitIdle(5000);
  // The upload and the rank query share one address, so the second entry is told apart by its
  // method.
  EXPECT_EQ(server.requestsTo("/v1/statistics/p9").size(), 2u);
  EXPECT_EQ(server.requestsTo("/v1/statistics/p9").back().method, "GET");
  frames(60);
  game().http().waitIdle(5000);
  const auto list = server.requestsTo("/v1/gtdleaderboard/lvl1");
  ASSERT_EQ(list.size(), 1u);
  // The body must contain the number of rows asked for, ten.
  EXPECT_NE(list[0].body.find("10"), std::string::npos) << list[0].body;
  frames(60);
  game().http().waitIdle(5000);
  EXPECT_EQ(server.requestsTo("/v1/statisticlinks/p9/request").size(), 1u);
}

TEST_F(DemoScreensTest, ScoresScreenUploadsTheGamesLastWinningScore) {
  ready();
  stats::setPlayerNickname("Ann");
  // The record object is made by type name and filled through its field table, so this file needs
  // no header of the level code. It must still be found after the change of room for the scores
  // screen to read it.
  auto* sel = game().create(*engine::findType("oContSel"), 0, 0);
  ASSERT_NE(sel, nullptr);
  engine::FieldTable fields;
  sel->type().describe(fields);
  for (const auto& f : fields.fields())
    if (f.name == "tmpScr") {
      // If no field had this name, nothing would be set and the expected 150 would fail below. A
      // refused value stops the test here.
      ASSERT_TRUE(f.set(*sel, 150));
    }
  enter("roomScores");
  EXPECT_EQ(game().global("CurrentScore"), 150);
  EXPECT_EQ(game().global("LastScore"), 150);
  game().http().waitIdle(5000);
  const auto sent = server.requestsTo("/v1/statistics");
  ASSERT_EQ(sent.size(), 1u);  // the first upload of a player without an id
  // The score travels as an increment, +150, and the address carries no id because the service has
  // yet to hand one out.
  EXPECT_EQ(sent[0].body, R"({"name":"Ann","values":{"clicked":"+150"}})");
}

TEST_F(DemoScreensTest, ScoresScreenDrawsRankAndTableOnceReceived) {
  auto& c = create();
  enter("roomScores");
  const auto* scores = game().first<oScoresController>();
  // Nothing has been received yet, so each of the two parts draws its waiting line.
  EXPECT_EQ(texts(scores->lines()), (std::vector<std::string>{"Scores", "Retrieving rank information...",
                                                              "Retrieving highscore information..."}));
  // The texts below show how a row is read: index 0 is the name, 1 the score, 3 the place and 4
  // the date.
  c.qvRank = Json::parse(R"([["Ann",150,"desc",3,"2024-05-01",null,null,"lvl1"]])");
  c.qvHighscores = Json::parse(R"([["Zed",300,"desc",1,"x",null,null,"lvl1"],["Ann",150,"desc",2,"y",null,null,"lvl1"]])");
  // The size is a field of its own, so it has to be set along with the array when a test fills in
  // the list by hand.
  c.qvHighscoresSize = 2;
  const auto lines = scores->lines();
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"Scores",
                                                    "Ann, your best score is 3. place with a score of 150 at 2024-05-01",
                                                    "Rank 1: Zed with a score of 300", "Rank 2: Ann with a score of 150"}));
  // The table starts at 200 and each further row lies 30 lower.
  EXPECT_EQ(ys(lines), (std::vector<float>{30, 100, 200, 230}));
}

TEST_F(DemoScreensTest, FirstPlayKeepsCheckingUntilTheIdIsStoredThenAccomplishesOnce) {
  auto& c = ready();
  // Both globals are set before the room is entered, because its start decides from them whether
  // the first-play check is armed.
  game().global("CurrentPlayer") = "Ann";
  game().global("FirstPlay") = 1;
  enter("roomScores");
  auto* scores = game().first<oScoresController>();
  // Goes through all requests seen so far, so the result is a running total and not the number
  // since the last call.
  const auto firstTimeCalls = [&] {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path.find("firstTime") != std::string::npos;
    return n;
  };
  frames(120);  // the check fires two seconds after the room began
  EXPECT_EQ(game().global("FirstPlay"), 1);
  // With no id stored the check cannot finish, so it keeps the mark and sets itself to run again
  // in 60 frames.
  EXPECT_EQ(scores->timer(oScoresController::kFirstTimeTimer), 60);
  frames(60);
  EXPECT_EQ(scores->timer(oScoresController::kFirstTimeTimer), 60);
  // Until now the id was missing; storing it between two checks lets the next one succeed.
  c.qv_setPlayerID("p5");  // the first upload's answer arrives
  stats::setPlayerNickname("Ann");
  frames(60);
  EXPECT_EQ(game().global("FirstPlay"), 0);
  // A timer of -1 is switched off, so the check has ended for good rather than waiting another
  // second.
  EXPECT_EQ(scores->timer(oScoresController::kFirstTimeTimer), -1);
  game().http().waitIdle(5000);
  EXPECT_EQ(firstTimeCalls(), 1);
  // Two more seconds would be enough for two further checks, so a repeated call would show in the
  // total.
  frames(120);
  game().http().waitIdle(5000);
  EXPECT_EQ(firstTimeCalls(), 1);
}

TEST_F(DemoScreensTest, SectionScoresAsksOnceAndDrawsOwnRowInLimeBetweenTheOthers) {
  auto& c = ready();
  c.qv_setPlayerID("p3");
  stats::setPlayerNickname("Ann");
  enter("roomSectionScores");
  game().http().waitIdle(5000);
  int asked = 0;
  // Only queries that name the player count; the method test keeps uploads out.
  for (const auto& r : server.requests()) asked += r.method == "GET" && r.path.find("p3") != std::string::npos;
  EXPECT_EQ(asked, 1);
  const auto* section = game().first<oSectionScoresController>();
  EXPECT_EQ(texts(section->lines()),
            (std::vector<std::string>{"Section scores", "Retrieving rank section information..."}));
  // The three lists are filled separately and drawn as one table: better ranks, the player's own
  // row, then worse ranks, with the 30 pixel spacing running on across the joins.
  c.qvBetterRanks = Json::parse(R"([["A",9,"desc",1,"",null,null,"lvl1"],["B",8,"desc",2,"",null,null,"lvl1"]])");
  c.qvRank = Json::parse(R"([["Ann",7,"desc",3,"",null,null,"lvl1"]])");
  c.qvWorseRanks = Json::parse(R"([["C",6,"desc",4,"",null,null,"lvl1"]])");
  const auto lines = section->lines();
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"Section scores", "Rank 1: A with a score of 9",
                                                    "Rank 2: B with a score of 8", "Rank 3: Ann with a score of 7",
                                                    "Rank 4: C with a score of 6"}));
  EXPECT_EQ(ys(lines), (std::vector<float>{30, 100, 130, 160, 190}));
  // Index 0 is the title, so with two better ranks the player's own row is at index 3. Its
  // neighbours on both sides are checked to show that the colour does not spread.
  EXPECT_EQ(lines[2].colour.toHex(), "#FFFFFF");
  EXPECT_EQ(lines[3].colour.toHex(), "#00FF00");
  EXPECT_EQ(lines[4].colour.toHex(), "#FFFFFF");
}

TEST_F(DemoScreensTest, AchievementsScreenSwitchesListsThroughItsButtons) {
  auto& c = ready();
  c.qv_setPlayerID("p3");
  stats::setPlayerNickname("Ann");
  enter("roomAchievements");
  auto* ach = game().first<oAchievementsController>();
  EXPECT_EQ(ach->retrieveAll, 1);
  EXPECT_EQ(ach->title, "Not set");
  EXPECT_TRUE(server.requestsTo("/v1/achievements").empty());  // fetched on the next frame
  // The fetch waits for this frame, after which the request can be waited for and counted.
  frames(1);
  game().http().waitIdle(5000);
  EXPECT_EQ(server.requestsTo("/v1/achievements").size(), 1u);
  EXPECT_EQ(texts(ach->lines()), (std::vector<std::string>{"All available achievements",
                                                           "Retrieving all achievements information..."}));

  // Switching takes two frames: in the first the button flips retrieveAll, in the second the
  // controller sends the request for the list now chosen.
  static_cast<oDemoButton*>(game().first(*engine::findType("oPlayerAchievementsButton")))->onTap();
  frames(1);
  EXPECT_EQ(ach->retrieveAll, 0);
  frames(1);
  game().http().waitIdle(5000);
  int player = 0;
  // The list of all achievements is asked for without an id, so the player's own list is the only
  // request so far whose path holds p3.
  for (const auto& r : server.requests()) player += r.path.find("p3") != std::string::npos;
  EXPECT_EQ(player, 1);
  EXPECT_EQ(texts(ach->lines()), (std::vector<std::string>{"Player's achievements",
                                                           "Retrieving player achievements information..."}));

  static_cast<oDemoButton*>(game().first(*engine::findType("oAllAchievementsButton")))->onTap();
  frames(1);
  EXPECT_EQ(ach->retrieveAll, 1);
  frames(1);
  game().http().waitIdle(5000);
  // Switching back asks the service again instead of relying on the earlier request, hence two in
  // total.
  EXPECT_EQ(server.requestsTo("/v1/achievements").size(), 2u);

  static_cast<oDemoButton*>(game().first(*engine::findType("oAccomplishAchievementButton")))->onTap();
  frames(1);
  game().http().waitIdle(5000);
  bool manual = false;
  // The flag is kept once set, so the position of the request among the others does not matter.
  for (const auto& r : server.requests()) manual = manual || r.path.find("manualtest") != std::string::npos;
  EXPECT_TRUE(manual);
}

TEST_F(DemoScreensTest, AchievementListsDrawTheirRows) {
  auto& c = create();
  enter("roomAchievements");
  auto* ach = game().first<oAchievementsController>();
  // A row holds key, name, description, the two badge addresses and the flag. With null addresses
  // only the texts are drawn.
  c.qvAllAchievements = Json::parse(R"([["k1","One","First",null,null,null],["k2","Two","Second",null,null,null]])");
  auto lines = ach->lines();
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"All available achievements",
                                                    "Key k1, Name One, Description 'First'",
                                                    "Key k2, Name Two, Description 'Second'"}));
  EXPECT_EQ(ys(lines), (std::vector<float>{30, 200, 230}));

  ach->retrieveAll = 0;
  // In the player's list each achievement takes two lines, the second telling the flag, so two
  // achievements fill four lines from 200 to 290.
  c.qvPlayerAchievements =
      Json::parse(R"([["k1","One","First","on1","off1",true],["k2","Two","Second","on2","off2",false]])");
  lines = ach->lines();
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"Player's achievements", "Key k1, Name One, Description 'First'",
                                                    "Accomplished: true", "Key k2, Name Two, Description 'Second'",
                                                    "Accomplished: false"}));
  EXPECT_EQ(ys(lines), (std::vector<float>{30, 200, 230, 260, 290}));
}

namespace {
// Width and height can be chosen, because the position of a badge depends on the width of its
// image. The file serves only as a way to get the encoded bytes.
std::string badgePng(const std::filesystem::path& scratch, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  IMG_SavePNG(s, scratch.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(DemoScreensTest, PlayerBadgesShowOnlyOnceLoadedAndFollowTheAccomplishedFlag) {
  // The image is wider than high, so a position worked out from the height by mistake would give a
  // different x.
  server.answer("GET", "/b/on.png", {200, badgePng(dir_ / "on.png", 100, 50), "image/png"});
  server.answer("GET", "/b/off.png", {200, badgePng(dir_ / "off.png", 40, 40), "image/png", 3000});
  auto& c = create();
  enter("roomAchievements");
  auto* ach = game().first<oAchievementsController>();
  ach->retrieveAll = 0;
  // The first row is accomplished and must use its first address, the second is not and must use
  // the other. The two addresses that should stay unused have no answer set, and the request
  // counts at the end prove that nobody asked for them.
  c.qvPlayerAchievements = Json::array({Json::array({"a", "A", "d", base() + "b/on.png", base() + "b/none.png", true}),
                                        Json::array({"b", "B", "d", base() + "b/on2.png", base() + "b/off.png", false})});
  EXPECT_TRUE(ach->badges().empty());  // asking starts both loads
  frames(1);
  // Loading takes real time, so the loop waits 20 ms between frames and gives up after 100 rounds,
  // about two seconds. The frames are needed as well, since the controller learns of a finished
  // load while they run.
  for (int i = 0; i < 100 && c.qvAchievementSprites.count(base() + "b/on.png") == 0; ++i) {
    SDL_Delay(20);
    frames(1);
  }
  const auto badges = ach->badges();
  // A fatal check, because the lines below read the first element.
  ASSERT_EQ(badges.size(), 1u);  // the second row's image is still loading
  // The badge's right edge stays 10 pixels left of x 640: 640 - 100 - 10 = 530. Its y of 200 is
  // that of the first row's text.
  EXPECT_EQ(badges[0].x, 640 - 100 - 10);
  EXPECT_EQ(badges[0].y, 200);
  EXPECT_EQ(server.requestsTo("/b/on2.png").size(), 0u);
  EXPECT_EQ(server.requestsTo("/b/none.png").size(), 0u);
}
