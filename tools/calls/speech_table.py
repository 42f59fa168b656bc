"""Reads content/speech/*.txt: spoken clips among the game's resources.

    voice NAME: ENGINE_VOICE PITCH PACE [CHANNEL]
    silence: SECONDS                       appended to each clip that follows
    Resource/Path  SPEAKER ...: wording / wording ...

Each speaker speaks each wording; {voice} and {n} in the path stand for the speaker and the wording's number.
"""

import re

from .script import ScriptError, statements
from .speech import OPERATOR, Speech, Voice, phrases_of


def read_speech_table(path):
    cast, silence, clips = {"op": OPERATOR}, 0, {}
    for number, text in statements(path):
        head, _, body = (part.strip() for part in text.partition(":"))
        try:
            first, *names = head.split()
            if first == "voice":
                cast[names[0]] = Voice.parse(body, "desk")
            elif first == "silence":
                silence = float(body)
            elif not names or not set(names) <= set(cast):
                raise ValueError("expected a resource path and speakers of the cast")
            else:
                for name in names:
                    for n, wording in enumerate(re.split(r"\s/\s", body), 1):
                        phrases = tuple(phrases_of(wording, cast[name], cast))
                        clips[first.format(voice=name, n=n)] = Speech(phrases, silence)
        except (ValueError, IndexError, KeyError) as fault:
            raise ScriptError(f"{path}:{number}: {fault}") from None
    return clips
