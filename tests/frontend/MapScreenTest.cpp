// The level map's screen: camera drag and slide with their limits, the star counter, the
// level panel's texts from the top-ten table, streaks, the settings area and the
// developer keys.
#include "MapFixture.h"
#include "engine/input/Input.h"
#include "frontend/map/LevelPanel.h"
#include "frontend/map/MapView.h"
#include "frontend/settings/oSettingWin.h"
#include "level/effects/oPyl.h"
#include "level/effects/oPyl3.h"
#include "stats/oQuorvexController.h"

namespace {

namespace map = frontend::map;

class MapScreenTest : public MapFixture {
 protected:
  const engine::gfx::Camera& camera() const { return game_->camera(); }
  void press(float x, float y) {
    game_->input().setRawPosition(x, y);  // headless, device and view pixels are one
    game_->input().pointerDown(x, y);
    frames(1);
  }
  void move(float x, float y) {
    game_->input().setRawPosition(x, y);  // headless, device and view pixels are one
    game_->input().pointerMove(x, y);
    frames(1);
  }
  void release(float x, float y) {
    game_->input().setRawPosition(x, y);  // headless, device and view pixels are one
    game_->input().pointerUp(x, y);
    frames(1);
  }
};

TEST_F(MapScreenTest, DraggingScrollsTheCameraWithinTheMap) {
  startAtMap();
  oContSel& r = record();
  button(2).onTap();
  r.pl = 0;  // no slide in this test
  r.plTxt = 1;
  press(1000, 600);
  move(1100, 650);  // drag start, measured from here
  EXPECT_EQ(r.dragX, 1100);
  EXPECT_EQ(r.dragY, 650);
  EXPECT_EQ(r.plTxt, 0);
  struct Case {
    float px, py, camX, camY;
  };
  const Case cases[] = {{1000, 600, 100, 50}, {50, 100, 1020, 300}, {1280, 700, 0, 0}, {600, 500, 500, 150}};
  for (const Case& c : cases) {
    move(c.px, c.py);
    EXPECT_EQ(r._x, c.camX) << c.px;
    EXPECT_EQ(r._y, c.camY) << c.py;
    EXPECT_EQ(camera().x, c.camX);
    EXPECT_EQ(camera().y, c.camY);
  }
  EXPECT_EQ(button(2).play, 0);  // a drag deselects
  release(600, 500);
  EXPECT_EQ(r.tX, 500);
  EXPECT_EQ(r.tY, 150);
  // The next drag goes on from there.
  press(600, 500);
  move(700, 500);
  move(800, 400);
  EXPECT_EQ(r._x, 400);
  EXPECT_EQ(r._y, 250);
  release(800, 400);
  // Every room start puts the camera back at the origin.
  enter("rmLvl1");
  enter("SelLevel");
  EXPECT_EQ(camera().x, 0);
  EXPECT_EQ(r._x, 0);
  EXPECT_EQ(r.tX, 0);
}

TEST_F(MapScreenTest, TheSlideAfterASelectionStopsAtThreeHundred) {
  startAtMap();
  oContSel& r = record();
  button(1).onTap();
  frames(1);
  EXPECT_EQ(r._x, 4);
  EXPECT_EQ(r.plTxt, 1);
  frames(74);
  EXPECT_EQ(r._x, 300);
  EXPECT_EQ(r.pl, 1);
  frames(1);
  EXPECT_EQ(r.pl, 0);
  EXPECT_EQ(r.tX, 300);
  EXPECT_EQ(camera().x, 300);
  // A camera already further right stays where it is.
  r._x = r.tX = 700;
  r._y = 120;
  button(2).onTap();
  frames(2);
  EXPECT_EQ(r._x, 700);
  EXPECT_EQ(r._y, 120);
  EXPECT_EQ(r.pl, 0);
}

TEST_F(MapScreenTest, ThePanelFadesInWithTheSelectionAndOutOnDeparture) {
  startAtMap();
  oContSel& r = record();
  button(1).onTap();
  frames(100);
  EXPECT_NEAR(r.txtAl, 0.8, 1e-9);
  button(1).onTap();
  frames(1);
  EXPECT_NEAR(r.txtAl, 0.75, 1e-9);
  frames(20);
  EXPECT_EQ(r.txtAl, 0);
}

TEST_F(MapScreenTest, TheStarCounterCountsOneStarPerFrame) {
  startAtMap("kolStar=4\n");
  oContSel& r = record();
  EXPECT_EQ(r.kolStarF, 0);
  frames(1);
  EXPECT_EQ(r.kolStarF, 1);
  EXPECT_DOUBLE_EQ(r.xsS, 0.5);
  EXPECT_DOUBLE_EQ(r.xsT, 1.2);
  frames(3);
  EXPECT_EQ(r.kolStarF, 4);
  frames(1);
  EXPECT_NEAR(r.xsS, 0.49, 1e-9);
  EXPECT_NEAR(r.xsT, 1.19, 1e-9);
  frames(10);  // settled
  EXPECT_NEAR(r.xsS, 0.49, 1e-9);
  EXPECT_NEAR(r.xsT, 1.19, 1e-9);
  r.kolStar = 2;  // a purchase
  frames(1);
  EXPECT_EQ(r.kolStarF, 3);
  EXPECT_DOUBLE_EQ(r.xsS, 0.4);
  EXPECT_DOUBLE_EQ(r.xsT, 1);
  // In a stage the counter waits, so the return counts the new stars up.
  enter("rmLvl1");  // its first frame still steps in the map
  EXPECT_EQ(r.kolStarF, 2);
  r.kolStar = 5;
  frames(10);
  EXPECT_EQ(r.kolStarF, 2);
  enter("SelLevel");
  EXPECT_EQ(r.kolStarF, 2);
  frames(1);
  EXPECT_EQ(r.kolStarF, 3);
}

TEST_F(MapScreenTest, PanelTextsFollowTheTopTenTable) {
  startAtMap();
  oContSel& r = record();
  r.txtL = "Level: ";
  std::vector<map::PanelLine> lines;
  auto texts = [&] {
    std::vector<std::string> t;
    for (const auto& l : lines) t.push_back(l.text + "@" + std::to_string(int(l.x)) + "," + std::to_string(int(l.y)));
    return t;
  };
  map::panelLines(r, 0, 0, lines);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Level: 0@700,100"}));
  r.clLev = 2;
  r.req = 1;
  map::panelLines(r, 0, 0, lines);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Level: 2@700,100", "обрабатываю запрос...@700,160"}));
  r.req = 0;
  map::panelLines(r, 0, 0, lines);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Level: 2@700,100", "данные не доступны@1000,160"}));
  const engine::Json table = engine::Json::parse(
      R"([["Ann",940,"DESC",1,"2026",null,null,"lvl2"],["Bob",880.0,"DESC",2,"2026",null,null,"lvl2"],)"
      R"(["Cy",10,"DESC",3,"2026",null,null,"lvl2"]])");
  r.req = 1;  // a received table shows whatever the flag says
  map::panelLines(r, table, 3, lines);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Level: 2@700,100", "1. Ann@700,160", "940@1000,160", "2. Bob@700,190",
                                               "880@1000,190", "3. Cy@700,220", "10@1000,220"}));
  // A row count beyond the rows held shows only the rows there are.
  map::panelLines(r, table, 10, lines);
  EXPECT_EQ(lines.size(), 7u);
}

