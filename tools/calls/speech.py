"""Turns text into voice clips."""

import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

SPEAK = Path(__file__).resolve().parent.parent / "speak"
ENGINE_VOICES = ("slt", "rms", "awb", "kal16")
RATE = 16000
PAUSE_SECONDS = 0.6
SILENT_LINE_SECONDS = 1.6

# How a voice reaches the player. A true telephone band (300 to 3400 Hz) makes these voices hard to follow.
CHANNELS = {
    "desk": "gain -6 highpass 80 norm -4",
    "phone": "gain -6 highpass 200 lowpass 5000 norm -3",
    "far": "gain -8 highpass 250 lowpass 2600 reverb 40 norm -10",
    "radio": "gain -6 highpass 280 lowpass 4200 overdrive 6 norm -5",
    "faint": "gain -6 highpass 350 lowpass 2800 overdrive 9 norm -21",
}


@dataclass(frozen=True)
class Voice:
    name: str
    pitch: int  # hertz
    pace: float  # 1 is the engine's own; more is faster
    channel: str

    @staticmethod
    def parse(text, channel):
        match = re.fullmatch(r"(\w+)\s+(\d+)\s+([\d.]+)(?:\s+(\w+))?", text)
        if not match or match[1] not in ENGINE_VOICES or (match[4] or channel) not in CHANNELS:
            raise ValueError(f"expected a voice ({', '.join(ENGINE_VOICES)}), a pitch, a pace and perhaps "
                             f"a channel ({', '.join(CHANNELS)})")
        voice = Voice(match[1], int(match[2]), float(match[3]), match[4] or channel)
        if not (70 <= voice.pitch <= 340 and 0.7 <= voice.pace <= 1.35):
            raise ValueError("a pitch is 70 to 340 and a pace 0.7 to 1.35; beyond that nobody understands")
        return voice


OPERATOR = Voice("rms", 100, 1.12, "desk")


def phrases_of(text, voice, cast):
    """Splits a line into (voice, words) phrases; a phrase without a voice is that many seconds of silence."""
    phrases = []
    for part in re.split(r"(<\w+>)", re.sub(r"\([^)]*\)", " ", text)):
        if part == "<pause>":
            phrases.append((None, PAUSE_SECONDS))
        elif part.startswith("<"):
            if part[1:-1] not in cast:
                raise ValueError(f"{part} is neither <pause> nor one of the cast")
            voice = cast[part[1:-1]]
        elif re.search(r"\w", part):
            words = re.sub(r"\s*(\.\.\.|…|—|--)\s*", ", ", part.replace("’", "'"))
            phrases.append((voice, " ".join(words.split()).strip(", ")))
    return phrases or [(None, SILENT_LINE_SECONDS)]


def _sox(*arguments):
    subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], check=True)


def speak(voice, words, out):
    raw = out.with_suffix(".raw.wav")
    subprocess.run([SPEAK, voice.name, str(voice.pitch), f"{1 / voice.pace:.3f}", raw],
                   input=words.encode(), check=True)
    _sox(raw, "-r", RATE, "-c", 1, "-b", 16, out, *CHANNELS[voice.channel].split())


def _synthesize(out, *effects):
    _sox("-r", RATE, "-n", "-c", 1, "-b", 16, out, *effects)


@dataclass(frozen=True)
class Speech:
    """The recipe of a spoken clip."""

    phrases: tuple
    silence_after: float = 0

    def fingerprint(self):
        return repr((self, [CHANNELS[voice.channel] for voice, _ in self.phrases if voice], SPEAK.read_text()))

    def render(self, out: Path):
        parts = []

        def part():
            parts.append(out.with_name(f"part{len(parts)}.wav"))
            return parts[-1]

        for voice, words in self.phrases:
            if voice is None:
                _synthesize(part(), "trim", 0, words)
                continue
            speak(voice, words, part())
            if voice.channel in ("radio", "faint"):
                squelch = -20 if voice.channel == "radio" else -32
                _synthesize(part(), "synth", 0.11, "whitenoise", "gain", squelch, "highpass", 900)
        if self.silence_after:
            _synthesize(part(), "trim", 0, self.silence_after)
        if len(parts) == 1:
            parts[0].rename(out)
        else:
            _sox(*parts, out)
