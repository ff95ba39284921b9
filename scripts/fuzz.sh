#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS (default 60),
# starting from the seed corpus in fuzz/corpus/. A finding stops the run with its input saved
# in build-fuzz/findings/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(numbers catalogue ini)

bash scripts/install-deps.sh clang-14 libclang-rt-14-dev >&2
build_dir=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build_dir/findings"
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
    corpus=$build_dir/corpus/$target # grows here; the seeds in the repository stay as they are
    mkdir -p "$corpus"
    echo "== fuzz_$target for $seconds s"
    log=$build_dir/fuzz_$target.log
    status=0
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build_dir/findings/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "fuzz_$target: a finding, its input is in $build_dir/findings/"
        exit 1
    fi
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
