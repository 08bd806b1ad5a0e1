/*
 * Feeds a script to the command runner line by line, sharing one session across all lines, and
 * turns the first exception into an exit status.
 */
#include "engine/script/Script.h"

#include <istream>
#include <ostream>

#include "engine/script/Commands.h"
#include "engine/script/ScriptError.h"

namespace engine::script {

int runScript(engine::Game& game, std::istream& in, const std::string& scriptName, std::ostream& out,
              std::ostream& err) {
  Session session{game, out};
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    const std::string where = scriptName + ":" + std::to_string(lineNo) + ": ";
    try {
      const std::vector<Token> tokens = tokenize(line);
      // Blank and comment-only lines yield no tokens but still count in lineNo.
      if (!tokens.empty()) runCommand(session, tokens);
    } catch (const ExpectFailed& e) {
      err << where << "expect failed: " << e.what() << '\n';
      return 1;
    } catch (const std::exception& e) {  // a ScriptError, or thrown by game code the line ran
      err << where << "error: " << e.what() << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace engine::script
