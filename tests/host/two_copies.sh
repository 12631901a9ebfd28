#!/usr/bin/env bash
# Runs two copies of the real program on one data folder, each in the study's game on a display of its own,
# and has both save on every key of a stream, while the save is read again and again. Every read must find one
# whole save, and so must the end.
#   tests/host/two_copies.sh BUILD_FOLDER [SECONDS]
build=$(realpath "$1")
seconds=${2:-5}
# shellcheck source=real_game.sh
source "$(dirname "$0")/real_game.sh"
saves=$XDG_DATA_HOME/tarsel

printf 'new 1\nroute %s 2\nkey\n' "$source_folder/walkthroughs/episode1.route" | touches /dev/null --data-dir "$saves"
cp -r "$saves" headless
echo "continue 1" | touches continue.touches --data-dir headless

displays=()
copies=()
for copy in one two; do
    mkdir $copy
    cd $copy
    start_display
    start_game
    play_touches ../continue.touches
    displays+=("$DISPLAY")
    copies+=("$game")
    cd ..
done

keys=()
for display in "${displays[@]}"; do
    DISPLAY=$display xdotool key --delay 1 --repeat 100000 a 2>/dev/null &
    keys+=($!)
done
python3 - "$saves/TARSELBY1.json" "$seconds" <<'EOF' || fail "the save was not read whole, or from one copy alone"
import json, sys, time
file, seconds = sys.argv[1], float(sys.argv[2])
end, reads, saves, falls, last = time.monotonic() + seconds, 0, 0, 0, None
while time.monotonic() < end:
    with open(file) as opened:
        text = opened.read()
    save = json.loads(text)
    assert save["wheelCount"] == 2, "the gears were lost"
    # The first copy has played longer, so its score is the higher: a fall is the other copy's save.
    falls += last is not None and save["score"] < json.loads(last)["score"]
    reads, saves, last = reads + 1, saves + (text != last), text
print(f"{reads} reads in {seconds:g} s found {saves} different saves, each whole; {falls} came after the other copy's")
assert falls, "only one copy was seen to save"
EOF
kill "${keys[@]}"
wait "${keys[@]}" 2>/dev/null || true

for copy in one two; do
    cd $copy
    game=${copies[0]}
    copies=("${copies[@]:1}")
    end_game
    ! grep -e damaged -e cannot log || fail "copy $copy reported trouble"
    cd ..
done
saves_are_whole "$saves" || fail "at the end"
[ "$(ls "$saves")" = TARSELBY1.json ] || fail "the data folder holds $(ls "$saves")"
