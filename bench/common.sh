# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers the benchmark scripts share; sourced, never run.

# Stops with a hint when a program the benchmark times has not been built.
require_built() {
    local needed
    for needed in "$@"; do
        [ -x "$needed" ] || { echo "missing $needed: run scripts/build first" >&2; exit 2; }
    done
}

# Makes PATH once and keeps it for later runs: ffmpeg's test picture as a Motion JPEG AVI of
# SIZE pixels and FRAMES frames at QUALITY. A command given after them is run on the new file
# before it takes its name (to damage it the way printers do).
make_test_avi() { # path size frames quality [command...]
    local path=$1 size=$2 frames=$3 quality=$4
    shift 4
    [ -f "$path" ] && return
    echo "making $path ($size, $frames frames)" >&2
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=$size:rate=30" -frames:v "$frames" \
        -c:v mjpeg -q:v "$quality" -pix_fmt yuvj420p "$path.tmp.avi"
    if [ $# -gt 0 ]; then "$@" "$path.tmp.avi"; fi
    mv "$path.tmp.avi" "$path"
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
