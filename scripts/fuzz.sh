#!/usr/bin/env bash
# Builds the libFuzzer target of the NF-e reader with clang (address and
# undefined-behaviour sanitizers) apart from the g++ build, and runs it for
# a bounded time (FUZZ_SECONDS, 60 by default) seeded with the NF-e fixtures
# and the corpus. Fails on any crash, leak or undefined behaviour; the input
# that caused it is left in the artifacts folder (FUZZ_ARTIFACTS).
set -euo pipefail
cd "$(dirname "$0")/.."
HERE=$(pwd)
BUILD=${FUZZ_BUILD_DIR:-$HERE/build-fuzz}
JOBS=${JOBS:-$(nproc)}
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
ARTIFACTS=${FUZZ_ARTIFACTS:-$BUILD/fuzz-artifacts}

bash scripts/install-deps.sh

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DBREVANTON_FUZZ=ON -DBREVANTON_TESTS=OFF -DBREVANTON_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target xml_fuzz

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/corpus" "$WORK/seeds" "$ARTIFACTS"
# Seeds: copies, never the originals.
find tests/fixtures/nfe -name '*.xml' -exec cp {} "$WORK/seeds/" \;
cp ../shared/corpus/nfe/*.xml "$WORK/seeds/" 2>/dev/null || true
if [ -d tests/fixtures/nfe/fuzz ]; then cp tests/fixtures/nfe/fuzz/* "$WORK/seeds/"; fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$BUILD/bin/xml_fuzz" -max_total_time="$SECONDS_TO_RUN" -timeout=20 -rss_limit_mb=4096 -max_len=262144 \
    -artifact_prefix="$ARTIFACTS/" "$WORK/corpus" "$WORK/seeds"
