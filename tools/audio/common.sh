# shellcheck shell=bash disable=SC2034
# What render-music and render-sound share: the levels, and playing a score.

set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}

# Any one sound may peak at -1 dBFS, the level at which the mixer's limiter holds their sum.
# Loudness is the mean of a piece, and the loudest moment of an effect: that stands well above
# the music, which a piece at -20 here plays at an RMS of about -18 dBFS.
readonly MUSIC_CEILING=0.891 MUSIC_LOUDNESS_DB=-20
readonly SOUND_CEILING=0.891 SOUND_LOUDNESS_DB=-13

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# take_arguments COUNT USAGE "$@": answers --help (or -h) with USAGE, and refuses any other
# option, or another number of arguments, with USAGE.
take_arguments() {
  local count=$1 usage=$2 argument
  shift 2
  for argument; do
    if [[ $argument == --help || $argument == -h ]]; then
      echo "$usage"
      exit 0
    fi
  done
  for argument; do
    [[ $argument != -* ]] || fail "$(basename "$0"): unknown option $argument"$'\n'"$usage"
  done
  [[ $# == "$count" ]] || fail "$usage"
}

calc() { awk "BEGIN { printf \"%.6f\", ($1) }"; }

# Repeatable noise, no dither, and only errors reported.
sox() { command sox -R -D -V1 "$@"; }

# statistic NAME FILE [EFFECT...]: one figure of sox's `stats`, over all channels.
statistic() {
  sox "$2" -n "${@:3}" stats 2>&1 | sed -n "s/^$1  *\([^ ]*\).*/\1/p"
}

peak() { calc "10 ^ ($(statistic 'Pk lev dB' "$1") / 20)"; }

# Roughly the ear's sensitivity: rumble counts for little, presence for more.
readonly HEARING=(gain -4 highpass -1 100 treble 4 1500 gain 2)

# The font's music box is a single sample, recorded at middle C at half our rate and stretched
# over the whole keyboard. Its strike rings at twenty times the note, which the high notes carry
# to 13-19 kHz or fold back from above 22 kHz, and the reverb draws those out into faint chirps.
# Unlike the font's other instruments it has no low-pass of its own, so its voice is given one
# through the font's controller for that: NRPN 120 sets generator 8, the cutoff, in steps of two
# cents from 8192, where it stays at its default of 13500 cents above 8.176 Hz, which is open.
readonly MUSIC_BOX="%%MIDI program 10" MUSIC_BOX_CUTOFF_HZ=7000

music_box_filter() {
  local step
  step=$(calc "8192.5 + (1200 * log($MUSIC_BOX_CUTOFF_HZ / 8.176) / log(2) - 13500) / 2")
  step=${step%.*}
  printf '%%%%MIDI control %s\n' "99 120" "98 8" "38 $((step % 128))" "6 $((step / 128))"
}

# with_filters SCORE: the score, with a filter under each music box voice.
with_filters() {
  awk -v voice="$MUSIC_BOX" -v filter="$(music_box_filter)" \
    '{ print } $0 == voice { print filter }' "$1"
}

# play_score SCORE WAV: performs an ABC score, and leaves its MIDI form in $work/score.mid.
# A warning is nearly always a bar of the wrong length, so it stops the build.
play_score() {
  local log
  with_filters "$1" >"$work/score.abc"
  log=$(abc2midi "$work/score.abc" -o "$work/score.mid" 2>&1) || fail "$1: $log"
  if grep -qiE '^(warning|error)' <<<"$log"; then fail "$1: $log"; fi
  fluidsynth -niq -r $RATE -g 0.4 -C 0 -O float -T wav -F "$2" \
    -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
    "$SOUNDFONT" "$work/score.mid"
}
