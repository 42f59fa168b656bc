"""Encoded clips, kept by the hash of their recipe in the user's cache folder, so that checkouts share them."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ENCODE = "opusenc --quiet --bitrate 18 --padding 0 --discard-comments --serial 1".split()


def path_of(recipe):
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dospelin" / "clips"
    digest = hashlib.sha256(repr((ENCODE, recipe.fingerprint())).encode()).hexdigest()
    return folder / digest[:2] / f"{digest[2:32]}.ogg"


def _make(recipe):
    target = path_of(recipe)
    if target.exists():  # another build got there first
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=target.parent) as work:
        wav, ogg = Path(work) / "clip.wav", Path(work) / "clip.ogg"
        recipe.render(wav)
        subprocess.run([*ENCODE, wav, ogg], check=True)
        ogg.replace(target)


def make_missing(recipes):
    missing = [recipe for recipe in dict.fromkeys(recipes) if not path_of(recipe).exists()]
    if not missing:
        return
    step = max(len(missing) // 20, 25)
    with ProcessPoolExecutor(initializer=os.nice, initargs=(5,)) as pool:
        for done, _ in enumerate(pool.map(_make, missing), 1):
            if done % step == 0 or done == len(missing):
                print(f"Speaking: {done} of {len(missing)} new clips", flush=True)
