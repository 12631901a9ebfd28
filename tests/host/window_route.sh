#!/usr/bin/env bash
# Plays an episode's route in the real window, from the home page to the end page, by clicks alone, and keeps a
# picture of the end page. It takes a few minutes, so it is run by hand:
#   tests/host/window_route.sh BUILD_FOLDER [EPISODE [PICTURE]]
# The headless game plays the route first, and says where each tap lands and how long it waits before it. The
# window's game draws its own random numbers, so a route that fixes them with `random` may go astray there.
build=$(realpath "$1")
episode=${2:-1}
shot=$(realpath -m "${3:-end-page-$episode.png}")
# shellcheck source=real_game.sh
source "$(dirname "$0")/real_game.sh"
started=$SECONDS

printf 'new %s\nroute %s\nexpect page finalpages\nshot headless.png %s\n' "$episode" \
    "$source_folder/walkthroughs/episode$episode.route" "$(awk "BEGIN { printf \"%.6f\", 1280 / $stage_width }")" | touches route.touches
echo "$(grep -c -e '^tap' -e '^drag' route.touches) touches over $(awk '$1 == "wait" { s += $2 } END { printf "%.0f", s / 1000 }' route.touches) s of play"

start_display
start_game
play_touches route.touches
# The last step ends with a wait of its own, and an end page may move for ever.
sleep 5
python3 "$source_folder/tests/host/screen_png.py" "$screen" "$shot" headless.png || fail "this is not the end page"
end_game
! grep -e damaged -e cannot log || fail "the game reported trouble"
echo "the end page after $((SECONDS - started)) s: $shot"
