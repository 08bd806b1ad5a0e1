#pragma once
// The data model both result screens share: the final score, its count-up and the
// three star slots (index 1..3).
#include <array>

#include "engine/core/Fields.h"

/// Fields of a result screen; mixed into oWinScore and oLoseScore.
struct ResultFields {
  int scr = 0;            ///< the stage's final score, set by the level controller
  int scrF = 0;           ///< the counted score on show
  double scWin = 0;       ///< vertical scale of the panel
  double alWin = 1;       ///< strength of the glow
  std::array<double, 4> scStar{};              ///< scale of each filled star
  std::array<int, 4> scStarY{};                ///< 1 once the star was awarded
  std::array<double, 4> alStar{};              ///< alpha of each filled star
  std::array<double, 4> alStarEff{0, 1, 1, 1}; ///< alpha of each star's glow
};

/// Adds the shared fields to a result screen type's table.
template <class Screen>
void describeResultFields(engine::FieldTable& t) {
  t.add<Screen, int>("scr", &Screen::scr)
      .template add<Screen, int>("scrF", &Screen::scrF)
      .template add<Screen, double>("scWin", &Screen::scWin)
      .template add<Screen, double>("alWin", &Screen::alWin)
      .template add<Screen, std::array<double, 4>>("scStar", &Screen::scStar)
      .template add<Screen, std::array<int, 4>>("scStarY", &Screen::scStarY)
      .template add<Screen, std::array<double, 4>>("alStar", &Screen::alStar)
      .template add<Screen, std::array<double, 4>>("alStarEff", &Screen::alStarEff);
}

namespace results {

/// Star k (1..3) pops once the counted score reaches 200 k.
inline constexpr int kStarThreshold[4] = {0, 200, 400, 600};

/// One frame of the count-up: steps of 50, then 10, then 1, each on what the one before
/// left; then the glow fades by 0.005 once the count is complete (held at 0).
void countUp(ResultFields& f);
/// One frame of the three stars on the counted score; returns the stars awarded this frame.
int stepStars(ResultFields& f);
/// The panel's opening: the vertical scale rises by 0.1 per frame up to 1.
void open(double& scWin);

}  // namespace results
