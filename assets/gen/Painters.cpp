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

Strip blankStrip(const SpriteSpec& spec) {
  return Strip(static_cast<size_t>(spec.frames), Canvas(spec.width, spec.height));
}

}  // namespace assetgen
