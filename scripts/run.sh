#!/usr/bin/env bash
# Installs what is needed, builds and starts Brevanton2 (embedded Firebird).
# The program folder, where the settings file, the databases (DADOS2) and
# the working folders live, is BREVANTON_PASTA_APLICACAO, by default
# $HOME/Brevanton2: outside the build tree, so a clean build keeps the data.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-$(pwd)/build}

# Without a screen the program cannot start: say so before the long build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found. To run without one: QT_QPA_PLATFORM=offscreen $0" >&2
    echo "(or start it under a virtual display: xvfb-run $0)" >&2
    exit 1
fi

bash scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# JOBS (or BUILD_JOBS, as in scripts/test.sh) limits the build; by default
# it uses every processor.
cmake --build "$BUILD" -j"${BUILD_JOBS:-${JOBS:-$(nproc)}}" --target Brevanton2

export BREVANTON_PASTA_APLICACAO=${BREVANTON_PASTA_APLICACAO:-$HOME/Brevanton2}
mkdir -p "$BREVANTON_PASTA_APLICACAO"
echo "Program folder (settings and databases): $BREVANTON_PASTA_APLICACAO"
exec "$BUILD/bin/Brevanton2" "$@"
