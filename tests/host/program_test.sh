#!/usr/bin/env bash
# Tries the real program from outside, in a window on a display of its own.
#   program_test.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
tarsel=$build/tarsel
work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; kill ${server:-} 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=disabled:
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

fail() {
    echo "$*" >&2
    cat log >&2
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

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . -nocursor -noreset 3>display 2>log &
    server=$!
    await "the display" test -s display
    DISPLAY=:$(<display)
    export DISPLAY
}

start_game() {
    "$tarsel" --verbose "$@" 2>log &
    game=$!
    await "the first picture" grep -q "first picture" log
}

end_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
    [ "$(tail -n 1 log)" = deactivated ] || fail "the game ended without deactivating"
}

picture() { tail -c $((1280 * 720 * 4)) Xvfb_screen0 | cksum; }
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
    xdotool mousemove $((200 * $1 / 960)) $((290 * $2 / 540)) click 1
    await "the click to change the picture" shows_other_than "$home"
}

# refuses TEXT OPTION...: the program fails without a crash, in one line that holds the text.
refuses() {
    local status=0
    timeout 60 "$tarsel" "${@:2}" 2>log || status=$?
    [[ $status = [12] && $(wc -l <log) = 1 ]] && grep -qF -- "$1" log || fail "status $status, and no lone line on $1"
}

AClickChangesThePictureInAResizedWindow() {
    start_display
    start_game
    xdotool search --name '^Tarsel$' windowmove 0 0 windowsize 800 400
    click_play 800 400
    end_game
}

AnInstalledCopyRunsFromAnyFolder() {
    cmake --install "$build" --prefix "$work/my prefix" >log
    tarsel="$work/my prefix/bin/tarsel"
    start_display
    start_game
    click_play 1280 720
    end_game
}

BadInputGetsOneLine() {
    refuses --colour --colour
    echo '{"bta": ' >broken.json
    refuses broken.json --settings broken.json
    refuses "no display"
    DISPLAY=:9999 refuses "no display"

    start_display
    cp "$tarsel" .
    tarsel=$work/tarsel
    refuses "assets are missing"
    cp -rL "$build/assets" .
    find assets -name '*.pictures' -exec truncate -s 20 {} +
    refuses .pictures
    find assets -name '*.json' -exec truncate -s 20 {} +
    refuses .json
    rm -r assets/art
    refuses assets/art
}

"$2"
