"""Turns the texts, tables, art and pictogram lists of content/ into the files that the game loads."""

import argparse
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

import portraits
from calls.script import ScriptError, call_texts

REFERENCE_LANGUAGE = "en-US"


class ContentError(Exception):
    """A mistake in content/, told in one line that names the file."""


def files_below(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def copied_resources(content):
    for folder in (content / "art", content / "tables"):
        for source in files_below(folder):
            yield source, Path("Resources") / source.relative_to(folder), source.read_bytes()


def pictograms(content, library):
    """Each line of a list is `Resource/Path pictogram-name`. They are made white, for tinting."""
    for table in files_below(content / "pictograms"):
        for number, line in enumerate(table.read_text("utf-8").splitlines(), 1):
            fields = line.split("#")[0].strip().rsplit(maxsplit=1)
            if not fields:
                continue
            source = library / f"{fields[-1]}.svg"
            if len(fields) != 2 or not source.is_file():
                raise ContentError(f"{table}:{number}: expected a resource path and a known pictogram: {line}")
            picture = source.read_bytes().replace(b"<path ", b'<path fill="#fff" ')
            yield table, Path("Resources") / f"{fields[0]}.svg", picture


def people(content):
    for path, picture in portraits.layers():
        yield portraits.__file__, Path("Resources") / f"{path}.svg", picture
    for table in sorted((content / "tables").glob("*People*.xml")):
        for person in ElementTree.parse(table).iter("RandomPerson"):
            name = person.get("photoName")
            yield table, Path("Resources/Photos") / f"{name}.svg", portraits.photo(name, person.get("sex"))


def read_texts(sources):
    """Merges files of texts. A key is defined once."""
    texts, origins = {}, {}
    for source in sources:
        try:
            pairs = json.loads(source.read_text("utf-8"), object_pairs_hook=list)
        except json.JSONDecodeError as error:
            raise ContentError(f"{source}: {error}") from error
        for key, text in pairs:
            if key in texts:
                raise ContentError(f'{source}: "{key}" is already defined in {origins[key].name}')
            texts[key], origins[key] = text, source
    return texts


def read_language(folder):
    return read_texts(sorted(folder.glob("*.json")))


def placeholders(text):
    return sorted(re.findall(r"\{\w+\}", text))


# The game cuts some texts at these, so a translation keeps as many of each as the English text.
PARSED_MARKS = (":", "?", "<b>", "</b>")
SHOWN_FAULTS = 12


def faults(texts, reference):
    """What keeps a language's texts from standing in for the English ones, a line for each key."""
    for key in sorted(reference.keys() | texts.keys()):
        text = texts.get(key)
        if key not in reference:
            yield f'"{key}" is not an English key'
        elif text is None:
            yield f'"{key}" is missing'
        elif not text.strip():
            yield f'"{key}" is empty'
        elif placeholders(text) != placeholders(reference[key]):
            yield f'the placeholders of "{key}" differ from the English ones'
        elif any(text.count(mark) != reference[key].count(mark) for mark in PARSED_MARKS):
            yield f'"{key}" has another number of {", ".join(map(repr, PARSED_MARKS))} than the English text'


def languages(content):
    """Every language has every English text, except the languages' own names, which all share."""
    shared = read_texts([content / "languages" / "names.json"])
    reference = read_language(content / "languages" / REFERENCE_LANGUAGE) | call_texts(content, REFERENCE_LANGUAGE)
    for folder in sorted(path for path in (content / "languages").iterdir() if path.is_dir()):
        texts = read_language(folder) | call_texts(content, folder.name)
        if found := list(faults(texts, reference)):
            more = f"\n  and {len(found) - SHOWN_FAULTS} more" if len(found) > SHOWN_FAULTS else ""
            raise ContentError(f"{folder}:\n  " + "\n  ".join(found[:SHOWN_FAULTS]) + more)
        merged = json.dumps(shared | texts, ensure_ascii=False, indent=0, sort_keys=True)
        yield folder, Path("Languages") / f"{folder.name}.txt", merged.encode()


def build(arguments):
    products = {}
    for source, target, data in (
        *copied_resources(arguments.content),
        *pictograms(arguments.content, arguments.pictograms),
        *people(arguments.content),
        *languages(arguments.content),
    ):
        if target in products:
            raise ContentError(f"{source}: {target} is defined twice")
        products[target] = data

    earlier = arguments.manifest.read_text("utf-8").splitlines() if arguments.manifest.exists() else []
    for stale in set(map(Path, earlier)) - products.keys():
        (arguments.out / stale).unlink(missing_ok=True)
    for target, data in products.items():
        (arguments.out / target).parent.mkdir(parents=True, exist_ok=True)
        (arguments.out / target).write_bytes(data)
    arguments.manifest.write_text("".join(f"{target}\n" for target in products), "utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--pictograms", type=Path, required=True, help="the folder of the library's SVG files")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--manifest", type=Path, required=True, help="lists what was made, to remove it later")
    try:
        build(parser.parse_args())
    except (ContentError, ScriptError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
