#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, the
# database tests also against a private Firebird server on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
HERE=$(pwd)
BUILD=${BUILD_DIR:-$HERE/build}

bash scripts/install-deps.sh

# The folders keep the order of src/layers.txt: checked before anything is
# built, in a second or two.
python3 scripts/check-layers.py src

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
JOBS=${JOBS:-$(nproc)}
# JOBS limits the tests run at once; the build may use every processor
# unless BUILD_JOBS says otherwise. BUILD_TARGETS, when given, builds only
# those targets (the tests then run must be among them).
# shellcheck disable=SC2086
cmake --build "$BUILD" -j"${BUILD_JOBS:-$(nproc)}" ${BUILD_TARGETS:+--target $BUILD_TARGETS}

# A private server with a password made for this run only.
export FB_STATE_DIR=${FB_STATE_DIR:-/tmp/brevanton-fbserver-$$}
# The first free port from 3051 on: a server left running by someone else
# must not answer in place of ours. Two runs at once choose and start under
# one lock, so the second cannot take the port the first is about to open.
port_busy() { (exec 3<>/dev/tcp/127.0.0.1/"$1") 2>/dev/null; }
exec 9>>"${TMPDIR:-/tmp}/brevanton-fbserver-port.lock"
flock 9
if [ -z "${FB_PORT:-}" ]; then
    FB_PORT=3051
    while port_busy "$FB_PORT"; do FB_PORT=$((FB_PORT + 1)); done
fi
export FB_PORT
export FB_SYSDBA_PASSWORD=${FB_SYSDBA_PASSWORD:-$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)}
server_started=0
# The server must not inherit the lock.
if bash "$HERE/scripts/fb-server.sh" start 9>&-; then
    server_started=1
    export BREVANTON_TEST_FB_SERVER="127.0.0.1/$FB_PORT"
    export BREVANTON_TEST_FB_PASSWORD="$FB_SYSDBA_PASSWORD"
else
    echo "Firebird server could not be started: server tests will skip (and fail under CI)" >&2
fi
flock -u 9
exec 9>&-
# Every temporary folder of this run (test databases, program folders) goes
# under one folder that is removed at the end, also for a test that crashed
# or was killed by the timeout.
RUN_TMP=$(mktemp -d "${TMPDIR:-/tmp}/brevanton-run-XXXXXX")
cleanup() {
    [ "$server_started" = 1 ] && bash "$HERE/scripts/fb-server.sh" stop || true
    rm -rf "$FB_STATE_DIR" "$RUN_TMP"
}
trap cleanup EXIT
export TMPDIR="$RUN_TMP"

# The tests that read real input files skip themselves where the corpus
# folder is missing; say so here too, where the run's output is read.
CORPUS=$(realpath -m "${BREVANTON_CORPUS_DIR:-$HERE/../shared/corpus}")
if [ ! -d "$CORPUS" ]; then
    echo "No corpus folder at $CORPUS (set BREVANTON_CORPUS_DIR): the tests that read real input files are reported as skipped" >&2
fi

# The longest tests start first: ctest orders them by the times it saw in
# the build folder's last run, and a clean build has seen none, so it starts
# from those of an earlier run (a test missing there only starts later).
COSTS="$BUILD/Testing/Temporary/CTestCostData.txt"
if [ ! -f "$COSTS" ]; then
    mkdir -p "$(dirname "$COSTS")"
    cp "$HERE/tests/ctest-custos.txt" "$COSTS"
fi

cd "$BUILD"
ctest -j"$JOBS" --output-on-failure --timeout 300 "$@"
