/*
 * Carries out one tokenized script line on the running game. runCommand finds the first token in a
 * constant table, checks the count of remaining tokens against that row's limits, then passes them
 * to the row's function, which can therefore index its required parameters unchecked. Targets and
 * expressions are parsed from token text and resolved by the evaluator, and errors leave as
 * exceptions. Commands that report something build one JSON line and write it to the session's
 * stream only when it is complete.
 */
#include "engine/script/Commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <span>
#include <string>
#include <string_view>

#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/script/Evaluator.h"
#include "engine/script/Literal.h"
#include "engine/script/Operations.h"
#include "engine/script/ScriptError.h"
#include "engine/script/oScript.h"

namespace engine::script {

namespace {

using Params = std::span<const Token>;  // the tokens after the command name

// One table row. The limits are inclusive and do not count the command name; usage is the text
// shown when the count falls outside them.
struct Command {
  std::string_view name;
  std::size_t minParams, maxParams;
  std::string_view usage;
  void (*run)(Session&, Params);
};

// As an upper limit this means no limit, since no span can be longer.
constexpr std::size_t kAny = SIZE_MAX;

float real(const Token& t, std::string_view what) { return static_cast<float>(parseNumber(t, what)); }

// One output line: {"frame":F,"KEY":value,...}, keys in the order given.
class OutputLine {
 public:
  // The object is left open here and closed in write(). Because the frame is already in it, add()
  // can put a comma before each key without a first-key case.
  explicit OutputLine(const Game& game) : text_("{\"frame\":" + std::to_string(game.frame())) {}
  // The key is dumped as a string too, so quotes or backslashes in an expression come out escaped.
  // Text is appended and not merged: a key added twice appears twice.
  OutputLine& add(std::string_view key, const Printed& value) {
    text_ += ',' + dump(Printed(std::string(key))) + ':' + dump(value);
    return *this;
  }
  // Flushed so that a process reading the output sees each line at once, not when a buffer fills.
  void write(std::ostream& out) const { out << text_ << "}\n" << std::flush; }

