#!/usr/bin/env bash
# Sets up the machine, builds the release configuration and starts VELMOX.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"

if [[ -x build/release/shell/velmox ]]; then
    exec build/release/shell/velmox "$@"
fi
# Until the window program exists, run the command-line runner on the default gas.
exec build/release/tools/cli/velmox-cli run --ticks 10000 "$@"
