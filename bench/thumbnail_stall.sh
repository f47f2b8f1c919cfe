#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how long the window's main thread can stall while the thumbnails of 50 finished
# videos decode: 50 copies of a 30-frame 1920x1080 Motion JPEG AVI, each with the movie
# reelmend-repair made beside it, so every row shows the last frame of its own movie. The real
# main window opens offscreen on them; a 1 ms timer records the longest gap between its ticks
# from the show until every picture is in (at least one second). The same window without
# thumbnails (--no-thumbnails: nothing is decoded) is the baseline.
#
#   bench/thumbnail_stall.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# Both run RUNS times (default 5), alternately, and the medians are compared.
# Target: stall with thumbnails <= stall without + 50 ms.
#
# Then the same probe watches the window while a folder of 1,000 AVIs arrives as one batch, and
# while the list is cleared again (--rows 1000), RUNS times. Target: no stall above 100 ms.
#
# As root (after scripts/setup), it also opens the card of a fake printer on loopback
# (scripts/fake-printer) holding 1,000 timelapses with their thumbnails in the Printers section
# (--printer), RUNS times. Target: no stall above 100 ms.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/bench/thumbnail_stall"
tool="$build/cli/reelmend-repair"
runs=${RUNS:-5}
data="$root/bench/data"
mkdir -p "$data"
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$program" "$tool"

source_avi="$data/prints_1920x1080_30.avi"
make_test_avi "$source_avi" 1920x1080 30 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=()
for i in $(seq -w 1 50); do
    cp "$source_avi" "$work/print_$i.avi"
    files+=("$work/print_$i.avi")
done
"$tool" --quiet "${files[@]}" >/dev/null
cat "$work"/* >/dev/null # warm the page cache for both alike

run() { # options...
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$program" "$@" "${files[@]}" 2>/dev/null
}
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

: >"$work/with"; : >"$work/without"; : >"$work/decoding"; : >"$work/pictures"
for _ in $(seq "$runs"); do
    line=$(run)
    [ "$(echo "$line" | field pictures)" -gt 0 ] || { echo "expected pictures: $line" >&2; exit 1; }
    echo "$line" | field pictures >>"$work/pictures"
    echo "$line" | field stall_ms >>"$work/with"
    echo "$line" | field thumbnails_ms >>"$work/decoding"
    run --no-thumbnails | field stall_ms >>"$work/without"
done

with=$(median <"$work/with")
without=$(median <"$work/without")
decoding=$(median <"$work/decoding")
echo "50 finished 1920x1080 videos in the main window (offscreen), median of $runs"
echo "longest stall without thumbnails: $without ms"
echo "longest stall with thumbnails:    $with ms ($(median <"$work/pictures") rows near sight, all in after $decoding ms)"
thumbnails_met=0
awk -v w="$with" -v b="$without" 'BEGIN {
    limit = b + 50
    printf "target: with <= without + 50 ms = %.1f ms: %s\n", limit, (w <= limit ? "met" : "MISSED")
    exit(w <= limit ? 0 : 1)
}' || thumbnails_met=1

: >"$work/add"; : >"$work/clear"
for _ in $(seq "$runs"); do
    line=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$program" --rows 1000 2>/dev/null)
    [ "$(echo "$line" | field rows)" = 1000 ] || { echo "expected 1000 rows: $line" >&2; exit 1; }
    echo "$line" | field add_stall_ms >>"$work/add"
    echo "$line" | field clear_stall_ms >>"$work/clear"
done
add=$(median <"$work/add")
clear=$(median <"$work/clear")
slowest=$(sort -n "$work/add" "$work/clear" | tail -n 1)
echo "1,000 rows added as one batch, then cleared, median of $runs"
echo "longest stall while they arrive: $add ms"
echo "longest stall while they go:     $clear ms"
card_met=0
if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/vsftpd ]; then
    printer="$work/printer"
    trap 'bash "$root/scripts/fake-printer" stop "$printer"; rm -rf "$work"' EXIT
    mkdir -p "$printer/card/timelapse/thumbnail"
    ffmpeg -nostdin -v error -f lavfi -i testsrc2=size=320x180 -frames:v 1 "$work/thumbnail.jpg"
    for ((n = 0; n < 1000; n++)); do
        printf -v stem 'video_2026-%02d-%02d_%02d-%02d-00' $((n / 200 + 1)) $((n / 8 % 25 + 1)) $((n % 24)) $((n % 60))
        echo x >"$printer/card/timelapse/$stem.avi"
        cp "$work/thumbnail.jpg" "$printer/card/timelapse/thumbnail/$stem.jpg"
    done
    port=$(bash "$root/scripts/fake-printer" start "$printer" 0)
    : >"$work/card"
    for _ in $(seq "$runs"); do
        rm -rf "$work/xdg"
        line=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/xdg/config" \
            XDG_STATE_HOME="$work/xdg/state" REELMEND_ACCESS_CODE=12345678 \
            "$program" --printer 127.0.0.1 "$port" 2>/dev/null) || { echo "the card did not open: $line" >&2; exit 1; }
        [ "$(echo "$line" | field entries)" = 1000 ] || { echo "expected 1000 entries: $line" >&2; exit 1; }
        [ "$(echo "$line" | field thumbnails)" -gt 0 ] || { echo "expected thumbnails: $line" >&2; exit 1; }
        echo "$line" | field card_stall_ms >>"$work/card"
    done
    card_slowest=$(sort -n "$work/card" | tail -n 1)
    echo "a printer's card of 1,000 timelapses opened in the Printers section, median of $runs"
    echo "longest stall from the click until its listing and the thumbnails in sight are in: $(median <"$work/card") ms (slowest $card_slowest ms)"
    awk -v s="$card_slowest" 'BEGIN { exit !(s <= 100) }' || card_met=1
    slowest=$(printf '%s\n%s\n' "$slowest" "$card_slowest" | sort -n | tail -n 1)
else
    echo "(the printer card's probe needs root and scripts/setup: skipped)"
fi
awk -v s="$slowest" -v t="$thumbnails_met" -v c="$card_met" 'BEGIN {
    printf "target: every stall <= 100 ms (slowest of all runs %.1f ms): %s\n", s, (s <= 100 ? "met" : "MISSED")
    exit(s <= 100 && t == 0 && c == 0 ? 0 : 1)
}'
