#!/usr/bin/env bash
# Sets up, builds and starts the game in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build="${FB_BUILD_DIR:-$root/build}"
exec "$build/app/fieldbreak" "$@"
