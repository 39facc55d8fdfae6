#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) apart from the g++ build, and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default) seeded with its fixtures and the corpus.
# Fails on any crash, leak or undefined behaviour; the input that caused it
# is left in the artifacts folder (FUZZ_ARTIFACTS).
set -euo pipefail
cd "$(dirname "$0")/.."
HERE=$(pwd)
BUILD=${FUZZ_BUILD_DIR:-$HERE/build-fuzz}
JOBS=${JOBS:-$(nproc)}
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
ARTIFACTS=${FUZZ_ARTIFACTS:-$BUILD/fuzz-artifacts}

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
)

bash scripts/install-deps.sh

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DBREVANTON_FUZZ=ON -DBREVANTON_TESTS=OFF -DBREVANTON_BENCH=OFF >/dev/null
NAMES=()
for t in "${TARGETS[@]}"; do NAMES+=("${t%% *}"); done
cmake --build "$BUILD" -j"$JOBS" --target "${NAMES[@]}"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$ARTIFACTS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

shopt -s nullglob
for t in "${TARGETS[@]}"; do
    read -r name maxlen patterns <<<"$t"
    mkdir -p "$WORK/$name/corpus" "$WORK/$name/seeds"
    # Seeds: copies, never the originals.
    for p in $patterns; do
        for f in $p; do [ -f "$f" ] && cp "$f" "$WORK/$name/seeds/"; done
    done
    echo "== $name (${SECONDS_TO_RUN}s)"
    "$BUILD/bin/$name" -max_total_time="$SECONDS_TO_RUN" -timeout=20 -rss_limit_mb=4096 -max_len="$maxlen" \
        -artifact_prefix="$ARTIFACTS/$name-" "$WORK/$name/corpus" "$WORK/$name/seeds"
done
