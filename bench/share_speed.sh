#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times reelmend-share against the ffmpeg command line doing the same work, then measures the
# share's quality and size.
#
#   bench/share_speed.sh [BUILD_DIR]      (default: build; run scripts/build first)
#
# The reference is 1920x1080 Motion JPEG, 30 fps, 1,800 frames (60 s), made by ffmpeg. Both
# make a 30-second share of it: the same 900 evenly spaced frames (ffmpeg's select filter picks
# them by the share's own arithmetic), JPEG's full-range BT.601 converted to limited-range
# BT.709 4:2:0 by the same scaler, x264 High profile with the share's preset, CRF and rate cap
# (read from share/h264_encoder.h), the last frame held for 1 s, faststart. The two run
# alternately, RUNS times each (default 5); the medians of time and peak memory are compared.
# Then the share's mean PSNR against the frames it was made from (in RGB, each side through the
# colours it is tagged with) and its bit rate. Needs ffmpeg, ffprobe and GNU time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tool="$build/cli/reelmend-share"
runs=${RUNS:-5}
data="$root/bench/data"
mkdir -p "$data"

# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
require_built "$tool"

setting() { # the value of one of the encoder's constants
    sed -n "s/.*$1\[\] = \"\([^\"]*\)\".*/\1/p; s/.*$1 = \([0-9']*\);.*/\1/p" \
        "$root/share/h264_encoder.h" | tr -d "'"
}
preset=$(setting kX264Preset)
crf=$(setting kX264ConstantRateFactor)
max_rate=$(setting kMostBitsPerSecond)
buffer=$(setting kRateBufferBits)
[ -n "$preset" ] && [ -n "$crf" ] && [ -n "$max_rate" ] && [ -n "$buffer" ] \
    || { echo "cannot read the encoder settings from share/h264_encoder.h" >&2; exit 2; }

frames=1800
kept=900 # 30 s at 30 fps
avi="$data/share_1080p.avi"
make_test_avi "$avi" 1920x1080 "$frames" 3
cat "$avi" >/dev/null # warm the page cache, as for both commands alike
echo "reference: $avi, $(( $(stat -c %s "$avi") / 1000000 )) MB, $frames frames"
echo "x264: preset $preset, CRF $crf, at most $max_rate bit/s (buffer $buffer bits)"

# Frame n is kept when it is the kth kept frame for k = floor(n (m-1) / (n_all-1)) or k + 1,
# the kth being floor((k (n_all-1) + floor((m-1)/2)) / (m-1)).
index() { echo "floor(($1*$((frames - 1))+$(((kept - 1) / 2)))/$((kept - 1)))"; }
k="floor(n*$((kept - 1))/$((frames - 1)))"
select="select='eq($(index "$k")\,n)+eq($(index "($k+1)")\,n)'"
convert="scale=in_color_matrix=bt601:in_range=pc:out_color_matrix=bt709:out_range=tv"
convert+=":flags=bicubic,format=yuv420p"
share_out="$data/share_1080p_share.mp4"
ffmpeg_out="$data/share_1080p_ffmpeg.mp4"
share_command=("$tool" --quiet --length 30 --hold 1 --height 1080 "$avi")
ffmpeg_command=(ffmpeg -nostdin -v error -y -i "$avi"
    -vf "$select,setpts=N/(30*TB),$convert,tpad=stop_mode=clone:stop=30" -r 30 -an
    -c:v libx264 -preset "$preset" -crf "$crf" -maxrate "$max_rate" -bufsize "$buffer"
    -profile:v high -colorspace bt709 -color_primaries bt709 -color_trc bt709
    -color_range tv -movflags +faststart "$ffmpeg_out")
: >"$data/share.times"; : >"$data/share_ffmpeg.times"
: >"$data/share.kb"; : >"$data/share_ffmpeg.kb"
rm -f "$share_out" "$ffmpeg_out"
for ((i = 1; i <= runs; i++)); do
    order=(share ffmpeg)
    ((i % 2 == 0)) && order=(ffmpeg share)
    for what in "${order[@]}"; do
        case $what in
            share)
                time_once "$share_out" /usr/bin/time -f %M -a -o "$data/share.kb" \
                    "${share_command[@]}" >>"$data/share.times" ;;
            ffmpeg)
                time_once "$ffmpeg_out" /usr/bin/time -f %M -a -o "$data/share_ffmpeg.kb" \
                    "${ffmpeg_command[@]}" >>"$data/share_ffmpeg.times" ;;
        esac
    done
done

share_time=$(median <"$data/share.times")
ffmpeg_time=$(median <"$data/share_ffmpeg.times")
share_kb=$(median <"$data/share.kb")
ffmpeg_kb=$(median <"$data/share_ffmpeg.kb")
echo
echo "median of $runs runs:"
printf '  %-22s %8s s  %6s MiB peak\n' "reelmend-share" "$share_time" "$((share_kb / 1024))" \
    "ffmpeg, same work" "$ffmpeg_time" "$((ffmpeg_kb / 1024))"
echo "share / ffmpeg time:     $(ratio "$share_time" "$ffmpeg_time")   (target at most 1.1)"
echo "share / ffmpeg memory:   $(ratio "$share_kb" "$ffmpeg_kb")   (target at most 1.0)"

# Quality and size of one more share, against the frames it kept.
"${share_command[@]}" >/dev/null
as_rgb_709="setpts=N/(30*TB),scale=in_color_matrix=bt709:in_range=tv:flags=bicubic,format=gbrp"
as_rgb_601="$select,setpts=N/(30*TB),scale=in_color_matrix=bt601:in_range=pc:flags=bicubic,format=gbrp"
ffmpeg -nostdin -v error -i "$share_out" -i "$avi" -filter_complex \
    "[0:v]$as_rgb_709[share];[1:v]$as_rgb_601[source];[share][source]psnr=shortest=1:stats_file=$data/share.psnr" \
    -f null -
compared=$(wc -l <"$data/share.psnr")
psnr=$(awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^psnr_avg:/) { split($i, v, ":"); s += v[2] } }
            END { printf "%.2f", s / NR }' "$data/share.psnr")
seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$share_out")
megabits=$(awk -v b="$(stat -c %s "$share_out")" -v s="$seconds" 'BEGIN { printf "%.2f", b * 8 / s / 1e6 }')
rm -f "$share_out"
echo "mean PSNR of $compared frames: $psnr dB   (target at least 36)"
echo "bit rate:                $megabits Mbit/s over $seconds s   (target at most 8)"
