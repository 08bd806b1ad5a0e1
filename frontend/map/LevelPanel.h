#pragma once
// The level panel of the map: the level line and the selected level's online top ten.
#include <string>
#include <vector>

#include "engine/core/Value.h"

class oContSel;

namespace frontend::map {

/// One text of the panel at its place in the GUI layer.
struct PanelLine {
  std::string text;
  float x = 0, y = 0;
};

/// The panel's texts for a record and a top-ten result table (0 while not received)
/// with its row count. `out` is reused so drawing each frame does not reallocate.
void panelLines(const oContSel& record, const engine::Json& table, int rows, std::vector<PanelLine>& out);
/// Draws the panel at the record's panel alpha, from the statistics controller's table.
void drawLevelPanel(const oContSel& record);

}  // namespace frontend::map
