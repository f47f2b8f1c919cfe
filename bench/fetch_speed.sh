#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reelmend-fetch against curl over the same implicit FTPS from a fake printer on loopback
# (scripts/fake-printer: vsftpd with the printers' TLS rules), median of RUNS runs (default 5):
#   - a 200 MB AVI at full speed: fetch and repair against curl's download, sync and
#     reelmend-repair (target: at most 1.05 times);
#   - a 60 MB AVI at a printer's 4 MB/s: fetch and repair against curl's download alone (target:
#     at most 1.15 times, so the repair costs nothing next to the download);
#   - reelmend-fetch's peak memory (target: at most 32 MiB);
#   - listing a card of 1,000 timelapses (target: at most 1 s).
#
#   bench/fetch_speed.sh [BUILD_DIR]      (as root, after scripts/setup and scripts/build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
fetch="$build/cli/reelmend-fetch"
repair="$build/cli/reelmend-repair"
damage="$build/bench/damage_avi"
runs=${RUNS:-5}
data="$root/bench/data"
work="$data/fetch"
mkdir -p "$work"

# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$fetch" "$repair" "$damage"

printer="$work/printer"
trap 'bash "$root/scripts/fake-printer" stop "$printer"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" REELMEND_ACCESS_CODE=12345678
# No report server answers, so the newest timelapse counts as recording: a small one stands
# newest on the card, and the one timed is fetched.
older=video_2026-12-17_09-00-00.avi
newest=video_2026-12-17_23-00-00.avi
unused_port=9 # nothing listens on the discard port: the reports are refused at once

make_test_avi "$data/fetch_200mb.avi" 1920x1080 2000 3 "$damage"
make_test_avi "$data/fetch_60mb.avi" 1920x1080 600 3 "$damage"
make_test_avi "$data/fetch_tiny.avi" 64x48 5 3

# Puts FILE on the card as the timelapse to fetch and starts the printer; prints the port.
serve() { # file bytes-per-second
    bash "$root/scripts/fake-printer" stop "$printer"
    rm -rf "$printer/card/timelapse"
    mkdir -p "$printer/card/timelapse/thumbnail"
    cp "$1" "$printer/card/timelapse/$older"
    cp "$data/fetch_tiny.avi" "$printer/card/timelapse/$newest"
    bash "$root/scripts/fake-printer" start "$printer" "$2"
}

# Times one fetch into a fresh folder with a fresh record, as a first run; GNU time appends the
# peak memory in KiB to memory.kb.
time_fetch() { # port
    rm -rf "$work/out" "$XDG_STATE_HOME"
    mkdir -p "$work/out"
    sync
    local start
    start=$(now_ns)
    /usr/bin/time -f %M -a -o "$work/memory.kb" "$fetch" --quiet --output-dir "$work/out" \
        --ftps-port "$1" --mqtt-port "$unused_port" 127.0.0.1 >/dev/null
    seconds_since "$start"
}

time_curl() { # port then-repair
    rm -rf "$work/out"
    mkdir -p "$work/out"
    sync
    local start
    start=$(now_ns)
    curl -sS -k --ftp-skip-pasv-ip -u "bblp:$REELMEND_ACCESS_CODE" \
        "ftps://127.0.0.1:$1/timelapse/$older" -o "$work/out/$older"
    if [ "$2" = repair ]; then
        sync "$work/out/$older"
        "$repair" --quiet "$work/out/$older" >/dev/null
    fi
    seconds_since "$start"
}

# Fetch and reference alternate, each first in turn.
measure() { # label port reference-repairs
    : >"$work/$1.fetch"; : >"$work/$1.curl"
    for ((i = 1; i <= runs; i++)); do
        if ((i % 2)); then
            time_fetch "$2" >>"$work/$1.fetch"; time_curl "$2" "$3" >>"$work/$1.curl"
        else
            time_curl "$2" "$3" >>"$work/$1.curl"; time_fetch "$2" >>"$work/$1.fetch"
        fi
    done
}

: >"$work/memory.kb"
port=$(serve "$data/fetch_200mb.avi" 0)
rm -f "$XDG_CONFIG_HOME/reelmend/known-printers"
"$fetch" --trust --list --ftps-port "$port" --mqtt-port "$unused_port" 127.0.0.1 >/dev/null
cat "$data/fetch_200mb.avi" >/dev/null
measure full "$port" repair
full_fetch=$(median <"$work/full.fetch")
full_curl=$(median <"$work/full.curl")
cmp "$work/out/$older" "$data/fetch_200mb.avi"

port=$(serve "$data/fetch_60mb.avi" 4000000)
measure slow "$port" none
slow_fetch=$(median <"$work/slow.fetch")
slow_curl=$(median <"$work/slow.curl")

bash "$root/scripts/fake-printer" stop "$printer"
rm -rf "$printer/card/timelapse"
mkdir -p "$printer/card/timelapse/thumbnail"
for ((n = 0; n < 1000; n++)); do
    printf -v name 'video_2026-%02d-%02d_%02d-%02d-00.avi' $((n / 200 + 1)) $((n / 8 % 25 + 1)) $((n % 24)) $((n % 60))
    echo x >"$printer/card/timelapse/$name"
done
port=$(bash "$root/scripts/fake-printer" start "$printer" 0)
: >"$work/list.times"
for ((i = 1; i <= runs; i++)); do
    start=$(now_ns)
    lines=$("$fetch" --list --ftps-port "$port" --mqtt-port "$unused_port" 127.0.0.1 | wc -l)
    seconds_since "$start" >>"$work/list.times"
done
[ "$lines" -eq 1000 ] || { echo "the listing showed $lines timelapses, not 1000" >&2; exit 1; }
list_time=$(median <"$work/list.times")
peak_kb=$(sort -n "$work/memory.kb" | tail -n 1)

full_ratio=$(ratio "$full_fetch" "$full_curl")
slow_ratio=$(ratio "$slow_fetch" "$slow_curl")
echo "200 MB at full speed: reelmend-fetch ${full_fetch} s, curl + sync + reelmend-repair ${full_curl} s: ${full_ratio}x (target <= 1.05)"
echo "60 MB at 4 MB/s:      reelmend-fetch ${slow_fetch} s, curl ${slow_curl} s: ${slow_ratio}x (target <= 1.15)"
echo "peak memory:          $((peak_kb / 1024)) MiB (target <= 32)"
echo "listing 1,000:        ${list_time} s (target <= 1)"
fail=0
awk -v r="$full_ratio" 'BEGIN { exit !(r <= 1.05) }' || { echo "full-speed fetch misses its target" >&2; fail=1; }
awk -v r="$slow_ratio" 'BEGIN { exit !(r <= 1.15) }' || { echo "printer-speed fetch misses its target" >&2; fail=1; }
[ "$peak_kb" -le $((32 * 1024)) ] || { echo "peak memory misses its target" >&2; fail=1; }
awk -v t="$list_time" 'BEGIN { exit !(t <= 1) }' || { echo "listing misses its target" >&2; fail=1; }
exit "$fail"
