#!/usr/bin/env bash
# Plays each episode's route step by step and lays, for every step, the screen as the step leaves it beside
# the room view at that moment, so that a room view that lags behind its close-ups shows at a glance.
#   tools/sheets/route_sheets.sh BUILD OUT [EPISODE...]   (all eight if none is named)
set -euo pipefail
build=$1 out=$2
shift 2
episodes=("$@")
[ ${#episodes[@]} = 0 ] && episodes=(1 2 3 4 5 6 7 8)
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
for n in "${episodes[@]}"; do
    route="$root/walkthroughs/episode$n.route"
    steps=$(grep -c '^step' "$route")
    frames="$out/episode$n"
    mkdir -p "$frames"
    {
        echo "new $n"
        for ((k = 1; k <= steps; k++)); do
            printf 'route %s %d\nshot %s/%02d-step.png\nroom\nshot %s/%02d-room.png\n' \
                "$route" "$k" "$frames" "$k" "$frames" "$k"
        done
    } | "$build/tarsel-playtest" >"$frames/log.txt" || { echo "episode $n: the route failed, see $frames/log.txt" >&2; }
    captions=()
    mapfile -t captions < <(grep '^step' "$route" | sed 's/^step //')
    # Five steps a sheet, so that each stays legible.
    for ((first = 1; first <= steps; first += 5)); do
        args=()
        for ((k = first; k < first + 5 && k <= steps; k++)); do
            [ -f "$frames/$(printf %02d $k)-step.png" ] || break
            args+=(-label "$k. ${captions[k - 1]:0:90}" "$frames/$(printf %02d $k)-step.png"
                -label "$k. room view" "$frames/$(printf %02d $k)-room.png")
        done
        [ ${#args[@]} = 0 ] && break
        sheet="$out/episode$n-$(printf %02d $first).png"
        montage "${args[@]}" -tile 2x -geometry 480x270+6+6 -pointsize 12 \
            -font "$(fc-match -f '%{file}' Caladea)" "$sheet"
        echo "$sheet"
    done
done
