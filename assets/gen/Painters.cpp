/*
 * Builds the name-to-painter map once, on the first call, by running six family registrars, and
 * makes blank strips sized from a sprite's row.
 */
#include "Painters.h"

namespace assetgen {

const PainterTable& painterTable() {
  static const PainterTable table = [] {
    PainterTable t;
    addBoxPainters(t);
    addEffectPainters(t);
    addHudPainters(t);
    addUiPainters(t);
    addBackgroundPainters(t);
    addTitlePainters(t);
    return t;
  }();
  return table;
}

Strip blankStrip(const SpriteSpec& entry) {
  return Strip(static_cast<size_t>(entry.frames), Canvas(entry.width, entry.height));
}

}  // namespace assetgen
