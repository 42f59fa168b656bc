"""Builds the call folders, the archives of voices and packs, and the spoken resources."""

import argparse
import io
import json
import sys
import zipfile
import zlib
from pathlib import Path

from calls import clip_cache
from calls.ambience import Ambience
from calls.script import PACKS, ScriptError, call_folders, read_call, to_xml
from calls.speech import Speech
from calls.speech_table import read_speech_table

VOICE_ARCHIVE = Path("Bundles/calls")


def folder_file(call):
    return Path("StreamingAssets/Calls") / call.id / f"{call.id}.xml"


def read_calls(folders):
    """Reports the faults of all scripts at once."""
    calls, faults = [], []
    for folder in folders:
        try:
            calls.append(read_call(folder))
        except ScriptError as fault:
            faults.append(str(fault))
    if faults:
        raise ScriptError("\n".join(faults))
    return calls


def clips_of(call):
    clips = {f"c{call.id}_{line.id}": Speech(tuple(line.phrases)) for line in call.lines}
    clips[f"c{call.id}_0"] = Ambience(call.ambience)
    return clips | {line.ambience: Ambience(line.ambience) for line in call.lines if line.ambience}


def zipped(entries):
    """The same entries always give the same bytes, so a stored archive's checksum stays valid."""
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as archive:
        for name, content in sorted(entries.items()):
            archive.writestr(zipfile.ZipInfo(name), content)
    return data.getvalue()


def products(content):
    calls = read_calls(call_folders(content))
    spoken = {}
    for table in sorted((content / "speech").glob("*.txt")):
        spoken |= read_speech_table(table)
    clip_cache.make_missing([*spoken.values(), *(clip for call in calls for clip in clips_of(call).values())])

    def encoded(clip):
        return clip_cache.path_of(clip).read_bytes()

    files = {Path("Resources") / f"{path}.ogg": encoded(clip) for path, clip in spoken.items()}
    archives = {"": {}} | {pack: {} for pack in PACKS}
    for call in calls:
        archives[call.pack] |= {f"{name}.ogg": encoded(clip) for name, clip in clips_of(call).items()}
        if call.pack:
            archives[call.pack][f"{call.id}.xml"] = to_xml(call)
        else:
            files[folder_file(call)] = to_xml(call)

    checksums = {}
    for pack, entries in archives.items():
        target = Path("Bundles/DLC") / pack if pack else VOICE_ARCHIVE
        files[target] = zipped(entries)
        checksums[target.name] = zlib.crc32(files[target])
    files[Path("Resources/BundleChecksums.json")] = json.dumps(checksums).encode()
    return files


def drafts(content, ids):
    """Only the XML of these calls, all as folders, with a note of the pack that each asks for."""
    folders = [content / "calls" / name for name in ids] or call_folders(content)
    files = {}
    for call in read_calls(folder for folder in folders if folder.exists()):
        files[folder_file(call)] = to_xml(call)
        files[folder_file(call).with_name("pack")] = call.pack.encode()
    return files


def write(files, out, manifest):
    earlier = manifest.read_text("utf-8").splitlines() if manifest.exists() else []
    for stale in set(map(Path, earlier)) - files.keys():
        (out / stale).unlink(missing_ok=True)
    for target, data in files.items():
        (out / target).parent.mkdir(parents=True, exist_ok=True)
        # A running game may have the old file open.
        partial = out / f"{target}.part"
        partial.write_bytes(data)
        partial.replace(out / target)
    manifest.write_text("".join(f"{target}\n" for target in files), "utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--manifest", type=Path, required=True, help="lists what was made, to remove it later")
    parser.add_argument("--drafts", nargs="*", metavar="ID", help="only these calls, or all, and no voices")
    arguments = parser.parse_args()
    try:
        files = products(arguments.content) if arguments.drafts is None else drafts(arguments.content, arguments.drafts)
    except ScriptError as error:
        sys.exit(str(error))
    write(files, arguments.out, arguments.manifest)


if __name__ == "__main__":
    main()
