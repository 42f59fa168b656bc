"""Checks that the code and the built data agree.

Every text key that C++, QML or the tables call for has an English text, every picture and sound that they ask for
was built, no two vehicles, equipment items, buildings or achievements look alike, and the credits name each source
that the build takes type, pictograms, voices, sound or map data from, with its licence, in every language.
"""

import argparse
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

from build_content import REFERENCE_LANGUAGE, read_language, read_texts

# Functions that look a text up by the key in the arguments at these positions. The file, where given, is the only
# one in which the name means that function; elsewhere a method of that name counts too. A third item is put before
# the argument to make the key.
TEXT_LOOKUPS = {
    "WendraxManager::Get": ([0], None),
    "localized": ([0], None),
    "Tr.text": ([0], None),
    "addReportLine": ([0], None),
    "replaceValues": ([0], None),
    "displayErrorPopup": ([0], None),
    "tellOnRadio": ([0], None, "teamsvoices."),
    "showRadioText": ([0], None, "teamsvoices."),
    "displayPackError": ([0], "asset_dlc_manager.cpp"),
    "tell": ([0], "map_downloader"),
    "showLoader": ([0], None),
    "sizeNote": ([1, 2], "report_details_panel.cpp"),
    "dropCounts": ([2], "report_details_panel.cpp"),
    "count": ([0], "summary_sheet.cpp"),
    "expense": ([0], "summary_sheet.cpp"),
    "money": ([0], "summary_sheet.cpp"),
    "percentLine": ([0], "summary_sheet.cpp"),
    "figure": ([0], "tag_look.cpp"),
    "percent": ([0], "tag_look.cpp"),
    "line": ([0], "management_gui.cpp"),
}

# Keys whose texts come from elsewhere than the language files: a call may bring translations of its own lines.
OWN_TEXTS = (r"^call\..+\..+\..+$",)

# A string in the code that begins with one of these folders and a "/" is a resource path.
RESOURCE_FOLDERS = ("Achievements", "Audio", "Credits", "Duty", "Faces", "Icons", "Launcher", "Map", "Menu",
                    "Photos", "Ui", "calls", "tutorial")

DECLARATION = re.compile(r"\s*(?:const\s+)?[\w:<>]+(?:\s*[*&]\s*|\s+)\w+\s*")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'')


class Source:
    """A C++ or QML file with its comments blanked out, so that offsets still give line numbers."""

    def __init__(self, path, root):
        self.path, self.name = path.relative_to(root), path.name
        self.text = blank_comments(path.read_text("utf-8"))

    def where(self, offset):
        return f"{self.path}:{self.text.count(chr(10), 0, offset) + 1}"


def blank_comments(text):
    out, at = [], 0
    pattern = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)
    for match in pattern.finditer(text):
        out.append(text[at:match.start()])
        piece = match.group()
        out.append(re.sub(r"[^\n]", " ", piece) if piece.startswith("/") else piece)
        at = match.end()
    return "".join(out) + text[at:]


def arguments(text, start):
    """The arguments of the call whose opening bracket is at `start`, split at the commas between them."""
    depth, pieces, begin, at = 0, [], start + 1, start
    while at < len(text):
        char = text[at]
        if char in "\"'":
            at = STRING.match(text, at).end() if STRING.match(text, at) else at + 1
            continue
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth == 0:
                pieces.append(text[begin:at])
                return pieces
        elif char == "," and depth == 1:
            pieces.append(text[begin:at])
            begin = at + 1
        at += 1
    return pieces


def top_level(expression, mark):
    """The offsets of the one-character `mark` outside brackets and strings; "::" is no ":"."""
    depth, found, masked = 0, [], STRING.sub(lambda m: "_" * len(m.group()), expression)
    for at, char in enumerate(masked):
        depth += char in "([{"
        depth -= char in ")]}"
        if depth == 0 and char == mark and not (mark == ":" and "::" in masked[max(at - 1, 0):at + 2]):
            found.append(at)
    return found


def literal(match):
    return match.group(1) if match.group(1) is not None else match.group(2)


def keys_of(expression, constants):
    """Exact keys, and patterns for keys put together at run time, that an argument can be."""
    expression = expression.strip()
    questions = top_level(expression, "?")
    if questions:
        colons = [at for at in top_level(expression, ":") if at > questions[0]]
        if colons:
            exact, patterns = keys_of(expression[questions[0] + 1:colons[0]], constants)
            more_exact, more_patterns = keys_of(expression[colons[0] + 1:], constants)
            return exact | more_exact, patterns | more_patterns
    if re.fullmatch(r"fmt::format\(.*\)", expression, re.S):
        text = STRING.fullmatch(arguments(expression, expression.index("("))[0].strip())
        return set(), {"^" + ".+".join(map(re.escape, literal(text).split("{}"))) + "$"} if text else set()
    parts = [part.strip() for part in split_at(expression, top_level(expression, "+"))]
    if len(parts) > 1:
        texts = [literal(STRING.fullmatch(part)) if STRING.fullmatch(part) else None for part in parts]
        if not any(texts):
            return set(), set()
        regex = ".+".join(re.escape(text) for text in texts if text)
        return set(), {("^" if texts[0] else "") + regex + ("$" if texts[-1] else "")}
    if STRING.fullmatch(expression):
        return {literal(STRING.fullmatch(expression))}, set()
    name = re.fullmatch(r"\*?(\w+)", expression)
    if name and name.group(1) in constants:
        return keys_of(constants[name.group(1)], {})
    return set(), set()


