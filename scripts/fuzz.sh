#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) apart from the g++ build, and runs them side by side, one
# process per target and as many at once as there are processors (FUZZ_JOBS),
# seeded with their fixtures and the corpus. FUZZ_SECONDS (180 by default) is
# the time the fuzzing takes as a whole: each target runs for its share of it.
# Fails on any crash, leak or undefined behaviour; the input that caused it
# is left in the artifacts folder (FUZZ_ARTIFACTS) and the target's output
# is printed.
# Only the fuzz targets and what they link are built, with a compiler cache
# of their own (FUZZ_CCACHE_DIR), so the clang objects never push the g++
# ones out of the shared cache.
# With BREVANTON_TIMES naming a file, the build and fuzzing times are
# appended to it ("name seconds" lines).
set -euo pipefail
cd "$(dirname "$0")/.."
HERE=$(pwd)
BUILD=${FUZZ_BUILD_DIR:-$HERE/build-fuzz}
JOBS=${JOBS:-$(nproc)}
FUZZ_JOBS=${FUZZ_JOBS:-$(nproc)}
TOTAL_SECONDS=${FUZZ_SECONDS:-180}
ARTIFACTS=${FUZZ_ARTIFACTS:-$BUILD/fuzz-artifacts}
export CCACHE_DIR=${FUZZ_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brevanton-fuzz-ccache}

# One line per target: name, longest input, then the seed files (globs that
# match nothing are skipped).
TARGETS=(
    "xml_fuzz 262144 tests/fixtures/nfe/*.xml tests/fixtures/nfe/*/*.xml ../shared/corpus/nfe/*.xml tests/fixtures/nfe/fuzz/*"
    "ecf_fuzz 4096 tests/fixtures/ecf/fuzz/*.tdm ../shared/corpus/ecf/*.tdm"
    "ecf_import_fuzz 262144 tests/fixtures/ecf/fuzz/*.tdm ../shared/corpus/ecf/*.tdm"
    "sintegra_fuzz 2048 ../shared/corpus/sintegra/*"
    "sintegra_import_fuzz 262144 ../shared/corpus/sintegra/*"
    "zuf_fuzz 65536 tests/fixtures/zuf/*.txt tests/fixtures/zuf/fuzz/* ../shared/corpus/*/*"
    "os_fuzz 65536 tests/fixtures/os/*.OS ../shared/corpus/*/*"
    "vorn_fuzz 65536 tests/fixtures/vorn/*.txt"
    "danfe_fuzz 262144 tests/fixtures/nfe/*.xml tests/fixtures/nfe/*/*.xml ../shared/corpus/nfe/*.xml"
    "ncm_fuzz 65536 tests/fixtures/ncm/*"
    "dae_fuzz 65536 tests/fixtures/dae/* ../shared/corpus/*/*"
    "mva_transfer_fuzz 65536 tests/fixtures/mva_transfer/*"
    "desktop_fuzz 65536 tests/fixtures/desktop/*"
    "access_fuzz 655360 tests/fixtures/access/*.mdb tests/fixtures/access/fuzz/*"
)

# The times taken, for whoever asked (see above).
note_time() { [ -n "${BREVANTON_TIMES:-}" ] && echo "$1 $2" >>"$BREVANTON_TIMES" || true; }

bash scripts/install-deps.sh

started=$SECONDS
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DBREVANTON_FUZZ=ON -DBREVANTON_TESTS=OFF -DBREVANTON_BENCH=OFF >/dev/null
NAMES=()
for t in "${TARGETS[@]}"; do NAMES+=("${t%% *}"); done
cmake --build "$BUILD" -j"$JOBS" --target "${NAMES[@]}"
note_time "fuzz-build" $((SECONDS - started))

# The targets run in rounds of FUZZ_JOBS at once; each round has an equal
# share of the total time.
[ "$FUZZ_JOBS" -ge 1 ] || FUZZ_JOBS=1
rounds=$(( (${#TARGETS[@]} + FUZZ_JOBS - 1) / FUZZ_JOBS ))
PER_TARGET=$(( TOTAL_SECONDS / rounds ))
[ "$PER_TARGET" -ge 1 ] || PER_TARGET=1

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$ARTIFACTS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

shopt -s nullglob
run_target() {
    local name=$1 maxlen=$2 patterns=$3
    mkdir -p "$WORK/$name/corpus" "$WORK/$name/seeds"
    # Seeds: copies, never the originals.
    for p in $patterns; do
        for f in $p; do [ -f "$f" ] && cp "$f" "$WORK/$name/seeds/"; done
    done
    if "$BUILD/bin/$name" -max_total_time="$PER_TARGET" -timeout=20 -rss_limit_mb=4096 -max_len="$maxlen" \
        -artifact_prefix="$ARTIFACTS/$name-" "$WORK/$name/corpus" "$WORK/$name/seeds" \
        >"$WORK/$name.log" 2>&1; then
        echo "== $name: no fault in ${PER_TARGET}s ($(find "$WORK/$name/corpus" -type f | wc -l) inputs in its corpus)"
    else
        echo "== $name: FAILED, its output follows"
        cat "$WORK/$name.log"
        return 1
    fi
}

echo "== ${#TARGETS[@]} fuzz targets, $FUZZ_JOBS at once, ${PER_TARGET}s each"
started=$SECONDS
declare -A PIDS=()
failed=()
# Waits for one target to end and records whether it failed.
reap() {
    local pid
    wait -n -p pid && status=0 || status=$?
    [ "$status" = 0 ] || failed+=("${PIDS[$pid]}")
    unset "PIDS[$pid]"
}
for t in "${TARGETS[@]}"; do
    read -r name maxlen patterns <<<"$t"
    while [ "${#PIDS[@]}" -ge "$FUZZ_JOBS" ]; do reap; done
    run_target "$name" "$maxlen" "$patterns" &
    PIDS[$!]=$name
done
while [ "${#PIDS[@]}" -gt 0 ]; do reap; done
note_time "fuzzing" $((SECONDS - started))

if [ "${#failed[@]}" -gt 0 ]; then
    echo "Fuzz targets that failed: ${failed[*]} (inputs in $ARTIFACTS)" >&2
    exit 1
fi
