"""Reads content/speech/*.txt: spoken clips among the game's resources.

    voice NAME: ENGINE_VOICE PITCH PACE [CHANNEL]
    silence: SECONDS                       appended to each clip that follows
    Resource/Path  SPEAKER ...: wording / wording ...

Each speaker speaks each wording; {voice} and {n} in the path stand for the speaker and the wording's number.
In place of wordings, @FILE speaks every text of that English topic file; {key} is the end of the text's key.
"""

import json
import re

from .script import ScriptError, statements
from .speech import OPERATOR, Speech, Voice, phrases_of


def wordings(body, content):
    if not body.startswith("@"):
        return enumerate(re.split(r"\s/\s", body), 1)
    texts = json.loads((content / "languages" / "en-US" / body[1:]).read_text("utf-8"))
    return ((key.rpartition(".")[2], text) for key, text in texts.items())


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
                    for n, wording in wordings(body, path.parent.parent):
                        phrases = tuple(phrases_of(wording, cast[name], cast))
                        clips[first.format(voice=name, n=n, key=n)] = Speech(phrases, silence)
        except (ValueError, IndexError, KeyError, OSError) as fault:
            raise ScriptError(f"{path}:{number}: {fault}") from None
    return clips