TEST_F(MapScreenTest, TheLevelLineIsInTheChosenLanguage) {
  writeSave("[perf]\nver=0.31\nlng=rus\n");
  start();
  enter("SelLevel");
  EXPECT_EQ(record().txtL, "Уровень: ");
}

TEST_F(MapScreenTest, StreaksComeOnlyOnTheMapAndNotDuringADeparture) {
  startAtMap();
  engine::Game& g = *game_;
  frames(9);
  EXPECT_EQ(g.count<oPyl>(), 0);
  frames(1);
  EXPECT_EQ(g.count<oPyl>(), 1);
  EXPECT_EQ(g.count<oPyl3>(), 1);
  const int next = record().timer(oContSel::kStreakTimer);
  EXPECT_GE(next, 5);
  EXPECT_LE(next, 45);
  g.destroyAll(oPyl::staticType());
  g.destroyAll(oPyl3::staticType());
  button(1).onTap();
  button(1).onTap();
  frames(50);
  EXPECT_EQ(g.count<oPyl>(), 0);
}

TEST_F(MapScreenTest, HoldingTheTopRightCornerOpensOneSettingsWindow) {
  startAtMap();
  engine::Game& g = *game_;
  press(1250, 30);
  ASSERT_EQ(g.count<oSettingWin>(), 1);
  oSettingWin* w = g.first<oSettingWin>();
  EXPECT_EQ(w->x, 640);
  EXPECT_EQ(w->y, 360);
  EXPECT_EQ(w->depth, -10);
  frames(5);
  EXPECT_EQ(g.count<oSettingWin>(), 1);
  release(1250, 30);
  // While it is open the buttons and drags do nothing.
  button(1).onTap();
  EXPECT_EQ(button(1).play, 0);
  EXPECT_EQ(record().clLev, 0);
  press(600, 600);
  move(500, 500);
  move(300, 300);
  EXPECT_EQ(record()._x, 0);
  release(300, 300);
}

TEST_F(MapScreenTest, TheSettingsAreaIsInRoomCoordinates) {
  startAtMap();
  oContSel& r = record();
  r._x = r.tX = 500;
  frontend::map::moveCamera(500, 0);
  press(700, 30);  // room x 1200: not the area
  EXPECT_EQ(game_->count<oSettingWin>(), 0);
  move(700, 70);  // room y 70 neither
  EXPECT_EQ(game_->count<oSettingWin>(), 0);
  move(730, 30);  // room x 1230
  EXPECT_EQ(game_->count<oSettingWin>(), 1);
}

TEST_F(MapScreenTest, DeveloperKeysWorkInEveryRoom) {
  startAtMap("", false);
  auto* qv = game_->create<oQuorvexController>(0, 0);
  qv->highscoreGTD = "lvl3";
  enter("rmLvl1");
  game_->input().keyDown("Q");
  frames(1);
  EXPECT_EQ(logText().find("qv_share(): entered"), std::string::npos);  // on release only
  game_->input().keyUp("Q");
  frames(1);
  EXPECT_NE(logText().find("qv_share(): entered"), std::string::npos);
  game_->input().keyDown("2");
  frames(1);
  game_->input().keyUp("2");
  frames(1);
  EXPECT_EQ(roomName(), "rmLvl4");
  record().kolStar = 6;
  game_->input().keyDown("R");
  frames(1);
  game_->input().keyUp("R");
  frames(1);
  EXPECT_EQ(roomName(), "rmLvl4");
  EXPECT_EQ(saved("game", "kolStar"), 6);  // the restart's room start saved the record
}

}  // namespace
