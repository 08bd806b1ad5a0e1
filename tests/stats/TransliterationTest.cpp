// The player-name codec, both directions, and the demo callbacks' log lines.
#include "StatsFixture.h"
#include "engine/script/oScript.h"
#include "stats/DemoCallbacks.h"
#include "stats/Transliteration.h"

using engine::Json;

namespace {

// The whole table, Russian letter by Latin character.
const std::vector<std::pair<std::string, std::string>> kTable = {
    {"а", "a"}, {"б", "b"}, {"в", "v"}, {"г", "g"}, {"д", "d"}, {"е", "e"}, {"ё", "q"}, {"ж", "j"}, {"з", "z"},
    {"и", "i"}, {"й", "y"}, {"к", "k"}, {"л", "l"}, {"м", "m"}, {"н", "n"}, {"о", "o"}, {"п", "p"}, {"р", "r"},
    {"с", "s"}, {"т", "t"}, {"у", "u"}, {"ф", "f"}, {"х", "h"}, {"ц", "c"}, {"ч", "9"}, {"ш", "w"}, {"щ", "x"},
    {"ъ", "1"}, {"ы", "2"}, {"ь", "3"}, {"э", "4"}, {"ю", "5"}, {"я", "6"}};

}  // namespace

// The table is one to one: 33 letters onto all 26 Latin letters plus the digits 1 to 6 and 9. Only
// 0, 7 and 8 are free, so those digits survive both directions. The joined strings check that
// neighbouring characters do not affect each other.
TEST(Transliteration, EveryPairConvertsBothWays) {
  std::string russian, latin;
  for (const auto& [r, l] : kTable) {
    EXPECT_EQ(stats::transcript(r), l) << r;
    EXPECT_EQ(stats::reTranscript(l), r) << l;
    russian += r;
    latin += l;
  }
  EXPECT_EQ(stats::transcript(russian), latin);
  EXPECT_EQ(stats::reTranscript(latin), russian);
}

// Forward changes only Russian letters and lowers the rest, so Latin names pass through it.
// Reverse cannot tell such a name from a converted one: "john" becomes "жохн", and the 1 in
// "player1" turns into "ъ".
TEST(Transliteration, ExamplesConvertAsDocumented) {
  struct Case {
    std::string name, forward, reverse;
  };
  const std::vector<Case> cases = {
      {"анон", "anon", "анон"},
      {"anon", "anon", "анон"},
      {"щука", "xuka", "щука"},
      {"ёжик", "qjik", "ёжик"},
      {"вася 07", "vas6 07", "вася 07"},
      {"vas6 07", "vas6 07", "вася 07"},
      {"john", "john", "жохн"},
      {"player1", "player1", "плайеръ"},
      {"Anna", "anna", "анна"},
      {"АНЯ", "an6", "аня"},           // Russian capitals are lowered as well
      {"Ёлка!", "qlka!", "ёлка!"},
      {"日本 ß", "日本 ß", "日本 ß"},   // other alphabets pass through, by character
      {"780", "780", "780"},
      {"", "", ""},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(stats::transcript(k.name), k.forward) << k.name;
    EXPECT_EQ(stats::reTranscript(k.name), k.reverse) << k.name;
  }
}

// Capitals are lost on the way, so the result is compared with the lowered name. The samples use
// only digits outside the table; a name containing 1 would come back with "ъ" in its place.
TEST(Transliteration, ReverseOfForwardGivesTheLoweredRussianNameBack) {
  for (const std::string name : {"Вася Пупкин", "щёголь-ъ", "эхо 0 7 8", "Юлия.Я"})
    EXPECT_EQ(stats::reTranscript(stats::transcript(name)), stats::lowerName(name)) << name;
}

TEST(Transliteration, MalformedBytesPassThroughUnchanged) {
  // 0xD0 opens a two-byte UTF-8 character but is followed by a plain "b", and 0xFF never occurs in
  // UTF-8.
  const std::string broken = std::string("a") + '\xD0' + "b" + '\xFF';
  EXPECT_EQ(stats::transcript(broken), broken);
  // A bad byte must be copied alone. If it took the next byte with it, the "b" after 0xD0 would
  // not be converted to "б".
  EXPECT_EQ(stats::reTranscript(broken), std::string("а") + '\xD0' + "б" + '\xFF');
}

using CodecOnCaller = StatsFixture;

// Both operations store their result in a variable of the caller, nmTr or nmRtr. Reverse also
// returns it and logs two lines, first the lowered input and then the result.
TEST_F(CodecOnCaller, OperationsLeaveResultsOnTheCallerAndReverseLogsTwoLines) {
  start();
  auto* caller = &engine::script::scriptCaller(game());
  stats::scrTranscript(*caller, "Вася 07");
  EXPECT_EQ(caller->vars().at("nmTr"), "vas6 07");
  std::size_t from = mark();
  EXPECT_EQ(stats::scrReTranscript(*caller, "Player1"), "плайеръ");
  EXPECT_EQ(caller->vars().at("nmRtr"), "плайеръ");
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"player1", "плайеръ"}));

  from = mark();
  EXPECT_EQ(stats::scrReTranscript(*caller, ""), "");
  // Empty input takes no shortcut: both lines are still logged, each of them empty.
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"", ""}));
  stats::scrTranscript(*caller, "");
  // The empty result must replace the "vas6 07" left by the first call, so the caller never reads
  // a stale name.
  EXPECT_EQ(caller->vars().at("nmTr"), "");
}

using DemoCallbacks = StatsFixture;

TEST_F(DemoCallbacks, ErrorCallbackLogsTheErrorBodyOrTheMessage) {
  start();
  struct Case {
    Json body, message;
    std::vector<std::string> lines;
  };
  // The body is passed as JSON text in a string, the same form the controller keeps as its last
  // error, so the callback has to decode it to reach code, message and data. With both arguments
  // null only the entry line is logged.
  const std::vector<Case> cases = {
      {R"({"code":401,"message":"Unauthorized","data":"token"})", nullptr,
       {"demoErrorResponseCallback(): entered",
        "Quorvex server responded with error code 401, message 'Unauthorized', data 'token'!"}},
      {nullptr, "qv_getResultStatus(): qvResult is undefined!",
       {"demoErrorResponseCallback(): entered",
        "Quorvex server responded with error message qv_getResultStatus(): qvResult is undefined!'!"}},
      {nullptr, nullptr, {"demoErrorResponseCallback(): entered"}},
  };
  for (const auto& k : cases) {
    const std::size_t from = mark();
    stats::demoErrorResponseCallback(k.body, k.message);
    EXPECT_EQ(linesSince(from), k.lines);
  }
}

TEST_F(DemoCallbacks, AccomplishedCallbackLogsTheFirstCountRows) {
  start();
  // The count, not the length of the array, ends the loop: with 2 the third row is never reported.
  // Only the first three columns are used: key, name and description.
  const Json rows = Json::parse(R"([["a","A","dA",null,null,null],["b","B","dB",null,null,null],["c","C","dC"]])");
  const std::size_t from = mark();
  stats::demoAchievementsAccomplishedCallback(rows, 2);
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{
                "demoAchievementsAccomplishedCallback() is called!",
                "You just accomplished achievement 'a' with name 'A' and description 'dA'! Congrats!",
                "You just accomplished achievement 'b' with name 'B' and description 'dB'! Congrats!"}));
}
