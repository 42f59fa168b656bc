"""Reads a call script (content/calls/README.md) and writes the XML that the game loads."""

import json
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path

from .ambience import LOOPS
from .speech import OPERATOR, Voice, phrases_of

PACKS = ("ostmere", "trennhal")
ELEMENT_KINDS = ("suspect", "injured", "dead", "witness", "passerby", "fire", "tech", "deco", "timer")
PLACE_GROUPS = ("police hospital fire_station park building school bank shop restaurant bar fuel hotel pharmacy "
                "station industrial church parking").split()
ID = r"[a-z0-9]+"


class ScriptError(Exception):
    pass


@dataclass
class Line:
    id: str
    is_operator: bool
    text: str
    answers: list
    attributes: dict
    phrases: list
    ambience: str = ""


@dataclass
class Call:
    id: str
    header: dict = field(default_factory=dict)
    cast: dict = field(default_factory=lambda: {"op": OPERATOR})
    groups: dict = field(default_factory=dict)
    lines: list = field(default_factory=list)
    elements: list = field(default_factory=list)
    entries: dict = field(default_factory=dict)

    @property
    def pack(self):
        return self.header.get("pack", "")

    @property
    def ambience(self):
        return self.header.get("ambience", "room")


def _match(pattern, text, form):
    match = re.fullmatch(pattern, text)
    if not match:
        raise ValueError(f"expected {form}")
    return match.groups()


def _choice(value, choices, what):
    if value not in choices:
        raise ValueError(f"unknown {what} '{value}'; there are: {', '.join(choices)}")
    return value


def _amount(key, value):
    sign, number = _match(r"([=+-])(-?\d+)", value, "=N, +N or -N with a whole number")
    return {"=": f"{key}={number}", "+": f"{key}+={number}", "-": f"{key}+=-{number}"}[sign]


def _each(form):
    return lambda value: [form.format(name) for name in _match(r"(.+)", value, "one or more ids")[0].split()]


# Fields that stand for actions.
SHORTHANDS = {
    "do": lambda value: [action.strip() for action in value.split(";") if action.strip()],
    "locate": lambda _: ["actionSetLocation"],
    "hangup": lambda _: ["actionHangup"],
    "show": _each("{}.isActive=true"),
    "hide": _each("{}.isActive=false"),
    "on": _each("{}->active=true"),
    "off": _each("{}->active=false"),
    "worth": lambda value: [_amount("opinionEffect", value)],
    "ignore": lambda value: [_amount("onIgnore", value)],
}


def _read_fields(fields, own_names):
    """Gives the XML attributes for the actions and the report entry, and the remaining fields by name."""
    actions, own = [], {}
    for text in fields:
        name, _, value = text.partition(" ")
        if name in SHORTHANDS:
            actions += SHORTHANDS[name](value.strip())
        elif _choice(name, (*own_names, "aar", *SHORTHANDS), "field") in own:
            raise ValueError(f"'{name}' is given twice")
        else:
            own[name] = value.strip()
    # Locating a search call moves its elements, and hanging up ends the call: both come after the rest.
    actions.sort(key=lambda action: {"actionSetLocation": 1, "actionHangup": 2}.get(action, 0))
    return {"actionOnEnd": "; ".join(actions), "addToAAR": own.pop("aar", "")}, own


def _read_header(call, text):
    key, value = _match(r"([a-z0-9 ]+):\s*(.+)", text, "'key: value'")
    if key.startswith("voice "):
        call.cast[key.split()[1]] = Voice.parse(value, "phone")
        return
    _choice(key, ("title", "about", "pack", "ambience", "worth", "ignore", "speed", "place", "voice NAME"), "key")
    if key == "pack":
        _choice(value, PACKS, "pack")
    if key == "ambience":
        _choice(value, LOOPS, "ambience")
    if key in ("worth", "ignore", "speed"):
        _match(r"-?\d+", value, "a whole number")
    if key == "place":
        for item in value.split(";"):
            (group,) = _match(r"poi=(\w+)|setInCentre|searchArea=[2-5]|searchWork=\d+", item.strip(),
                              "poi=GROUP, setInCentre, searchArea=2..5 or searchWork=N")
            _choice(group or PLACE_GROUPS[0], PLACE_GROUPS, "group of places")
    call.header[key] = value


def _read_element(call, text):
    head, *fields = text.split(" | ")
    kind, name, label, properties = _match(
        rf'(\w+)\s+({ID})(?:\s+"([^"]*)")?(?:\s+(.*))?', head.strip(), 'KIND id "Text" properties')
    if any(attributes["id"] == name for _, attributes in call.elements):
        raise ValueError(f"the element '{name}' is defined twice")
    attributes, own = _read_fields(fields, ("after",))
    call.elements.append((_choice(kind, ELEMENT_KINDS, "kind of element"), {
        "id": name, "texten": label, "elementProperties": properties, "blockedBy": own.get("after"), **attributes}))


