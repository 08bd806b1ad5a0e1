#pragma once
// Failures while running a script. The runner adds the script name and line number.
#include <stdexcept>
#include <string>

namespace engine::script {

/// Bad input or a name the game does not know: the run stops with exit status 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An `expect` that did not hold: the run stops with exit status 1.
struct ExpectFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine::script
