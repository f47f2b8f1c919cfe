#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A printer's card: a folder of 400 short, distinct Motion JPEG AVIs (160x120, 10 frames each),
# given to the desktop application as a file manager would, against reelmend-repair FOLDER on
# the same files. The application starts offscreen with its default options (Auto play, Reveal
# and Auto convert on; a do-nothing xdg-open stands in for the desktop, with no session bus),
# its own temporary settings and no web service, and quits when every movie is in place
# (--quit-when-done). A run without files measures the application's start-up alone.
#
# Then the application is sent SIGTERM at several moments of the same batch; it must be gone
# within a second each time and leave no unfinished movie behind.
#
#   bench/app_card_folder.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# Each command runs RUNS times (default 3), alternately, and the medians are compared.
# Targets: app <= 1.5 x CLI + start-up + 2 s; every SIGTERM answered within 1 s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
app="$build/app/reelmend"
tool="$build/cli/reelmend-repair"
runs=${RUNS:-3}
count=400
data="$root/bench/data"
mkdir -p "$data"
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$app" "$tool"

# One ffmpeg run cut into one-second pieces: every file holds other pictures.
card="$data/card_160x120_$count"
if [ ! -f "$card/done" ]; then
    echo "making $card ($count AVIs)" >&2
    rm -rf "$card" && mkdir -p "$card"
    ffmpeg -nostdin -v error -f lavfi -i "testsrc2=size=160x120:rate=10" -frames:v $((count * 10)) \
        -c:v mjpeg -q:v 5 -pix_fmt yuvj420p -f segment -segment_time 1 -reset_timestamps 1 \
        "$card/print_%03d.avi"
    [ "$(find "$card" -name '*.avi' | wc -l)" -eq "$count" ] || { echo "ffmpeg made too few" >&2; exit 1; }
    touch "$card/done"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/videos" "$work/config/Quillbrook" "$work/bin"
chmod 700 "$work"
cp "$card"/*.avi "$work/videos/"
cat "$work"/videos/* >/dev/null # warm the page cache for every command alike
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

app_env() {
    env -u DBUS_SESSION_BUS_ADDRESS PATH="$work/bin:$PATH" QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" REELMEND_SERVICE_URL= "$@"
}
fresh_settings() { rm -f "$work/config/Quillbrook/Reelmend.conf"; }
run_app() { fresh_settings; app_env "$app" --quit-when-done "$@" >/dev/null 2>&1; }
run_cli() { "$tool" --quiet "$@" >/dev/null; }

clean_outputs() { find "$work/videos" -name '*.mov' -delete; find "$work/videos" -name '*.partial' -delete; sync; }
time_batch() { # command...
    clean_outputs
    local start
    start=$(now_ns)
    "$@"
    seconds_since "$start"
}
check_outputs() {
    local made
    made=$(find "$work/videos" -name '*_fixed.mov' | wc -l)
    [ "$made" -eq "$count" ] || { echo "expected $count movies, found $made" >&2; exit 1; }
}

: >"$work/startup"; : >"$work/app"; : >"$work/cli"
for _ in $(seq "$runs"); do
    time_batch run_app >>"$work/startup"
    time_batch run_app "$work/videos" >>"$work/app"
    check_outputs
    time_batch run_cli "$work/videos" >>"$work/cli"
    check_outputs
done

# SIGTERM at several moments of the batch: how long until the process is gone.
slowest_quit=0
for delay in 0.1 0.3 0.6 1.0 1.5 2.0; do
    clean_outputs
    fresh_settings
    # exec, so that the signal reaches the application itself, not a shell around it.
    (exec env -u DBUS_SESSION_BUS_ADDRESS PATH="$work/bin:$PATH" QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" REELMEND_SERVICE_URL= \
        "$app" --quit-when-done "$work/videos" >/dev/null 2>&1) &
    pid=$!
    sleep "$delay"
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid" || true; continue; fi
    start=$(now_ns)
    kill -TERM "$pid"
    wait "$pid" || true
    took=$(seconds_since "$start")
    echo "SIGTERM after ${delay} s: gone in $took s"
    slowest_quit=$(awk -v a="$slowest_quit" -v b="$took" 'BEGIN { print (b > a ? b : a) }')
    left=$(find "$work/videos" -name '*.partial' | wc -l)
    [ "$left" -eq 0 ] || { echo "an unfinished movie was left after SIGTERM" >&2; exit 1; }
done

startup=$(median <"$work/startup")
app_time=$(median <"$work/app")
cli_time=$(median <"$work/cli")
echo "a folder of $count 160x120 AVIs of 10 frames, median of $runs"
echo "app start-up alone: $startup s"
echo "app, whole folder:  $app_time s"
echo "reelmend-repair:    $cli_time s"
echo "slowest quit after SIGTERM: $slowest_quit s"
awk -v a="$app_time" -v c="$cli_time" -v s="$startup" -v q="$slowest_quit" 'BEGIN {
    limit = 1.5 * c + s + 2
    printf "target: app <= 1.5 x CLI + start-up + 2 s = %.3f s: %s\n", limit, (a <= limit ? "met" : "MISSED")
    printf "target: quit within 1 s of SIGTERM: %s\n", (q <= 1 ? "met" : "MISSED")
    exit(a <= limit && q <= 1 ? 0 : 1)
}'