def _read_entry(call, text):
    name, entry = _match(rf"({ID}):\s*(.+)", text, "'id: text'")
    if name in call.entries:
        raise ValueError(f"the entry '{name}' is defined twice")
    call.entries[name] = entry


def _expand(call, names):
    answers = []
    for name in names.split():
        answers += call.groups[_choice(name, call.groups, "group")] if name.startswith("@") else [name]
    return answers


def _read_line(call, text):
    if text.startswith("@"):
        name, members = _match(rf"(@{ID})\s*=\s*(.+)", text, "'@name = id id ...'")
        call.groups[name] = _expand(call, members)
        return
    head, *fields = text.split(" | ")
    name, speaker, words, answers = _match(
        rf"({ID})\s+({ID}):\s*(.+?)(?:\s+->\s+(.+))?", head.strip(), "'id speaker: text -> next lines'")
    if name in ("0", "back"):
        raise ValueError(f"'{name}' cannot be the id of a line")
    if any(line.id == name for line in call.lines):
        raise ValueError(f"the line '{name}' is defined twice")
    attributes, own = _read_fields(fields, ("chance", "ambience", "say"))
    spoken = own.get("say", re.sub(r"\{.*\}", "", words))
    if "[[" in spoken:
        raise ValueError("a line with [[...]] needs '| say ...' with wording that works without it")
    if "<" in words:
        raise ValueError("<...> belongs in '| say ...'")
    line = Line(name, speaker == "op", words, _expand(call, answers or ""), attributes,
                phrases_of(spoken, call.cast[_choice(speaker, call.cast, "speaker")], call.cast))
    properties = [f"option={answer}" for answer in line.answers[3:]]
    if "chance" in own:
        properties.append(f"chance={float(own['chance']):g}")
    if "ambience" in own:
        line.ambience = _choice(own["ambience"], LOOPS, "ambience")
        properties.append(f"bgsound={line.ambience}")
    attributes["elementProperties"] = "; ".join(properties)
    call.lines.append(line)


SECTIONS = {"scene": _read_element, "report": _read_entry, "dialog": _read_line}


def statements(path):
    """Gives (line number, text) with comments dropped and indented lines joined to the one before."""
    found = []
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        if text[0].isspace() and found:
            found[-1][1] += " " + text.strip()
        else:
            found.append([number, text.strip()])
    return found


def read_call(folder: Path):
    path = folder / f"{folder.name}.call"
    if not re.fullmatch(r"[a-z0-9_]+", folder.name) or not path.is_file():
        raise ScriptError(f"{path}: a call is a folder with a lower-case id that holds <id>.call")
    call, read, faults = Call(folder.name), _read_header, []
    for number, text in statements(path):
        try:
            if text.startswith("=="):
                read = SECTIONS[_choice(text.strip("= "), SECTIONS, "section")]
            else:
                read(call, text)
        except ValueError as fault:
            faults.append(f"{path}:{number}: {fault}")
    faults += [f"{path}: '{key}:' is missing" for key in ("title", "about", "worth") if key not in call.header]
    if faults:
        raise ScriptError("\n".join(faults))
    return call


def call_folders(content: Path):
    return sorted(path for path in (content / "calls").iterdir() if path.is_dir())


def call_texts(content: Path, language):
    """The texts of all calls that a language file holds. English lines come from the calls themselves."""
    texts = {}
    for folder in call_folders(content):
        own, translation = {}, folder / f"{language}.json"
        if language == "en-US":
            header = read_call(folder).header
            own = {"title": header["title"], "desc": header["about"]}
        elif translation.exists():
            own = json.loads(translation.read_text("utf-8"))
        texts |= {f"call.{folder.name}.{key}": text for key, text in own.items()}
    return texts


def _add(parent, tag, attributes):
    return ET.SubElement(parent, tag, {key: value for key, value in attributes.items() if value})


def to_xml(call):
    header = call.header
    actions = [f"{action}={header[key]}"
               for key, action in (("worth", "opinionEffect"), ("ignore", "onIgnore"), ("speed", "speed"))
               if key in header]

    root = ET.Element("data")
    conversation = _add(ET.SubElement(root, "conversations"), "conversation",
                        {"id": call.id, "texten": header["title"], "elementProperties": "; ".join(actions)})
    dialog = _add(conversation, "dialog", {})
    for line in call.lines:
        _add(dialog, "line", {"id": line.id, "operator": "operator" if line.is_operator else "", "texten": line.text,
                              **dict(zip(("default", "option2", "option3"), line.answers)), **line.attributes})
    scene = _add(conversation, "scene", {"elementProperties": header.get("place")})
    for kind, attributes in call.elements:
        _add(scene, kind, attributes)
    entries = _add(conversation, "aar", {})
    for name, text in call.entries.items():
        _add(entries, "entry", {"id": name, "texten": text})
    ET.indent(root)
    return ET.tostring(root, encoding="utf-8") + b"\n"
