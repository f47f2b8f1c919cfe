#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reelmend-repair against cp and ffmpeg's stream copy on the same damaged timelapse, then
# checks that the cost per frame stays flat from 3,000 to 30,000 small frames.
#
#   bench/repair_speed.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# The reference is 1920x1080 Motion JPEG, 30 fps, 60 s (about 180 MB), made by ffmpeg, with its
# index removed and its last frame cut. The commands run alternately, RUNS times each (default 7),
# and the medians are compared. Needs ffmpeg and GNU time (scripts/setup installs both).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tool="$build/cli/reelmend-repair"
damage="$build/bench/damage_avi"
runs=${RUNS:-7}
data="$root/bench/data"
mkdir -p "$data"

# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$tool" "$damage"

make_reference() { # name size frames quality
    local avi="$data/$1.avi"
    make_test_avi "$avi" "$2" "$3" "$4" "$damage"
    cat "$avi" >/dev/null # warm the page cache, as for every command alike
}

make_reference reference_1080p 1920x1080 1800 3
avi="$data/reference_1080p.avi"
size_mb=$(( $(stat -c %s "$avi") / 1000000 ))
echo "reference: $avi, $size_mb MB"

: >"$data/repair.times"; : >"$data/cp.times"; : >"$data/cp_sync.times"; : >"$data/ffmpeg.times"; : >"$data/memory.kb"
for ((i = 1; i <= runs; i++)); do
    # Rotate the order each round so that no command always runs first after the sync.
    order=(repair cp cp_sync ffmpeg)
    for ((k = 0; k < i % 4; k++)); do order=("${order[@]:1}" "${order[0]}"); done
    for what in "${order[@]}"; do
        case $what in
            repair)
                time_once "$data/reference_1080p_fixed.mov" \
                    /usr/bin/time -f %M -a -o "$data/memory.kb" "$tool" --quiet "$avi" \
                    >>"$data/repair.times" ;;
            cp)
                time_once "$data/copy.avi" cp "$avi" "$data/copy.avi" >>"$data/cp.times" ;;
            cp_sync) # a copy that is flushed to storage, as the repaired movie is
                time_once "$data/copy.avi" sh -c 'cp "$1" "$2" && sync "$2"' _ "$avi" "$data/copy.avi" \
                    >>"$data/cp_sync.times" ;;
            ffmpeg)
                time_once "$data/ffmpeg.mov" ffmpeg -nostdin -v quiet -y -i "$avi" -map 0:v -c copy \
                    "$data/ffmpeg.mov" >>"$data/ffmpeg.times" ;;
        esac
    done
done

repair=$(median <"$data/repair.times")
cp_time=$(median <"$data/cp.times")
cp_sync=$(median <"$data/cp_sync.times")
ffmpeg_time=$(median <"$data/ffmpeg.times")
peak_kb=$(sort -n "$data/memory.kb" | tail -n 1)

echo
echo "median of $runs runs (seconds):"
printf '  %-28s %s\n' "reelmend-repair" "$repair" "cp" "$cp_time" "cp + sync of the copy" "$cp_sync" \
    "ffmpeg -c copy to MOV" "$ffmpeg_time"
echo "repair / cp:              $(ratio "$repair" "$cp_time")   (target at most 1.5)"
echo "repair / (cp + sync):     $(ratio "$repair" "$cp_sync")   (target at most 1.1)"
echo "ffmpeg / repair:          $(ratio "$ffmpeg_time" "$repair")   (target at least 3)"
echo "repair peak memory:       $((peak_kb / 1024)) MiB ($peak_kb KiB)   (target at most 24 MiB)"

echo
make_reference small_3000 320x240 3000 5
make_reference small_30000 320x240 30000 5
: >"$data/small_3000.times"; : >"$data/small_30000.times"
for ((i = 1; i <= runs; i++)); do
    for n in 3000 30000; do
        time_once "$data/small_${n}_fixed.mov" "$tool" --quiet "$data/small_$n.avi" \
            >>"$data/small_$n.times"
    done
done
small=$(median <"$data/small_3000.times")
large=$(median <"$data/small_30000.times")
echo "320x240: 3,000 frames $small s, 30,000 frames $large s"
echo "30,000 / 3,000:           $(ratio "$large" "$small")   (target at most 11)"
