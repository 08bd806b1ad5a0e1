#pragma once
// The demo screens' callbacks: they report service errors and newly accomplished
// achievements to the debug log.
#include "engine/core/Value.h"

namespace stats {

/// Logs an error answer's code, message and data, and/or a failure message (either may be none).
void demoErrorResponseCallback(const engine::Json& errorBody, const engine::Json& message);
/// Logs the first `count` rows of newly accomplished achievements.
void demoAchievementsAccomplishedCallback(const engine::Json& rows, int count);

}  // namespace stats