 private:
  std::string text_;
};

// ended() is tested before each frame, so `frames 10` stops after 3 frames without an error if the
// game ends in the third.
void frames(Session& s, Params p) {
  const std::int64_t n = parseCount(p[0], "frames N");
  for (std::int64_t i = 0; i < n && !s.game.ended(); ++i) s.game.runFrame();
}

// An unquoted token that starts with a digit is an index and anything else a name, so a room whose
// name starts with a digit must be quoted.
int roomIndex(const Game& game, const Token& t) {
  if (!t.quoted && std::isdigit(static_cast<unsigned char>(t.text[0]))) {
    const std::int64_t n = parseCount(t, "room index");
    if (n >= static_cast<std::int64_t>(game.rooms().size())) throw ScriptError("no room at index " + t.text);
    return static_cast<int>(n);
  }
  const int index = game.roomIndexOf(t.text);
  if (index < 0) throw ScriptError("unknown room " + t.text);
  return index;
}

// Naming the room already running restarts it; any other room is entered through gotoRoom.
void gotoRoom(Session& s, Params p) {
  const int index = roomIndex(s.game, p[0]);
  if (index == s.game.roomIndex())
    s.game.restartRoom();
  else
    s.game.gotoRoom(index);
}

// The Input method is a template argument, so each instance is a plain function that fits
// Command::run. The raw position is set before the event, so the two agree by the time the event
// is handled.
template <void (input::Input::*Fn)(float, float)>
void pointer(Session& s, Params p) {
  const float x = real(p[0], "X"), y = real(p[1], "Y");
  // Headless, the device and the 1280x720 view are the same pixels.
  s.game.input().setRawPosition(x, y);
  (s.game.input().*Fn)(x, y);
}

template <void (input::Input::*Fn)(std::string_view)>
void text(Session& s, Params p) {
  (s.game.input().*Fn)(p[0].text);
}

// Aims at the centre of the bounding box, not at the instance's x and y. The centre is in room
// coordinates and must pass through roomToScreen, as pointer input takes screen pixels: a box from
// 100 to 140 across and 60 to 100 down gives room point (120, 80).
void tapOn(Session& s, Params p) {
  const physics::Aabb box = requireInstance(s.game, parseInstance(p[0].text)).bounds();
  float sx = 0, sy = 0;
  s.game.roomToScreen((box.left + box.right) / 2, (box.top + box.bottom) / 2, sx, sy);
  s.game.input().setRawPosition(sx, sy);
  s.game.input().pointerTap(sx, sy);
}

// Each expression's own text is its key. The line is written after the last one is evaluated, so
// an expression that throws leaves no partial output. Without parameters only the frame is
// printed.
void print(Session& s, Params p) {
  OutputLine line(s.game);
  for (const Token& t : p) line.add(t.text, evaluate(s.game, parseExpression(t.text)));
  line.write(s.out);
}

// Both sides are brought to Printed form before the comparison. A missing instance evaluates to
// null and so fails as a mismatch, while an unknown type or field throws ScriptError.
void expect(Session& s, Params p) {
  const Printed got = evaluate(s.game, parseExpression(p[0].text));
  const Printed want = toPrinted(parseValue(p[1]));
  if (!sameValue(got, want)) throw ExpectFailed(p[0].text + " is " + dump(got) + ", expected " + dump(want));
}

void set(Session& s, Params p) { assign(s.game, parseExpression(p[0].text), parseValue(p[1])); }

void create(Session& s, Params p) {
  const TypeInfo& type = requireType(p[0].text);
  // A type without a make function is registered but cannot be instantiated.
  if (!type.make) throw ScriptError(std::string("type ") + type.name + " cannot be created");
  const int depth = p.size() > 3 ? static_cast<int>(parseNumber(p[3], "DEPTH")) : 0;
  s.game.create(type, real(p[1], "X"), real(p[2], "Y"), depth);
}

// A bare TYPE here means every instance of it, not the first as in other commands. TYPE[N] means
// just one, which must exist.
void destroy(Session& s, Params p) {
  const InstanceRef ref = parseInstance(p[0].text);
  if (ref.index)
    s.game.destroy(&requireInstance(s.game, ref));
  else
    s.game.destroyAll(requireType(ref.type));
}

// Both targets are resolved before the contact is injected, so a bad second one changes nothing. N
// is capped at INT_MAX because a plain narrowing could wrap: 3000000000 becomes 2147483647.
void touch(Session& s, Params p) {
  const InstanceId a = requireInstance(s.game, parseInstance(p[0].text)).id();
  const InstanceId b = requireInstance(s.game, parseInstance(p[1].text)).id();
  s.game.injectContact(a, b, static_cast<int>(std::min<std::int64_t>(parseCount(p[2], "N"), INT_MAX)));
}

// The operation runs before any output is built, so one that throws prints no line.
void call(Session& s, Params p) {
  const std::string& name = p[0].text;
  const Operation* op = findOperation(name);
  if (!op) throw ScriptError("unknown operation " + name);
  Args args;
  for (const Token& t : p.subspan(1)) args.push_back(parseArgument(t));
  const Json result = (*op)(scriptCaller(s.game), args);
  OutputLine(s.game).add("call", name).add("result", toPrinted(result)).write(s.out);
}

void notify(Session& s, Params p) {
  const std::string& service = p[0].text;
  if (service != "ads" && service != "game-services")
    throw ScriptError("unknown service " + service + " (ads or game-services)");
  Json data = Json::object();
  for (const Token& t : p.subspan(1)) {
    // Splits at the first '=', so `a=b=c` gives key a and value b=c. An empty key is refused, an
    // empty value goes on to parseValue, and a repeated key keeps its last value.
    const std::size_t eq = t.text.find('=');
    if (eq == 0 || eq == std::string::npos) throw ScriptError("expected KEY=VALUE, got " + t.text);
    const std::string_view value = std::string_view(t.text).substr(eq + 1);
    // Quotes inside a KEY=VALUE token are still part of its text, so they are removed here and the
    // flag tells parseValue that the value was quoted.
    const bool quoted = !value.empty() && value[0] == '"';
    data[t.text.substr(0, eq)] = parseValue(Token{quoted ? unquote(value) : std::string(value), quoted});
  }
  s.game.queueNotification(service, std::move(data));
}

void autoplay(Session& s, Params p) {
  if (p[0].text != "on" && p[0].text != "off") throw ScriptError("autoplay takes on or off, got " + p[0].text);
  s.game.setAutoplay(p[0].text == "on");
}

void screenshot(Session& s, Params p) {
  if (!s.game.gfx().screenshot(p[0].text)) throw ScriptError("could not write the screenshot " + p[0].text);
}

void settle(Session& s, Params p) {
  s.game.http().waitIdle(static_cast<int>(std::min<std::int64_t>(parseCount(p[0], "MS"), INT_MAX)));
}

void seed(Session& s, Params p) { s.game.random().seedDeterministic(static_cast<std::uint64_t>(parseCount(p[0], "N"))); }

// A row's minimum must cover every parameter its function reads unconditionally; create tests the
// size before reading its optional fourth.
constexpr std::array kCommands{
    Command{"frames", 1, 1, "frames N", &frames},
    Command{"goto", 1, 1, "goto ROOM", &gotoRoom},
    Command{"tap", 2, 2, "tap X Y", &pointer<&input::Input::pointerTap>},
    Command{"tap-on", 1, 1, "tap-on TARGET", &tapOn},
    Command{"press", 2, 2, "press X Y", &pointer<&input::Input::pointerDown>},
    Command{"move", 2, 2, "move X Y", &pointer<&input::Input::pointerMove>},
    Command{"release", 2, 2, "release X Y", &pointer<&input::Input::pointerUp>},
    Command{"key-down", 1, 1, "key-down KEY", &text<&input::Input::keyDown>},
    Command{"key-up", 1, 1, "key-up KEY", &text<&input::Input::keyUp>},
    Command{"type", 1, 1, "type \"TEXT\"", &text<&input::Input::typeText>},
    Command{"print", 0, kAny, "print EXPR...", &print},
    Command{"expect", 2, 2, "expect EXPR VALUE", &expect},
    Command{"set", 2, 2, "set TARGET VALUE", &set},
    Command{"create", 3, 4, "create TYPE X Y [DEPTH]", &create},
    Command{"destroy", 1, 1, "destroy TARGET", &destroy},
    Command{"touch", 3, 3, "touch A B N", &touch},
    Command{"call", 1, kAny, "call OP ARG...", &call},
    Command{"notify", 1, kAny, "notify SERVICE KEY=VALUE...", &notify},
    Command{"autoplay", 1, 1, "autoplay on|off", &autoplay},
    Command{"screenshot", 1, 1, "screenshot FILE", &screenshot},
    Command{"settle", 1, 1, "settle MS", &settle},
    Command{"seed", 1, 1, "seed N", &seed},
};

}  // namespace

// Expects at least the name token: on an empty vector at(0) throws std::out_of_range, not
// ScriptError, so blank lines must be dropped by the caller.
void runCommand(Session& session, const std::vector<Token>& tokens) {
  const Token& name = tokens.at(0);
  // A quoted first token never matches, even when its text is a command name.
  auto it = std::find_if(kCommands.begin(), kCommands.end(),
                         [&](const Command& c) { return !name.quoted && c.name == name.text; });
  if (it == kCommands.end()) throw ScriptError("unknown command " + name.text);
  const Params params = Params(tokens).subspan(1);
  if (params.size() < it->minParams || params.size() > it->maxParams)
    throw ScriptError("usage: " + std::string(it->usage));
  it->run(session, params);
}

}  // namespace engine::script
