# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers the benchmark scripts share; sourced, never run.

# Stops with a hint when a program the benchmark times has not been built.
require_built() {
    local needed
    for needed in "$@"; do
        [ -x "$needed" ] || { echo "missing $needed: run scripts/build first" >&2; exit 2; }
    done
}

now_ns() { date +%s%N; }

# Seconds since a now_ns reading, to four places.
seconds_since() { awk -v ns=$(($(now_ns) - $1)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'; }

# Runs one command and prints its wall time in seconds; the output it made is removed after.
time_once() { # output-to-remove command...
    local output=$1
    shift
    rm -f "$output"
    sync
    local start
    start=$(now_ns)
    "$@" >/dev/null
    seconds_since "$start"
    rm -f "$output"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
