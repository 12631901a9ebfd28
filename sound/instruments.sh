# What the sounds are made with. Each `NAME.sound` beside this file is a shell script that the build runs as
#   bash sound/NAME.sound OUT.flac
set -euo pipefail
export LC_ALL=C
# The same bytes in every build, and only errors are worth printing.
export SOX_OPTS="-R -D -V1"

out=$(realpath -m "$1")
sources=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

rate=44100

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# hertz NOTE: the pitch of a note such as A4, Bb3 or C#5.
hertz() {
    local -A step=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)
    local semitones=$((step[${1:0:1}] + 12 * (${1: -1} - 4)))
    case $1 in ?#?) semitones=$((semitones + 1)) ;; ?b?) semitones=$((semitones - 1)) ;; esac
    calc "440 * 2 ^ ($semitones / 12)"
}

# ring FILE SECONDS WAVE [EFFECT...]: a struck sound that dies away in that time. WAVE is as for sox's synth.
ring() {
    # shellcheck disable=SC2086
    sox -r $rate -c 1 -n "$1" synth "$2" $3 vol 0.5 "${@:4}" fade l 0 "$2" "$2" fade h 0.0015
}

# mix FILE PART:START:LEVEL...: lays two or more mono files over each other, each from its start in seconds.
mix() {
    local file=$1 parts=() starts=() levels=() part start level
    for entry in "${@:2}"; do
        IFS=: read -r part start level <<<"$entry"
        parts+=("$part")
        starts+=("$start")
        levels+=("${#parts[@]}v$level")
    done
    sox -M "${parts[@]}" "$file" delay "${starts[@]}" remix -m "$(IFS=,; echo "${levels[*]}")"
}

# tine NOTE: one tooth of a music box's comb, as NOTE.sox. Its twin, a hair sharp, makes the tone shimmer,
# and a steel bar's overtone at 6.27 times the pitch gives the pluck.
tine() {
    [ -f "$1.sox" ] && return
    local pitch length
    pitch=$(hertz "$1")
    length=$(calc "6 * (440 / $pitch) ^ 0.4")
    ring tone.sox "$length" "sine $pitch"
    ring twin.sox "$length" "sine $(calc "$pitch + 0.9")"
    ring octave.sox "$(calc "$length / 2")" "sine $(calc "$pitch * 2")"
    ring pluck.sox 0.45 "sine $(calc "$pitch * 6.27")"
    mix "$1.sox" tone.sox:0:0.7 twin.sox:0:0.2 octave.sox:0:0.1 pluck.sox:0:0.09
}

# finish FILE PEAK_DB [EFFECT...]: writes the sound.
finish() {
    sox "$1" -b 16 "$out" "${@:3}" channels 2 gain -n "$2"
}
