#include "frontend/title/oMess.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/script/Operations.h"
#include "frontend/oLoginServ.h"

FB_REGISTER(oMess)

namespace {
namespace gfx = engine::gfx;
// Grey keeps the log readable over both the dark intro and the light menu background.
constexpr gfx::Colour kLineColour = gfx::colours::silver;
constexpr float kLineX = 640;
}  // namespace

void oMess::describe(engine::FieldTable& t) { t.add("mess", &oMess::mess); }

void oMess::onDraw() {
  gfx::Renderer& r = engine::game().gfx();
  for (int i = 0; i < kLines; ++i) {
    const std::string& line = mess[static_cast<std::size_t>(i)];
    if (line.empty()) continue;
    r.drawText(gfx::Font::f5, line, kLineX, y + kLineStep * static_cast<float>(i), gfx::HAlign::Center,
               gfx::VAlign::Middle, 1, 1, 0, gfx::Corners::all(kLineColour), 1);
  }
}

namespace frontend {

void addMess(const std::string& text) {
  oMess* log = engine::game().first<oMess>();
  if (!log) return;
  std::rotate(log->mess.begin(), log->mess.begin() + 1, log->mess.end());
  log->mess.back() = text;
}

}  // namespace frontend

// Scripts write to the log as the title screen does: `call addMess "text"`.
FB_OPERATION(addMess, [](engine::Object&, const engine::script::Args& a) -> engine::Json {
  frontend::addMess(a.empty() ? std::string() : frontend::jsonText(a[0]));
  return nullptr;
});
