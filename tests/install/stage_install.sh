#!/usr/bin/env bash
# Installs the build tree into a staging folder as the package would (prefix /usr under
# DESTDIR), replacing what an earlier run left there.
# Usage: stage_install.sh BUILD-DIR STAGE-DIR
set -euo pipefail
build=$1 stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
