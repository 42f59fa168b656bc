"""The checks of tools/: how check_content.py reads C++ and QML, on snippets of the shapes that the game's code has,
and what build_content.py finds wrong with a translation."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import build_content  # noqa: E402
import check_content  # noqa: E402


def read(name, text):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "src" / name
        path.parent.mkdir()
        path.write_text(text, "utf-8")
        return check_content.Source(path, Path(folder))


class TextKeys(unittest.TestCase):
    def test_keys_and_forms_of_lookups(self):
        cases = [
            ('text: Tr.text("menu.quit")', {"menu.quit"}, set()),
            ('Tr.text(busy ? "a.on" : "a.off")', {"a.on", "a.off"}, set()),
            ('Tr.text(root.key + "_name")', set(), {"_name$"}),
            ('Tr.text("menu.way." + index + ".desc")', set(), {r"^menu\.way\..+\.desc$"}),
            ('WendraxManager::Get(fmt::format("tip_{}.title", id), 3)', set(), {r"^tip_.+\.title$"}),
            ('localized(story ? "c.short" : "c.rep." + id)', {"c.short"}, {r"^c\.rep\."}),
            ('constexpr const char* kFire = "panel.fire";\nWendraxManager::Get(kFire)', {"panel.fire"}, set()),
            ('PopUpManager::replaceValues("popup.re_map", name)', {"popup.re_map"}, set()),
            ('unit().tellOnRadio("go")', {"teamsvoices.go"}, set()),
            ('unit->tellOnRadio("rvoice_" + id)', set(), {r"^teamsvoices\.rvoice_"}),
            ('// Tr.text("commented.out")\nlabel.count("not.a.lookup")', set(), set()),
            ('QString localized(std::string_view key) { return toQt(WendraxManager::Get(key)); }', set(), set()),
        ]
        for code, keys, forms in cases:
            with self.subTest(code=code):
                exact, patterns = check_content.looked_up_keys([read("view.cpp", code)])
                self.assertEqual((set(exact), set(patterns)), (keys, forms))

    def test_a_wrapper_counts_only_in_its_own_file(self):
        code = 'money("statistics.duty.bills", 5)'
        self.assertIn("statistics.duty.bills", check_content.looked_up_keys([read("summary_sheet.cpp", code)])[0])
        self.assertFalse(check_content.looked_up_keys([read("wallet.cpp", code)])[0])

    def test_the_place_of_a_key_is_its_line(self):
        exact, _ = check_content.looked_up_keys([read("view.qml", '/* one\n two */\n\nTr.text("x.y")')])
        self.assertEqual(exact["x.y"], "src/view.qml:4")


class ResourcePaths(unittest.TestCase):
    def test_whole_paths_and_beginnings(self):
        source = read("card.qml", 'path: "Ui/close"\nicon: "Menu/way" + index\nfolder: "Icons/Teams/"\nname: "Ui"')
        exact, beginnings = check_content.resource_paths([source])
        self.assertEqual((set(exact), set(beginnings)), ({"Ui/close"}, {"Menu/way", "Icons/Teams/"}))


class Translations(unittest.TestCase):
    def test_faults_of_a_translation(self):
        english = {"a": "Sent: {1}", "b": "Really?", "c": "<b>Maps:</b>", "d": "{no} {street}"}
        fine = {"a": "Envoyé : {1}", "b": "Vraiment ?", "c": "<b>Cartes :</b>", "d": "{street} {no}"}
        cases = [
            ({}, []),
            ({"a": None}, ['"a" is missing']),
            ({"b": " "}, ['"b" is empty']),
            ({"a": "Envoyé : {2}"}, ['the placeholders of "a" differ from the English ones']),
            ({"d": "{no}, {rue}"}, ['the placeholders of "d" differ from the English ones']),
            ({"b": "Vraiment ？"}, ['"b" has another number of']),
            ({"c": "<b>Cartes :</b><b>"}, ['"c" has another number of']),
            ({"e": "Extra"}, ['"e" is not an English key']),
        ]
        for change, expected in cases:
            with self.subTest(change=change):
                texts = {key: text for key, text in (fine | change).items() if text is not None}
                found = list(build_content.faults(texts, english))
                self.assertEqual(len(found), len(expected), found)
                for fault, start in zip(found, expected):
                    self.assertTrue(fault.startswith(start), fault)


if __name__ == "__main__":
    unittest.main()
