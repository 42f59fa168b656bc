"""Renders content/sound/ into the game's music and effects. content/sound/README.md gives the notation."""

import argparse
import math
import re
import shlex
import struct
import subprocess
import sys
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
HIGHEST_PEAK = 0.7
LOOP_OVERLAP = RATE  # samples
TICKS_PER_BEAT = 480
BEATS_PER_BAR = 4
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def run(*command, feed=None):
    return subprocess.run([str(word) for word in command], input=feed, stdout=subprocess.PIPE, check=True).stdout


def statements(source):
    for line in source.read_text("utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            yield line


def write_sound(samples, channels, decibels, target):
    """Brings the sound to an average level, or as near as its peaks allow."""
    average = math.sqrt(sum(sample * sample for sample in samples) / len(samples))
    gain = min(10 ** (decibels / 20) / average, HIGHEST_PEAK / max(map(abs, samples)))
    target.parent.mkdir(parents=True, exist_ok=True)
    run("sox", "-R", *RAW, "-c", channels, "-", "-C", 3, target, "vol", gain, feed=samples.tobytes())


def pitch(name):
    if name.isdigit():
        return int(name)
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def read_bar(bar):
    """Gives (pitches, beats) for each note, chord or rest. A length holds until the bar names another."""
    notes, beats = [], Fraction(BEATS_PER_BAR)
    for token in bar.split():
        names, _, length = token.partition(":")
        beats = Fraction(length) if length else beats
        notes.append(([] if names == "-" else [pitch(name) for name in names.split("+")], beats))
    if sum(beats for _, beats in notes) != BEATS_PER_BAR:
        raise ValueError(f"this bar does not have {BEATS_PER_BAR} beats: {bar.strip()}")
    return notes


def read_score(source):
    settings, voices = {}, []
    for line in statements(source):
        word, *values = line.split()
        if line[0].isspace():
            voices[-1]["bars"] += [read_bar(bar) for bar in line.split("|")]
        elif word == "voice":
            voices.append({"program": values[0], "velocity": int(values[1]), "bars": []})
        else:
            settings[word] = float(values[0])
    return settings, voices


def midi_file(events, tempo):
    track, now = b"\0\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"), 0
    for tick, message in sorted(events):
        wait, now = tick - now, tick
        track += bytes([wait >> 14 | 0x80, wait >> 7 & 0x7F | 0x80, wait & 0x7F]) + message
    track += b"\0\xff\x2f\0"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def voice_events(voice, channel, bar_count):
    if voice["program"] == "drums":
        channel = DRUM_CHANNEL
    else:
        yield 0, bytes([0xC0 | channel, int(voice["program"])])
    yield 0, bytes([0xB0 | channel, 91, 70])  # reverb
    tick = 1
    for bar in range(bar_count):
        for pitches, beats in voice["bars"][bar % len(voice["bars"])]:
            length = int(beats * TICKS_PER_BEAT)
            off_beat = (tick - 1) % TICKS_PER_BEAT != 0
            for note in pitches:
                yield tick, bytes([0x90 | channel, note, voice["velocity"] - 9 * off_beat])
                yield tick + length - 8, bytes([0x80 | channel, note, 0])
            tick += length


def render_score(source, target):
    settings, voices = read_score(source)
    bar_count = max(len(voice["bars"]) for voice in voices)
    events = [event for channel, voice in enumerate(voices) for event in voice_events(voice, channel, bar_count)]
    # An idle controller two bars on keeps the synthesiser running while the last notes ring out.
    events.append(((bar_count + 2) * BEATS_PER_BAR * TICKS_PER_BEAT, bytes([0xB0, 1, 0])))
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(midi_file(events, settings["tempo"]))
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", RATE, "-T", "raw", "-O", "float",
            "-F", sound, SOUND_FONT, score)
        samples = array("f", sound.read_bytes())

    # What rings on after the last bar is laid under the first, so the piece loops without a seam.
    length = 2 * round(bar_count * BEATS_PER_BAR * 60 / settings["tempo"] * RATE)
    for index, sample in enumerate(samples[length:]):
        samples[index] += sample
    write_sound(samples[:length], 2, settings["level"], target)


def read_effects(source):
    effects = []
    for line in statements(source):
        if line[0].isspace():
            effects[-1]["layers"].append(shlex.split(line))
        else:
            path, level, *flags = line.split()
            effects.append({"path": path, "level": float(level), "loop": "loop" in flags, "layers": []})
    return effects


def render_effect(effect, target):
    samples = array("f")
    for layer in effect["layers"]:
        sound = array("f", run("sox", "-R", "-V1", "-r", RATE, "-n", *RAW, "-c", 1, "-", *layer))
        samples.extend([0] * (len(sound) - len(samples)))
        for index, sample in enumerate(sound):
            samples[index] += sample / len(effect["layers"])
    if effect["loop"]:
        samples, tail = samples[:-LOOP_OVERLAP], samples[-LOOP_OVERLAP:]
        for index, sample in enumerate(tail):
            angle = index / LOOP_OVERLAP * math.pi / 2
            samples[index] = samples[index] * math.sin(angle) + sample * math.cos(angle)
    write_sound(samples, 1, effect["level"], target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="a score, or the list of effects")
    parser.add_argument("target", type=Path, help="the score's sound file, or the folder of the resources")
    arguments = parser.parse_args()
    try:
        if arguments.source.suffix == ".score":
            render_score(arguments.source, arguments.target)
        else:
            for effect in read_effects(arguments.source):
                render_effect(effect, arguments.target / f"{effect['path']}.ogg")
    except (ValueError, subprocess.CalledProcessError) as error:
        sys.exit(f"error: {arguments.source}: {error}")


if __name__ == "__main__":
    main()
