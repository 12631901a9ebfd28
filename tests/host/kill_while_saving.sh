#!/usr/bin/env bash
# Kills the real program with SIGKILL while it saves, again and again, and continues the game after each kill.
#   tests/host/kill_while_saving.sh BUILD_FOLDER [KILLS]
# Each round continues the study's game by clicks, proves that it is in play by one key's save, and then saves
# on every key of a stream while it is killed at a random moment. After each kill, every save must read whole
# and keep what was done before, and the next round must continue it.
build=$(realpath "$1")
kills=${2:-10}
# shellcheck source=real_game.sh
source "$(dirname "$0")/real_game.sh"
saves=$XDG_DATA_HOME/tarsel

# save_field NAME: a number from the study's save.
save_field() { python3 -c "import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])" "$saves/TARSELBY1.json" "$1"; }
# The first two steps of the route took two gears, which the game must never forget.
keeps_progress() { [ "$(save_field wheelCount)" = 2 ]; }
# The score rises with each second of play, and a key saves it.
saves_higher_score() {
    xdotool key a
    sleep 0.2
    [ "$(save_field score)" -gt "$1" ]
}

printf 'new 1\nroute %s 2\nkey\n' "$source_folder/walkthroughs/episode1.route" | touches /dev/null --data-dir "$saves"
cp -r "$saves" headless
echo "continue 1" | touches continue.touches --data-dir headless

start_display
changed=0
for ((round = 1; round <= kills; round++)); do
    score=$(save_field score)
    start_game
    play_touches continue.touches
    await "the continued game to save" saves_higher_score "$score"
    before=$(stat -c %y "$saves/TARSELBY1.json")  # to the nanosecond

    xdotool key --delay 1 --repeat 100000 a 2>/dev/null &
    keys=$!
    sleep "$(awk -v seed=$RANDOM 'BEGIN { srand(seed); printf "%.3f", 0.2 + rand() * 0.5 }')"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    kill "$keys"
    wait "$keys" 2>/dev/null || true

    saves_are_whole "$saves" || fail "after kill $round"
    keeps_progress || fail "kill $round lost the gears"
    ! grep -e damaged -e cannot log || fail "the game reported trouble before kill $round"
    [ "$(stat -c %y "$saves/TARSELBY1.json")" = "$before" ] || changed=$((changed + 1))
done
echo "$kills kills, $changed of them after the key stream had saved again;" \
    "$(find "$saves" -name '*.new-*' | wc -l) unfinished saves left beside the game's"
# Each launch removes those that are a minute old.
[ -z "$(find "$saves" -name '*.new-*' -mmin +1.5)" ] || fail "unfinished saves pile up: $(ls "$saves")"
