// The game binary, headless, against a loopback service: a won stage uploads its score,
// and the id the service returned makes the next run's upload an update.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LoopbackServer.h"

namespace {

// The same literals go into the command line and the canned token answer and are later searched
// for in the files the runs leave, so each must be text that would not turn up there by chance.
const std::string kId = "C1ient1dC1ient1dC1ient1dC1ient1dC1ient1d";
const std::string kSecret = "S3cretS3cretS3cretS3cretS3cretS3cretS3cr";
const std::string kToken = "RunT0ken0123456789abcdef";

// Wins rmLvl2 (level 1) with a score of 450: the stage's boxes are removed, the controller sees none left.
// The boot room creates the controller, which asks for a token at once.
const char* kWinScript = R"(set global.OurName "Ann"
set global.CurrentPlayer "Ann"
expect count(oQuorvexController) 1
frames 1
settle 5000
frames 1
expect oQuorvexController.accessRequest -1
goto rmLvl2
frames 3
set oSys.scr 450
destroy oBoxParent
frames 3
settle 5000
frames 1
print oQuorvexController.playerID oQuorvexController.shareFirstTimeRequest oQuorvexController.shareRequest
)";

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string
// rather than an error, so a search for unwanted text in it finds nothing.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

// Two processes run one after the other against one server and one data directory. The first has
// no player id and must POST; the second must find the stored id and PUT to that id's path.
TEST(HeadlessRun, WonStageUploadsItsScoreAndTheNextRunUpdatesIt) {
  const std::filesystem::path binary = FB_BINARY_DIR "/app/fieldbreak";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "the game binary is not built";
  // The process id keeps test processes running at the same time apart; clearing the directory
  // first drops what an earlier process with the same id left, such as a stored player id that
  // would turn the first upload into an update.
  const auto dir = std::filesystem::temp_directory_path() / ("fb-stats-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  // The temporary stream is destroyed at the end of this statement, so the script is flushed and
  // closed before a run reads it.
  std::ofstream(dir / "win.fbs") << kWinScript;

  LoopbackServer server;
  server.answer("POST", "/oauth/access_token",
                {200, R"({"access_token":")" + kToken + R"(","expires_in":3600,"token_type":"bearer"})"});
  server.answer("POST", "/v1/statistics",
                {200, R"({"_id":"p42","name":"Ann","values":[{"key":"lvl1","value":450,"rank":1}],"achievements":[]})"});
  server.answer("PUT", "/v1/statistics/p42",
                {200, R"({"name":"Ann","values":[{"key":"lvl1","value":450,"rank":1}],"achievements":[]})"});

  // Only the output and log names depend on n; the data directory is shared, which is what carries
  // the player id from run 1 to run 2. The call blocks until the game exits, so its requests can
  // be checked right after.
  const auto run = [&](int n) {
    const std::string out = (dir / ("out" + std::to_string(n) + ".txt")).string();
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + binary.string() + "' --headless --script '" +
                            (dir / "win.fbs").string() + "' --data-dir '" + (dir / "data").string() +
                            "' --seed 1 --log '" + (dir / ("log" + std::to_string(n) + ".txt")).string() + "' --stats-url " + server.url() +
                            "/ --client-id " + kId + " --client-secret " + kSecret + " > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << slurp(out);
    return slurp(out);
  };

  const std::string first = run(1);
  EXPECT_NE(first.find(R"("oQuorvexController.playerID":"p42","oQuorvexController.shareFirstTimeRequest":-1)"),
            std::string::npos)
      << first;
  // The path must match exactly, so a request to /v1/statistics/p42 would not be counted here.
  const auto posted = server.requestsTo("/v1/statistics");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].method, "POST");
  EXPECT_EQ(posted[0].body, R"({"name":"Ann","values":{"lvl1":450}})");
  EXPECT_EQ(posted[0].header("Authorization"), "Bearer " + kToken);
  // Counted before the second run, whose own controller asks for a token again.
  const auto token = server.requestsTo("/oauth/access_token");
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].body, "grant_type=client_credentials&scope=endpoint_client&client_id=" + kId +
                               "&client_secret=" + kSecret);

  run(2);  // the id was kept in quorvex.dat
  const auto put = server.requestsTo("/v1/statistics/p42");
  ASSERT_EQ(put.size(), 1u);
  EXPECT_EQ(put[0].method, "PUT");
  EXPECT_EQ(put[0].body, R"({"name":"Ann","values":{"lvl1":450}})");
  // The server's record spans both runs, so a total still at one shows that the second run sent no
  // new POST.
  EXPECT_EQ(server.requestsTo("/v1/statistics").size(), 1u);

  const std::string log = slurp(dir / "log1.txt") + slurp(dir / "log2.txt");  // each run writes its own
  EXPECT_NE(log.find("qv_share: url = '" + server.url() + "/v1/statistics'"), std::string::npos) << log;
  // This loop is not recursive: it covers the script, outputs and logs, and skips the data
  // directory, which the next loop reads.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string text = slurp(entry.path());
    EXPECT_EQ(text.find(kToken), std::string::npos) << entry.path();
    EXPECT_EQ(text.find(kSecret), std::string::npos) << entry.path();
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir / "data")) {
    const std::string text = slurp(entry.path());
    EXPECT_EQ(text.find(kToken), std::string::npos) << entry.path();
    EXPECT_EQ(text.find(kSecret), std::string::npos) << entry.path();
  }
  // Reached even when an EXPECT failed, but a failed ASSERT returns earlier and leaves the
  // directory in place.
  std::filesystem::remove_all(dir);
}