def split_at(text, offsets):
    starts = [0, *[at + 1 for at in offsets]]
    ends = [*offsets, len(text)]
    return [text[start:end] for start, end in zip(starts, ends)]


def constants_of(source):
    """Names given a string in the file, such as `constexpr const char* kFireKey = "...";`."""
    found = {}
    for match in re.finditer(r"\b(\w+)\s*=\s*([^;=]*\"[^;]*);", source.text):
        found.setdefault(match.group(1), match.group(2))
    return found


def code_sources(root):
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".hpp", ".qml"):
            yield Source(path, root)


def looked_up_keys(sources):
    """The keys that the code names, and the patterns of those it puts together, each with a place."""
    exact, patterns = {}, {}
    for source in sources:
        constants = constants_of(source)
        for name, (positions, only_in, *prefix) in TEXT_LOOKUPS.items():
            if only_in and only_in not in source.name:
                continue
            before = r"(?<![\w.>])" if only_in else r"(?<!\w)"
            for call in re.finditer(before + re.escape(name) + r"\s*\(", source.text):
                given = arguments(source.text, call.end() - 1)
                if given and DECLARATION.fullmatch(given[0]):
                    continue  # the function itself, whose first parameter is declared here
                for position in positions:
                    if position < len(given):
                        keys, forms = keys_of(given[position], constants)
                        for key in keys:
                            exact.setdefault("".join(prefix) + key, source.where(call.start()))
                        for form in forms:
                            form = "^" + re.escape("".join(prefix)) + form[1:] if form.startswith("^") else form
                            patterns.setdefault(form, source.where(call.start()))
    return exact, patterns


def found(pattern, path, root):
    """The first group of the pattern in the file. The table that it finds is one that the check must know."""
    match = re.search(pattern, (root / path).read_text("utf-8"), re.S)
    if not match:
        raise SystemExit(f"error: {path} no longer holds what {Path(__file__).name} reads from it: {pattern}")
    return match.group(1)


def cpp_table(name, path, root):
    """The strings of each row of a C++ table such as `constexpr auto kEquipment = ...({ {"e_tonfa", "police", ...`."""
    body = found(r"\b" + name + r"\b[^;]*?\(\{(.*?)\}\);", path, root)
    return [re.findall(r'"([^"]*)"', row) for row in re.findall(r"\{([^{}]*)\}", body)]


