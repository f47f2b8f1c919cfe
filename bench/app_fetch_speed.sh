#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times fetching 20 timelapses in the application (its model, as the window's "Fetch New" does,
# each becoming a row) against reelmend-fetch doing the same, start-up included, from a fake
# printer on loopback (scripts/fake-printer), median of RUNS runs (default 5), alternately, each
# first in turn, every run into a fresh folder with a fresh fetch record.
# Target: the application's fetch <= 1.2 times reelmend-fetch's wall time.
#
#   bench/app_fetch_speed.sh [BUILD_DIR]      (as root, after scripts/setup and scripts/build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
fetch="$build/cli/reelmend-fetch"
app="$build/bench/app_fetch"
runs=${RUNS:-5}
data="$root/bench/data"
work="$data/app-fetch"
mkdir -p "$work"

# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$fetch" "$app"

printer="$work/printer"
trap 'bash "$root/scripts/fake-printer" stop "$printer"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" REELMEND_ACCESS_CODE=12345678
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
unused_port=9 # nothing listens on the discard port: the reports are refused at once

make_test_avi "$data/app_fetch_6mb.avi" 1920x1080 60 3
make_test_avi "$data/fetch_tiny.avi" 64x48 5 3

bash "$root/scripts/fake-printer" stop "$printer"
rm -rf "$printer/card/timelapse"
mkdir -p "$printer/card/timelapse/thumbnail"
for ((n = 1; n <= 20; n++)); do
    printf -v name 'video_2026-12-17_%02d-00-00.avi' "$n"
    cp "$data/app_fetch_6mb.avi" "$printer/card/timelapse/$name"
done
# Without reports the newest counts as recording: a tiny one stands newest, unfetched.
cp "$data/fetch_tiny.avi" "$printer/card/timelapse/video_2026-12-17_23-00-00.avi"
port=$(bash "$root/scripts/fake-printer" start "$printer" 0)
rm -f "$XDG_CONFIG_HOME/reelmend/known-printers"
"$fetch" --trust --list --ftps-port "$port" --mqtt-port "$unused_port" 127.0.0.1 >/dev/null
cat "$printer/card/timelapse/"*.avi >/dev/null # warm the page cache for both alike

fresh() { rm -rf "$work/out" "$XDG_STATE_HOME"; mkdir -p "$work/out"; sync; }

time_tool() {
    fresh
    local start
    start=$(now_ns)
    "$fetch" --quiet --output-dir "$work/out" --ftps-port "$port" --mqtt-port "$unused_port" \
        127.0.0.1 >/dev/null
    seconds_since "$start"
    [ "$(find "$work/out" -name '*.mov' | wc -l)" -eq 20 ] || { echo "the tool fetched no 20 movies" >&2; exit 1; }
}

time_app() {
    fresh
    local line
    line=$("$app" 127.0.0.1 "$port" "$work/out" 2>"$work/app.err") ||
        { cat "$work/app.err" >&2; exit 1; }
    [ "$(echo "$line" | sed -n 's/.*rows=\([0-9]*\).*/\1/p')" -eq 20 ] ||
        { echo "expected 20 rows: $line" >&2; exit 1; }
    echo "$line" | sed -n 's/.*fetch_s=\([0-9.]*\).*/\1/p'
}

: >"$work/tool"; : >"$work/app"
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
        time_tool >>"$work/tool"; time_app >>"$work/app"
    else
        time_app >>"$work/app"; time_tool >>"$work/tool"
    fi
done
tool_time=$(median <"$work/tool")
app_time=$(median <"$work/app")
result=$(ratio "$app_time" "$tool_time")
echo "20 timelapses of 6 MB, median of $runs"
echo "reelmend-fetch (start-up included): $tool_time s"
echo "the application's Fetch New:        $app_time s: ${result}x (target <= 1.2)"
awk -v r="$result" 'BEGIN { exit !(r <= 1.2) }' || { echo "the application's fetch misses its target" >&2; exit 1; }
