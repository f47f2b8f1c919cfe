#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reelmend-repair on a timelapse with 50 MB of random bytes in the middle of its movi list
# against a durable copy of the same file (cp + sync), to show that passing over damaged data
# costs about what reading it does.
#
#   bench/damaged_repair_speed.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# The file is the reference timelapse of bench/repair_speed.sh (1920x1080 Motion JPEG, 30 fps,
# 60 s, about 187 MB, index removed and last frame cut) with DAMAGE_BYTES (default 50,000,000)
# overwritten. The commands run alternately, RUNS times each (default 7), and the medians are
# compared. Needs ffmpeg.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tool="$build/cli/reelmend-repair"
damage="$build/bench/damage_avi"
runs=${RUNS:-7}
damage_bytes=${DAMAGE_BYTES:-50000000}
data="$root/bench/data"
mkdir -p "$data"

# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$tool" "$damage"

reference="$data/reference_1080p.avi"
make_test_avi "$reference" 1920x1080 1800 3 "$damage"
avi="$data/damaged_1080p.avi"
if [ ! -f "$avi" ] || [ "$avi" -ot "$reference" ]; then
    cp "$reference" "$avi.tmp"
    "$damage" --random-middle "$damage_bytes" "$avi.tmp"
    mv "$avi.tmp" "$avi"
fi
cat "$avi" >/dev/null # warm the page cache, as for both commands alike
echo "damaged file: $avi, $(( $(stat -c %s "$avi") / 1000000 )) MB, $((damage_bytes / 1000000)) MB of it random"

"$tool" --quiet "$avi"
rm -f "$data/damaged_1080p_fixed.mov"

: >"$data/damaged_repair.times"; : >"$data/damaged_cp_sync.times"
for ((i = 1; i <= runs; i++)); do
    order=(repair cp_sync)
    ((i % 2 == 0)) && order=(cp_sync repair)
    for what in "${order[@]}"; do
        case $what in
            repair)
                time_once "$data/damaged_1080p_fixed.mov" "$tool" --quiet "$avi" \
                    >>"$data/damaged_repair.times" ;;
            cp_sync) # a copy that is flushed to storage, as the repaired movie is
                time_once "$data/copy.avi" sh -c 'cp "$1" "$2" && sync "$2"' _ "$avi" "$data/copy.avi" \
                    >>"$data/damaged_cp_sync.times" ;;
        esac
    done
done

repair=$(median <"$data/damaged_repair.times")
cp_sync=$(median <"$data/damaged_cp_sync.times")
echo
echo "median of $runs runs (seconds):"
printf '  %-28s %s\n' "reelmend-repair" "$repair" "cp + sync of the file" "$cp_sync"
echo "repair / (cp + sync):     $(ratio "$repair" "$cp_sync")   (target at most 1.5)"
