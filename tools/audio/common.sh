# shellcheck shell=bash disable=SC2034
# What render-music and render-sound share: the levels, and playing a score.

set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}

# The mixer simply adds the music and four effects, so the ceilings share out full scale:
# 0.26 + 4 x 0.18 < 1. Loudness is the mean of a piece, and the loudest moment of an effect.
readonly MUSIC_CEILING=0.26 MUSIC_LOUDNESS_DB=-29
readonly SOUND_CEILING=0.18 SOUND_LOUDNESS_DB=-25

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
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

# play_score SCORE WAV: performs an ABC score, and leaves its MIDI form in $work/score.mid.
# A warning is nearly always a bar of the wrong length, so it stops the build.
play_score() {
  local log
  log=$(abc2midi "$1" -o "$work/score.mid" 2>&1) || fail "$1: $log"
  if grep -qiE '^(warning|error)' <<<"$log"; then fail "$1: $log"; fi
  fluidsynth -niq -r $RATE -g 0.4 -C 0 -O float -T wav -F "$2" \
    -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 \
    "$SOUNDFONT" "$work/score.mid"
}
