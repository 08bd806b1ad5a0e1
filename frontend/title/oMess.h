#pragma once
// The title room's message log: the newest eleven lines of what the sign-in did.
#include <array>
#include <string>

#include "engine/core/Object.h"

/// Eleven lines; line 10 is the newest. Its only writer is frontend::addMess.
class oMess : public engine::Object {
  FB_OBJECT(oMess, engine::Object)
 public:
  static constexpr int kLines = 11;
  /// Vertical distance between two lines.
  static constexpr float kLineStep = 30;

  void onDraw() override;
  static void describe(engine::FieldTable& t);

  std::array<std::string, kLines> mess{};
};

namespace frontend {
/// Scrolls the log up by one line (line 0 is dropped) and puts `text` in line 10.
/// Does nothing while there is no log, so a caller outside the title room is harmless.
void addMess(const std::string& text);
}  // namespace frontend
