#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the desktop application against reelmend-repair on the same batch: twelve copies of a
# 6,000-frame 320x240 Motion JPEG AVI. The application starts offscreen with the files and quits
# when every movie is in place (--quit-when-done), with its own temporary settings (Auto play and
# Reveal off, no web service). A run without files measures the application's start-up alone.
#
#   bench/app_batch_speed.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# Each command runs RUNS times (default 3), alternately, and the medians are compared.
# Target: app <= 1.5 x CLI + start-up.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
app="$build/app/reelmend"
tool="$build/cli/reelmend-repair"
runs=${RUNS:-3}
data="$root/bench/data"
mkdir -p "$data"
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$app" "$tool"

source_avi="$data/batch_320x240_6000.avi"
make_test_avi "$source_avi" 320x240 6000 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/videos" "$work/config/Quillbrook"
files=()
for i in $(seq -w 1 12); do
    cp "$source_avi" "$work/videos/print_$i.avi"
    files+=("$work/videos/print_$i.avi")
done
cat "${files[@]}" >/dev/null # warm the page cache for every command alike
printf '[General]\nautoPlay=false\nrevealWhenFinished=false\nautoConvert=true\n' \
    >"$work/config/Quillbrook/Reelmend.conf"

run_app() {
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
        REELMEND_SERVICE_URL= "$app" --quit-when-done "$@" >/dev/null 2>&1
}

run_cli() { "$tool" --quiet "$@" >/dev/null; }

time_batch() { # command...
    rm -f "$work"/videos/*.mov
    sync
    local start
    start=$(now_ns)
    "$@"
    seconds_since "$start"
}
check_outputs() {
    local count
    count=$(find "$work/videos" -name '*_fixed.mov' | wc -l)
    [ "$count" -eq 12 ] || { echo "expected 12 movies, found $count" >&2; exit 1; }
}

: >"$work/startup"; : >"$work/app"; : >"$work/cli"
for _ in $(seq "$runs"); do
    time_batch run_app >>"$work/startup"
    time_batch run_app "${files[@]}" >>"$work/app"
    check_outputs
    time_batch run_cli "${files[@]}" >>"$work/cli"
    check_outputs
done

startup=$(median <"$work/startup")
app_time=$(median <"$work/app")
cli_time=$(median <"$work/cli")
echo "twelve 6,000-frame 320x240 AVIs ($(( $(stat -c %s "$source_avi") / 1000000 )) MB each), median of $runs"
echo "app start-up alone: $startup s"
echo "app batch:          $app_time s"
echo "reelmend-repair:    $cli_time s"
awk -v a="$app_time" -v c="$cli_time" -v s="$startup" 'BEGIN {
    limit = 1.5 * c + s
    printf "target: app <= 1.5 x CLI + start-up = %.3f s: %s\n", limit, (a <= limit ? "met" : "MISSED")
    exit(a <= limit ? 0 : 1)
}'
