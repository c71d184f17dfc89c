#!/usr/bin/env bash
# Synthesizes the game's sounds and its music loop "Jar of Small Tides" with sox and writes
# them as MP3 under assets/audio/. Everything is made here from oscillators and noise; run it
# again after changing a recipe and commit the results.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/audio"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v sox >/dev/null || ! sox -h 2>/dev/null | grep -q ' mp3 '; then
  echo "make_sounds: needs sox with MP3 support (apt-get install sox libsox-fmt-mp3)" >&2
  exit 1
fi

rate=44100
synth() { sox -q -n -r "$rate" -c 1 -b 16 "$@"; }
# to_mp3 <wav> <relative target>
to_mp3() {
  mkdir -p "$(dirname "$out/$2")"
  sox -q "$1" -C 128 "$out/$2"
  echo "wrote assets/audio/$2"
}

# Button click: a short wooden tick with a soft body.
synth "$work/click_hi.wav" synth 0.035 sine 2100 fade q 0.001 0.035 0.03
synth "$work/click_lo.wav" synth 0.05 sine 520 fade q 0.001 0.05 0.045
sox -q -m "$work/click_hi.wav" "$work/click_lo.wav" "$work/button.wav" gain -n -4
to_mp3 "$work/button.wav" ui/button/button_click.mp3

# Tap: a water drop, a sine falling in pitch.
synth "$work/tap.wav" synth 0.12 sine 1100-320 fade q 0.002 0.12 0.09 gain -n -5
to_mp3 "$work/tap.wav" ui/tap/tap.mp3

# Coin gain: two bright rising bells.
synth "$work/coin_a.wav" synth 0.09 sine 1319 sine 2638 remix - fade q 0.002 0.09 0.05
synth "$work/coin_b.wav" synth 0.28 sine 1760 sine 3520 remix - fade q 0.002 0.28 0.24
sox -q "$work/coin_a.wav" "$work/coin_b.wav" "$work/coin.wav" gain -6 reverb 20 gain -n -4
to_mp3 "$work/coin.wav" ui/coin/coin.mp3

# Coin spend: the same bells falling, softer.
synth "$work/spend_a.wav" synth 0.09 sine 1175 sine 2350 remix - fade q 0.002 0.09 0.05
synth "$work/spend_b.wav" synth 0.24 sine 880 sine 1760 remix - fade q 0.002 0.24 0.2
sox -q "$work/spend_a.wav" "$work/spend_b.wav" "$work/coin_spend.wav" gain -6 reverb 20 gain -n -6
to_mp3 "$work/coin_spend.wav" ui/coin/coin_spend.mp3

# Reward: a plucked major arpeggio.
for n in -9 -5 -2 3; do synth "$work/rw_$n.wav" synth 0.14 pluck %$n fade q 0.002 0.14 0.05; done
synth "$work/rw_end.wav" synth 0.5 pluck %7 fade q 0.002 0.5 0.4
sox -q "$work"/rw_-9.wav "$work"/rw_-5.wav "$work"/rw_-2.wav "$work"/rw_3.wav "$work/rw_end.wav" "$work/reward.wav" \
  gain -6 reverb 35 gain -n -4
to_mp3 "$work/reward.wav" ui/reward/reward.mp3

# Achievement ready: a three-note glass chime.
for n in 3 7 10; do synth "$work/ch_$n.wav" synth 0.22 sine %$n sine %$((n + 12)) remix - fade q 0.003 0.22 0.18; done
sox -q "$work/ch_3.wav" "$work/ch_7.wav" "$work/ch_10.wav" "$work/chime.wav" gain -6 reverb 50 gain -n -4
to_mp3 "$work/chime.wav" ui/achievement/achievement_ready.mp3

# Sponge scrub: band-passed noise with a scrubbing tremolo; fades meet so the loop joins.
synth "$work/scrub.wav" synth 1.6 pinknoise sinc 700-3200 tremolo 6.5 80 fade t 0.05 1.6 0.05 gain -n -9
to_mp3 "$work/scrub.wav" care/sponge_scrub_loop.mp3

# Feed pour: a soft grainy trickle.
synth "$work/pour.wav" synth 1.6 brownnoise sinc 1500-6000 tremolo 17 60 fade t 0.05 1.6 0.05 gain -n -10
to_mp3 "$work/pour.wav" care/feed_pour_loop.mp3

# Music: "Jar of Small Tides", 32 s. Four chords of 4 s each, played twice: a soft sine pad, a
# plucked bass on each chord and a pentatonic plucked melody in eighth notes (0.5 s).
# Notes are semitones from A4; "r" is a rest.
chords=("-21 -17 -14 -10" "-24 -21 -17 -12" "-28 -24 -21 -17" "-26 -22 -19 -14")
bass=(-33 -36 -40 -38)
melody=(
  "3 r 7 5 3 r -2 0"   "0 r 3 r -2 0 -5 r"   "-9 -5 -2 0 -2 r -5 r"   "-7 r -2 r -7 -5 -2 r"
  "3 5 7 r 10 7 5 3"   "0 3 0 -2 r -5 -2 r"  "-5 r -2 0 3 r 0 r"      "-2 0 -2 -5 -7 r r r"
)

piece=0
for round in 0 1; do
  for c in 0 1 2 3; do
    tones=()
    for n in ${chords[$c]}; do
      synth "$work/pad_${piece}_$n.wav" synth 4 sine %$n fade t 0.6 4 0.8
      tones+=("$work/pad_${piece}_$n.wav")
    done
    sox -q -m "${tones[@]}" "$work/pad_$piece.wav" gain -n -14
    synth "$work/bass_$piece.wav" synth 4 pluck %${bass[$c]} fade q 0.005 4 2.5 gain -n -10
    notes=()
    i=0
    for n in ${melody[$((round * 4 + c))]}; do
      if [[ "$n" == r ]]; then
        synth "$work/m_${piece}_$i.wav" trim 0 0.5
      else
        synth "$work/m_${piece}_$i.wav" synth 0.5 pluck %$n fade q 0.003 0.5 0.3 gain -n -8
      fi
      notes+=("$work/m_${piece}_$i.wav")
      i=$((i + 1))
    done
    sox -q "${notes[@]}" "$work/mel_$piece.wav"
    sox -q -m "$work/pad_$piece.wav" "$work/bass_$piece.wav" "$work/mel_$piece.wav" "$work/bar_$piece.wav"
    piece=$((piece + 1))
  done
done
bars=()
for ((p = 0; p < piece; p++)); do bars+=("$work/bar_$p.wav"); done
sox -q "${bars[@]}" "$work/music_dry.wav"
sox -q "$work/music_dry.wav" -c 2 "$work/music.wav" gain -6 reverb 45 50 80 100 0 0 gain -n -3
to_mp3 "$work/music.wav" music/jar_of_small_tides.mp3