class Game:
    """What the game's data and code tables say there is."""

    def __init__(self, root):
        tables = root / "content" / "tables"
        vehicles = list(ElementTree.parse(tables / "vehicleTypes2.xml").iter("vehicleType"))
        self.vehicles = {row.get("id"): row.get("icon") for row in vehicles}
        self.services = {row.get("type") for row in vehicles}
        equipment = cpp_table("kEquipment", "src/core/model/game_content.cpp", root)
        self.equipment, self.equipment_services = [row[0] for row in equipment], {row[1] for row in equipment}
        self.buildings = [row[0] for row in cpp_table("kBuildings", "src/core/model/game_content.cpp", root)]
        achievements = cpp_table("kAchievements", "src/campaign/achievement_manager.cpp", root)
        self.achievements = [row[0] for row in achievements]
        self.incidents = [row.get("id") for row in ElementTree.parse(tables / "reportTypes7.xml").iter("reportType")]
        self.tips = int(found(r"\bnumberOfTips\s*=\s*(\d+)", "src/core/services/tip_manager.hpp", root))
        self.cities = [row.get("id") for row in ElementTree.parse(tables / "campaignCities.xml").iter("city")]
        self.chapters = len(list(ElementTree.parse(tables / "campaignChapters.xml").iter("chapter")))
        self.calls = {call.get("id"): f"content/tables/{table}"
                      for table in ("campaignCities.xml", "campaignChapters.xml")
                      for call in ElementTree.parse(tables / table).iter("call")}
        self.ways = re.findall(r'"(\w+)"', found(r"kWays\{(.*?)\}", "src/campaign/summary_sheet.cpp", root))
        events = found(r"enum class TeamMemberEventType \{(.*?)\}", "src/core/model/statistics.hpp", root)
        self.member_events = re.findall(r"\w+", events)
        self.unit_states = sorted({state for path in sorted((root / "src/field/units/behaviour").glob("*.hpp"))
                                   for state in re.findall(r'getName\(\) const override \{ return "(\w+)"; \}',
                                                           path.read_text("utf-8"))})
        icons = found(r"kNames\{(.*?)\}", "src/incidents/events/scenario_event.cpp", root)
        self.incident_icons = re.findall(r'"(\w+)"', icons)
        # A call's element shows a picture below Icons/OnSitePictures/ that its `icon=NAME` names.
        self.call_pictures = {}
        for call in sorted((root / "content" / "calls").glob("*/*.call")):
            for at, line in enumerate(call.read_text("utf-8").splitlines(), 1):
                for name in re.findall(r"\bicon=([\w/.-]+)", line):
                    where = f"{call.relative_to(root)}:{at}"
                    self.call_pictures.setdefault(f"Icons/OnSitePictures/{name}", where)
        if not all((self.vehicles, self.equipment, self.buildings, self.achievements, self.incidents, self.cities,
                    self.chapters, self.ways, self.member_events, self.unit_states, self.incident_icons)):
            raise SystemExit("error: one of the tables that texts and pictures are made from reads empty")

    def text_keys(self):
        """Each key with the table that calls for it."""
        families = (
            (self.vehicles, ("management.vehicle.name.{}", "management.vehicle.description.{}"),
             "content/tables/vehicleTypes2.xml"),
            (self.services, ("vehicleType.{}",), "content/tables/vehicleTypes2.xml"),
            (self.equipment, ("management.equipment.name.{}", "management.equipment.description.{}"),
             "src/core/model/game_content.cpp"),
            (self.equipment_services, ("equipmentType.{}",), "src/core/model/game_content.cpp"),
            (self.buildings, ("management.infrastructure.name.{}", "Management.InfraLabel.InfraType.{}"),
             "src/core/model/game_content.cpp"),
            (self.achievements, ("{}_name", "{}_desc"), "src/campaign/achievement_manager.cpp"),
            (self.incidents, ("{}.name", "{}.desc"), "content/tables/reportTypes7.xml"),
            (range(1, self.tips + 1), ("tipoftD.totd_{}.title", "tipoftD.totd_{}.desc"),
             "src/core/services/tip_manager.hpp"),
            (self.cities, ("career.citydesc.{}", "career.citydesc.reputation.{}"), "content/tables/campaignCities.xml"),
            (range(1, self.chapters + 1), ("chapterDesc_{}",), "content/tables/campaignChapters.xml"),
            (self.ways, ("wayresolved.{}",), "src/campaign/summary_sheet.cpp"),
            (self.member_events, ("teamMemberEventType.{}",), "src/core/model/statistics.hpp"),
            (self.unit_states, ("unitstatus.{}",), "src/field/units/behaviour"),
        )
        for names, patterns, origin in families:
            for name in names:
                for pattern in patterns:
                    yield pattern.format(name), origin
        for call, table in self.calls.items():
            for key in (f"call.{call}.title", f"call.{call}.desc"):
                yield key, table

    def pictures(self):
        """The pictures that the tables and code tables ask for, other than the looks, each with its origin."""
        yield from self.call_pictures.items()
        for state in self.unit_states:
            yield f"Icons/Status/{state}StatusIcon", "src/field/units/behaviour"
        for icon in self.incident_icons:
            yield f"Icons/Reports/{icon}", "src/incidents/events/scenario_event.cpp"
        for service in self.services:
            yield f"Ui/Service/{service}", "content/tables/vehicleTypes2.xml"

    def looks(self):
        """The picture of each vehicle, equipment item, building and achievement, by what it belongs to."""
        return {
            "vehicle": {vehicle: f"Icons/Teams/{icon}" for vehicle, icon in self.vehicles.items()},
            "equipment item": {item: f"Icons/Equipment/{item}" for item in self.equipment},
            "building": {building: f"Icons/Objects/{building}" for building in self.buildings},
            "achievement": {achievement: f"Achievements/{achievement}" for achievement in self.achievements},
        }


def text_faults(root, sources, game):
    languages = root / "content" / "languages"
    english = read_language(languages / REFERENCE_LANGUAGE) | read_texts([languages / "names.json"])
    calls = sorted(path.name for path in (root / "content" / "calls").iterdir() if path.is_dir())
    english |= {f"call.{call}.{part}": "" for call in calls for part in ("title", "desc")}

    exact, patterns = looked_up_keys(sources)
    exact |= dict(game.text_keys())
    for key, where in sorted(exact.items()):
        if key not in english:
            yield f'{where}: the text "{key}" has no English text'
    for pattern, where in sorted(patterns.items()):
        if pattern not in OWN_TEXTS and not any(re.search(pattern, key) for key in english):
            yield f"{where}: no English text has a key of the form {pattern}"


