#!/usr/bin/env bash
# Sets up the machine, builds the release configuration of the window program and
# starts VELMOX in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

"$here/scripts/setup.sh"

cmake -S "$here" --preset release >/dev/null
cmake --build "$here/build/release" --target velmox --parallel "$(nproc)"

exec "$here/build/release/shell/velmox" "$@"
