# The checks of a smoke test, sourced by it: each prints "ok:" or "FAILED:" and is counted in
# $passes and $failures.
# shellcheck shell=bash
passes=0
failures=0
pass() { echo "ok: $1"; passes=$((passes + 1)); }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
check() { # description, command...: passes when the command does; its output is not shown
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then pass "$what"; else fail "$what"; fi
}
