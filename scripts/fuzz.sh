#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the parsers and the settings read at start-up,
# over a tremlist_core instrumented for coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every target for a short time, all side by side,
# each on a scratch copy of its seed corpus: the seeds stay as they are. Any finding fails;
# the input that caused it is kept in build-fuzz/findings/.
#   --seconds=N   how long each target runs (default 10)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=10
for argument in "$@"; do
    case "$argument" in
        --seconds=*) seconds="${argument#--seconds=}" ;;
        *) echo "unknown option $argument" >&2; exit 2 ;;
    esac
done
bash "$root/scripts/deps.sh"

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTREMLIST_LIBFUZZER=ON
cmake --build "$build" -j"$(nproc)" --target tremlist_fuzzers

findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A runs
for corpus in "$root"/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    cp -r "$corpus" "$scratch/$name"
    # New inputs go to the scratch copy, the first folder named.
    "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=30 \
        -artifact_prefix="$findings/$name-" "$scratch/$name" >"$findings/$name.log" 2>&1 &
    runs[$name]=$!
done
failed=0
for name in "${!runs[@]}"; do
    if wait "${runs[$name]}"; then
        echo "fuzz_$name: $(grep -o 'Done [0-9]* runs' "$findings/$name.log" || echo done)"
    else
        echo "fuzz_$name FAILED:" >&2
        tail -n 60 "$findings/$name.log" >&2
        failed=1
    fi
done
exit "$failed"
