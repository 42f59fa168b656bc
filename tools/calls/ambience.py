"""The loops heard behind a caller, synthesized from noise and tones."""

import math
import random
import wave
from array import array
from dataclasses import dataclass
from pathlib import Path

from .speech import RATE, Voice, speak

SECONDS = 12
LENGTH = SECONDS * RATE
TAU = 2 * math.pi


def _lowpass(samples, hertz):
    """Starts from the loop's own tail, so that the filter's state has no seam."""
    weight, level, out = 1 - math.exp(-TAU * hertz / RATE), 0.0, []
    for sample in samples[-RATE:] + samples:
        level += weight * (sample - level)
        out.append(level)
    return out[RATE:]


def _unit(samples):
    loudness = math.sqrt(sum(sample * sample for sample in samples) / len(samples))
    return [sample / loudness for sample in samples]


def _noise(dice, low, high):
    band = _lowpass(_lowpass([dice.uniform(-1, 1) for _ in range(LENGTH)], high), high)
    return _unit([sample - bass for sample, bass in zip(band, _lowpass(band, low))])


def _tone(hertz):
    return [math.sin(TAU * hertz * i / RATE) for i in range(LENGTH)]


def _swell(samples, times, sharpness=1, phase=0.0):
    """Fades in and out a whole number of times in one loop."""
    return [sample * (0.5 + 0.5 * math.sin(TAU * (times * i / LENGTH + phase))) ** sharpness
            for i, sample in enumerate(samples)]


def _strikes(starts, seconds, wave_at):
    """A decaying sound at each (second, strength); a tail wraps round to the loop's start."""
    out, length = [0.0] * LENGTH, int(seconds * RATE)
    for start, strength in starts:
        for i in range(length):
            out[(int(start * RATE) + i) % LENGTH] += strength * wave_at(i / RATE) * math.exp(-5 * i / length)
    return out


def _crackle(dice, count, seconds):
    starts = [(dice.uniform(0, SECONDS), dice.random() ** 3) for _ in range(count)]
    return _strikes(starts, seconds, lambda _: dice.uniform(-1, 1))


def _mix(*layers):
    gains = [gain for gain, _ in layers]
    return [sum(map(float.__mul__, column, map(float, gains))) for column in zip(*(layer for _, layer in layers))]


def _babble(dice, folder, talkers):
    """Many people at once, played backwards so that no word draws attention."""
    sentence = ("So I told her we would be there by eight, and of course the bus was late again, "
                "and then nobody had remembered the tickets. Honestly, you should have seen his face.")
    out, path = [0.0] * LENGTH, folder / "talker.wav"
    for talker in range(talkers):
        name, pitch = (("slt", 190), ("awb", 115), ("slt", 230), ("rms", 100))[talker % 4]
        speak(Voice(name, pitch + dice.randint(-15, 15), dice.uniform(0.85, 1.15), "desk"), sentence, path)
        with wave.open(str(path)) as clip:
            samples = array("h", clip.readframes(clip.getnframes()))
        start = talker * LENGTH // talkers
        for i, sample in enumerate(reversed(samples)):
            out[(start + i) % LENGTH] += sample
    return _unit(_lowpass(out, 1300))


def room(dice, _):
    ticks = _strikes([(second, 1 - 0.3 * (second % 2)) for second in range(SECONDS)], 0.012,
                     lambda t: math.sin(TAU * 1900 * t))
    return _mix((0.004, _noise(dice, 60, 500)), (0.002, _tone(100)), (0.02, ticks))


def street(dice, _):
    chirps = _strikes([(start, 1) for start in (2.1, 2.25, 2.4, 7.6, 7.8)], 0.1,
                      lambda t: math.sin(TAU * (3100 + 5000 * t) * t))
    return _mix((0.008, _noise(dice, 50, 400)), (0.022, _swell(_noise(dice, 150, 1100), 1, 8)), (0.015, chirps))


def traffic(dice, _):
    return _mix((0.014, _noise(dice, 40, 250)), (0.03, _swell(_noise(dice, 200, 1400), 3, 5)),
                (0.026, _swell(_noise(dice, 70, 500), 2, 4, 0.4)))


def car(dice, _):
    return _mix((0.02, _noise(dice, 40, 220)), (0.008, _tone(87)), (0.006, _swell(_tone(174), 2)),
                (0.003, _noise(dice, 500, 2000)))


def crowd(dice, folder):
    return _mix((0.022, _babble(dice, folder, 12)), (0.005, _noise(dice, 100, 900)))


def party(dice, folder):
    beats = _strikes([(beat / 2, 1) for beat in range(SECONDS * 2)], 0.22,
                     lambda t: math.sin(TAU * (130 - 170 * t) * t))
    return _mix((0.012, _babble(dice, folder, 8)), (0.13, beats))


def fire(dice, _):
    return _mix((0.016, _noise(dice, 40, 260)), (0.012, _swell(_noise(dice, 200, 900), 5, 2)),
                (0.2, _crackle(dice, 260, 0.006)), (0.1, _crackle(dice, 14, 0.05)))


def wind(dice, _):
    return _mix((0.01, _noise(dice, 50, 300)), (0.03, _swell(_noise(dice, 300, 600), 2, 2)),
                (0.016, _swell(_noise(dice, 700, 1200), 3, 4, 0.3)))


def water(dice, _):
    return _mix((0.006, _noise(dice, 80, 500)), (0.024, _swell(_noise(dice, 300, 2600), 2, 3)),
                (0.012, _swell(_noise(dice, 1500, 5000), 2, 4, -0.15)))


def rain(dice, _):
    return _mix((0.011, _noise(dice, 900, 5000)), (0.005, _noise(dice, 80, 400)), (0.08, _crackle(dice, 900, 0.003)))


def alarm(dice, _):
    beeps = _strikes([(group * 3 + beep * 0.5, 1) for group in range(4) for beep in range(3)], 0.6,
                     lambda t: math.sin(TAU * 2400 * t))
    return _mix((0.004, _noise(dice, 60, 500)), (0.05, beeps))


LOOPS = {loop.__name__: loop for loop in (room, street, traffic, car, crowd, party, fire, wind, water, rain, alarm)}


@dataclass(frozen=True)
class Ambience:
    """The recipe of a loop."""

    name: str

    def fingerprint(self):
        return self.name + Path(__file__).read_text()

    def render(self, out: Path):
        samples = LOOPS[self.name](random.Random(self.name), out.parent)
        with wave.open(str(out), "wb") as clip:
            clip.setparams((1, 2, RATE, 0, "NONE", ""))
            clip.writeframes(array("h", (round(32767 * max(-1, min(1, sample))) for sample in samples)))
