# shellcheck shell=bash disable=SC2034,SC2154  # the scripts that source this set $build and use what it sets
# What the scripts that try the real program share. Each sources this with the build folder in $build, and is
# then in a fresh folder of its own, which goes when it ends, together with every game and display it started.
set -euo pipefail
tarsel=$build/tarsel
playtest=$build/tarsel-playtest
source_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
games=()
servers=()
leave() {
    local pid
    for pid in "${games[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait
    cd /
    local folder
    for folder in "$work"/*/; do ! mountpoint -q "$folder" || umount "$folder"; done
    rm -rf "$work"
}
trap leave EXIT
cd "$work"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=disabled:
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The stage that the window scales to its size.
stage_width=960
stage_height=540

fail() {
    echo "$*" >&2
    [ ! -f log ] || cat log >&2
    exit 1
}

# await WHAT COMMAND...: waits until the command succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] || fail "waited in vain for $1"
        sleep 0.1
    done
}

# start_display [NAME]: a 1280 x 720 screen, whose picture is the file NAME/Xvfb_screen0. It becomes $DISPLAY.
start_display() {
    local folder=${1:-.}
    mkdir -p "$folder"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$folder" -nocursor -noreset 3>"$folder/display" 2>>log &
    servers+=($!)
    await "the display" test -s "$folder/display"
    DISPLAY=:$(<"$folder/display")
    export DISPLAY
    screen=$(realpath "$folder")/Xvfb_screen0
}

# start_game [OPTION...]: starts the game on $DISPLAY, with its stderr in ./log, and waits for its first picture.
# Its process is $game.
start_game() {
    "$tarsel" --verbose "$@" 2>log &
    game=$!
    games+=("$game")
    await "the first picture" shows_first_picture
}

shows_first_picture() {
    grep -q "first picture" log && return
    kill -0 "$game" 2>/dev/null || fail "the game ended before its first picture"
    false
}

end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
    # Saving follows, and may fail.
    [ "$(grep -v 'cannot be saved' log | tail -n 1)" = deactivated ] || fail "the game ended without deactivating"
}

picture() { tail -c $((1280 * 720 * 4)) "$screen" | cksum; }
shows_other_than() { [ "$(picture)" != "$1" ]; }
stands_still() {
    local before
    before=$(picture)
    sleep 1.5
    ! shows_other_than "$before"
}

# Waits out the intro, and clicks the home page's play button in a window of that width and height.
click_play() {
    await "the home page" stands_still
    local home
    home=$(picture)
    xdotool mousemove $((200 * $1 / stage_width)) $((290 * $2 / stage_height)) click 1
    await "the click to change the picture" shows_other_than "$home"
}

# touches FILE [PLAYTEST_OPTION...] <COMMANDS: plays the commands headless, and writes the taps and drags that
# they made, with the waits between them, to the file.
touches() {
    "$playtest" --touches "$1" "${@:2}" >playtest.log || fail "the headless game failed: $(grep error playtest.log)"
}

# play_touches FILE [SLACK]: makes the touches that `touches` wrote in the game's 1280 x 720 window, waiting
# each wait and then SLACK seconds more, a tenth of a second if not told.
play_touches() {
    local commands
    # shellcheck disable=SC2207  # the words are xdotool's commands, and have no spaces
    commands=($(awk -v slack="${2:-0.1}" -v sx=1280 -v sy=720 -v w=$stage_width -v h=$stage_height '
        function x(v) { return int(v * sx / w + 0.5) }
        function y(v) { return int(v * sy / h + 0.5) }
        $1 == "wait" { printf "sleep %.3f\n", $2 / 1000 + slack }
        $1 == "tap" { printf "mousemove %d %d click 1\n", x($2), y($3) }
        # As in the headless game, one move for each stage unit: a rusty bolt moves a little with each.
        $1 == "drag" {
            printf "mousemove %d %d mousedown 1\n", x($2), y($3)
            dx = $4 - $2; dy = $5 - $3
            moves = int((dx * dx > dy * dy ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy)) + 0.999)
            for (k = 1; k <= moves; k++) printf "mousemove %d %d sleep 0.004\n", x($2 + dx * k / moves), y($3 + dy * k / moves)
            printf "sleep 0.04 mouseup 1\n"
        }' "$1"))
    [ ${#commands[@]} = 0 ] || xdotool "${commands[@]}"
}

# saves_are_whole FOLDER: every save in the folder reads as one JSON object; says which does not.
saves_are_whole() {
    python3 - "$1" <<'EOF'
import json, pathlib, sys
for save in pathlib.Path(sys.argv[1]).glob("*.json"):
    try:
        assert isinstance(json.loads(save.read_text()), dict)
    except Exception as error:
        sys.exit(f"{save.name} is not whole: {error!r}")
EOF
}
