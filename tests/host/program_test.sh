#!/usr/bin/env bash
# Tries the real program from outside, in a window on a display of its own.
#   program_test.sh BUILD_FOLDER CASE
build=$1
source "$(dirname "$0")/real_game.sh"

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
