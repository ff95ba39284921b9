#!/usr/bin/env bash
# The checks beyond the compiler: clang-tidy over every C++ source of ours (.clang-tidy names the
# checks) with the compile commands of build/, shellcheck over every shell script, and the
# AppStream validator over the software centres' metainfo. Builds first: clang-tidy reads the
# headers the build generates. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-tidy shellcheck appstream
bash scripts/build.sh >/dev/null

mapfile -t scripts < <(find scripts tests pictures bench -name '*.sh' | sort)
shellcheck -x "${scripts[@]}" .ci/run
echo "shellcheck: ${#scripts[@]} scripts and .ci/run, no finding"

# The metainfo file with nothing reported, not even a pedantic note.
metainfo=packaging/org.example.veltrane.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || {
    echo "$report"
    exit 1
}
if grep -q -E '^[EWIP]: ' <<<"$report"; then
    echo "$report"
    exit 1
fi
echo "appstream: $metainfo valid"

# Our sources and headers as the build compiles them (each program's folder, from the build's
# list of programs, and the shared ones); not the files Qt's tools generate.
# shellcheck source=build/programs.sh
source build/programs.sh
folders=$(IFS='|' && echo "common|${veltrane_programs[*]}|tests|bench|fuzz")
run-clang-tidy-14 -p build -quiet -j "$(nproc)" -header-filter "^$PWD/($folders)/.*\\.h\$" \
    "^$PWD/($folders)/[^ ]*\\.cpp\$" >build/clang-tidy.log 2>&1 || status=$?
if [ "${status:-0}" -ne 0 ] || grep -q -E '(warning|error):' build/clang-tidy.log; then
    sed -E 's/\x1b\[[0-9;]*m//g' build/clang-tidy.log | grep -E -A4 '(warning|error):' | head -n 200
    echo "clang-tidy: findings above (all of them in build/clang-tidy.log)"
    exit 1
fi
echo "clang-tidy: $(grep -c -E '"file": "'"$PWD"'/('"$folders"')/' build/compile_commands.json) sources, no finding"
