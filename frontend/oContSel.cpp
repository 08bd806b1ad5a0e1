#include "frontend/oContSel.h"

#include "engine/core/Game.h"
#include "frontend/SaveFile.h"

FB_REGISTER(oContSel)

void oContSel::describe(engine::FieldTable& t) {
  t.add("kolStar", &oContSel::kolStar)
      .add("hghScore", &oContSel::hghScore)
      .add("lsl", &oContSel::lsl)
      .add("dstBox", &oContSel::dstBox)
      .add("levTmp", &oContSel::levTmp)
      .add("tmpScr", &oContSel::tmpScr)
      .add("situat", &oContSel::situat)
      .add("n", &oContSel::n);
}

void oContSel::onCreate() {
  // Created by the level map's room at every visit; the first controller keeps the record.
  if (engine::game().count<oContSel>() > 1) {
    engine::game().destroy(this);
    return;
  }
  persistent = true;
  load();
}

// Every room start while the controller lives: stage gains reach the disk as soon as the
// stage restarts or the map is shown again.
void oContSel::onRoomStart() { save(); }

void oContSel::load() {
  namespace save = frontend::save;
  save::Use use;
  kolStar = save::toCount(use.get(save::kolStar()));
  for (int l = 1; l <= save::kLevels; ++l) {
    const auto i = static_cast<std::size_t>(l);
    hghScore[i] = save::toCount(use.get(save::hghScore(l)));
    lsl[i] = save::toCount(use.get(save::lsl(l)));
    dstBox[i] = save::toCount(use.get(save::dstBox(l)));
  }
}

void oContSel::save() const {
  namespace save = frontend::save;
  save::Use use;
  use.set(save::kolStar(), kolStar);
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::hghScore(l), hghScore[static_cast<std::size_t>(l)]);
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::lsl(l), lsl[static_cast<std::size_t>(l)]);
  for (int l = 1; l <= save::kLevels; ++l) use.set(save::dstBox(l), dstBox[static_cast<std::size_t>(l)]);
  use.commit();
}
