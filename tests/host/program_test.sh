#!/usr/bin/env bash
# Tries the real program from outside, in a window on a display of its own.
#   program_test.sh BUILD_FOLDER CASE
# A case that mounts file systems runs where the mounts are its own, and go when it ends.
# Where the machine allows no such place, the case is skipped (77), not failed.
if [[ $2 = *DataFolder* && -z ${TARSEL_OWN_MOUNTS:-} ]]; then
    unshare --map-root-user --mount true 2>/dev/null || { echo "skipped: no mount namespace of its own here"; exit 77; }
    TARSEL_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi
build=$(realpath "$1")
# shellcheck source=real_game.sh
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

# The installed copy is moved, and started as the desktop starts it, from another folder.
AnInstalledCopyRunsFromAnyFolder() {
    cmake --install "$build" --prefix "$work/my prefix" >log
    mv "$work/my prefix" "$work/moved prefix"
    local prefix=$work/moved\ prefix
    local entry=$prefix/share/applications/tarsel.desktop
    desktop-file-validate "$entry" >log 2>&1 || fail "the desktop entry is not valid"
    local icon icons=$prefix/share/icons/hicolor
    icon=$(sed -n 's/^Icon=//p' "$entry")
    rsvg-convert "$icons/scalable/apps/$icon.svg" >/dev/null 2>log || fail "there is no scalable icon $icon"
    python3 - "$icons" "$icon" <<'EOF' >log 2>&1 || fail "the icon's pictures are not of their folders' sizes"
import pathlib, struct, sys
pictures = list(pathlib.Path(sys.argv[1]).glob(f"*x*/apps/{sys.argv[2]}.png"))
assert pictures, "there is none"
for picture in pictures:
    width, height = struct.unpack(">II", picture.read_bytes()[16:24])
    assert picture.parts[-3] == f"{width}x{height}", picture
EOF

    local command
    read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"
    tarsel=${command[0]}
    start_display
    mkdir elsewhere
    cd elsewhere
    PATH=$prefix/bin:$PATH start_game "${command[@]:1}"
    click_play 1280 720
    end_game
}

# Each key tries to save, until the game has said why it cannot.
says_it_cannot_save() {
    xdotool key a
    sleep 0.2
    grep -q "TARSELBY1.json cannot be saved: $1" log
}

AFullOrReadOnlyDataFolderIsReportedAndPlayGoesOn() {
    printf 'new 1\nroute %s 2\nkey\n' "$source_folder/walkthroughs/episode1.route" | touches /dev/null --data-dir saved
    printf 'continue 1\nback\n' | touches touches --data-dir saved
    head -n -2 touches >continue.touches
    tail -n 2 touches >back.touches
    start_display
    local folder before
    for folder in full read-only; do
        mkdir "$folder"
        mount -t tmpfs -o size=64k tmpfs "$folder"
        cp saved/TARSELBY1.json "$folder"
        if [ $folder = full ]; then
            dd if=/dev/zero of=$folder/filler bs=4k 2>/dev/null || true
        else
            mount -o remount,ro $folder
        fi
        before=$(cksum <$folder/TARSELBY1.json)

        start_game --data-dir $folder
        play_touches continue.touches
        await "a report on the $folder folder" says_it_cannot_save "$([ $folder = full ] &&
            echo "No space left on device" || echo "Read-only file system")"
        local room
        room=$(picture)
        play_touches back.touches
        await "the back button to answer" shows_other_than "$room"
        end_game

        [ "$(cksum <$folder/TARSELBY1.json)" = "$before" ] || fail "the save in the $folder folder changed"
        [ "$(ls $folder)" = "$([ $folder = full ] && printf 'TARSELBY1.json\nfiller' || echo TARSELBY1.json)" ] ||
            fail "the $folder folder holds $(ls $folder)"
        umount $folder
    done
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