def resource_paths(sources):
    """Literal resource paths, and the beginnings of those put together at run time, each with a place."""
    folders = "|".join(RESOURCE_FOLDERS)
    exact, beginnings = {}, {}
    for source in sources:
        for match in STRING.finditer(source.text):
            text = literal(match)
            if not text or not re.fullmatch(rf"(?:{folders})/[\w/.-]*", text):
                continue
            joined = re.match(r"\s*\+", source.text[match.end():])
            (beginnings if joined or text.endswith("/") else exact).setdefault(text, source.where(match.start()))
    return exact, beginnings


def built_resources(data):
    folder = data / "Resources"
    return {path.relative_to(folder).with_suffix("").as_posix(): path
            for path in folder.rglob("*") if path.is_file()}


def resource_faults(sources, game, built):
    exact, beginnings = resource_paths(sources)
    for kind, looks in game.looks().items():
        exact |= {path: f"the {kind} {owner}" for owner, path in looks.items()}
    exact |= dict(game.pictures())
    for path, where in sorted(exact.items()):
        if path not in built and not any(resource.startswith(path + "/") for resource in built):
            yield f'{where}: "{path}" is not among the built resources'
    for path, where in sorted(beginnings.items()):
        if not any(resource.startswith(path) for resource in built):
            yield f'{where}: no built resource begins with "{path}"'


def drawing(file):
    """What a picture draws: the outlines of a vector drawing, whatever its colours and sizes, or else its bytes."""
    data = file.read_bytes()
    outlines = re.findall(rb'\sd="([^"]*)"', data) if file.suffix == ".svg" else []
    return b"\n".join(outlines) or data


def look_faults(game, built):
    for kind, looks in game.looks().items():
        seen = {}
        for owner, path in sorted(looks.items()):
            if path not in built:
                continue
            picture = drawing(built[path])
            if picture in seen:
                yield f"the {kind}s {seen[picture]} and {owner} look alike ({path})"
            seen.setdefault(picture, owner)


# A source that the build or the game takes something from, the file that shows it does, and what the credits must
# say of it in every language: its name and its licence.
CREDITED = (
    ("cmake/Content.cmake", "@mdi/svg", ("Material Design Icons", "Apache License 2.0")),
    ("tools/packages.txt", "fonts-inter", ("Inter", "SIL Open Font License 1.1")),
    ("tools/packages.txt", "fonts-wqy-microhei", ("WenQuanYi Micro Hei", "Apache License 2.0")),
    ("tools/speak", "flite", ("CMU Flite", "BSD")),
    ("tools/build_sound.py", "MuseScore_General", ("MuseScore General", "MIT License")),
    ("tools/build_sound.py", "fluidsynth", ("FluidSynth", "LGPL 2.1")),
    ("tools/packages.txt", "libosmium2-dev", ("OpenStreetMap", "Open Database License")),
)
# What the build draws on, each in one place: a new one needs its line in CREDITED.
SOURCE_MARKS = (
    ("tools/packages.txt", r"\bfonts-[\w-]+"),
    ("tools/build_sound.py", r"/usr/share/sounds/\S+?\.sf\d"),
    ("tools/speak", r"^exec (\S+)"),
)


def credit_faults(root):
    credited = [(path, mark) for path, mark, _ in CREDITED]
    for path, pattern in SOURCE_MARKS:
        for found in re.findall(pattern, (root / path).read_text("utf-8"), re.M):
            if not any(path == known and mark in found for known, mark in credited):
                yield f"{path}: the build uses {found}, which CREDITED in {Path(__file__).name} does not list"
    languages = sorted(path for path in (root / "content" / "languages").iterdir() if path.is_dir())
    for path, mark, owed in CREDITED:
        if mark not in (root / path).read_text("utf-8"):
            yield f"{path}: no longer names {mark}, so CREDITED in {Path(__file__).name} needs no line for it"
            continue
        for language in languages:
            credits = json.loads((language / "campaign.json").read_text("utf-8")).get("menu.credits", "")
            for word in owed:
                if word not in credits:
                    yield f'{language}/campaign.json: the credits do not say "{word}"'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source", type=Path, required=True, help="the project's folder")
    parser.add_argument("--data", type=Path, required=True, help="the built data folder")
    options = parser.parse_args()
    sources = list(code_sources(options.source))
    game, built = Game(options.source), built_resources(options.data)
    faults = [*text_faults(options.source, sources, game), *resource_faults(sources, game, built),
              *look_faults(game, built), *credit_faults(options.source)]
    if faults:
        sys.exit("error: " + "\nerror: ".join(faults))


if __name__ == "__main__":
    main()
