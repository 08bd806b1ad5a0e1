/*
 * Turns the map record and the highscore table into positioned text lines, then draws them.
 * panelLines() holds the layout and touches no engine state, while drawLevelPanel() fetches the
 * table from the statistics controller and renders the result at the record's alpha.
 */
#include "frontend/map/LevelPanel.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "frontend/oContSel.h"
#include "stats/Facade.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

namespace frontend::map {

namespace {
// An empty array still counts as received: the panel then shows the level line and no rows.
bool received(const engine::Json& table) { return table.is_array(); }

// Returns a shared default value for a missing column or a row that is no array, so the caller can
// format short rows without checks.
const engine::Json& cell(const engine::Json& row, std::size_t column) {
  static const engine::Json none;
  return row.is_array() && column < row.size() ? row[column] : none;
}
}  // namespace

void panelLines(const oContSel& record, const engine::Json& table, int rows, std::vector<PanelLine>& out) {
  out.clear();
  out.push_back({record.txtL + std::to_string(record.clLev), 700, 100});
  if (record.clLev == 0) return;
  if (!received(table)) {
    if (record.req == 1)
      out.push_back({"обрабатываю запрос...", 700, 160});
    else
      out.push_back({"данные не доступны", 1000, 160});
    return;
  }
  // The count beside the table, but never past the rows it holds.
  const int n = std::min(rows, static_cast<int>(table.size()));
  // With a count of 10 and 7 rows held, 7 are drawn; row 0 stands at y 160 and row 2 at 220.
  // Columns 3 and 0 form the left text, column 1 the right.
  for (int i = 0; i < n; ++i) {
    const engine::Json& row = table[static_cast<std::size_t>(i)];
    const float y = 160.0f + 30.0f * static_cast<float>(i);
    out.push_back({stats::asText(cell(row, 3)) + ". " + stats::asText(cell(row, 0)), 700, y});
    out.push_back({stats::asText(cell(row, 1)), 1000, y});
  }
}

void drawLevelPanel(const oContSel& record) {
  const float alpha = static_cast<float>(record.txtAl);
  if (alpha <= 0) return;
  // A number is no array, so without a controller the panel takes the not-received path.
  static const engine::Json notReceived = 0;
  static std::vector<PanelLine> lines;
  const oQuorvexController* qv = stats::controller();
  panelLines(record, qv ? qv->qvHighscores : notReceived, qv ? qv->qvHighscoresSize : 0, lines);
  namespace gfx = engine::gfx;
  gfx::Renderer& r = engine::game().gfx();
  for (const PanelLine& l : lines)
    r.drawText(gfx::Font::f5, l.text, l.x, l.y, gfx::HAlign::Left, gfx::VAlign::Middle, 1, 1, 0,
               gfx::Corners::all(gfx::colours::white), alpha);
}

}  // namespace frontend::map
