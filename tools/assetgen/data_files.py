"""Writes the five catalogue JSON files and the per-language string tables."""

import json
import os

from . import catalogue, strings


def write_catalogue(data_dir: str) -> list:
    os.makedirs(data_dir, exist_ok=True)
    written = []
    for kind in catalogue.KINDS:
        path = os.path.join(data_dir, catalogue.JSON_FILES[kind])
        text = json.dumps(catalogue.catalogue_json(kind), ensure_ascii=False, indent=2) + "\n"
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        written.append(path)
    return written


def _write(path: str, text: str) -> str:
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def write_strings(data_dir: str) -> list:
    """The per-language string tables, the English food names and the English glossary."""
    strings.check()
    os.makedirs(data_dir, exist_ok=True)
    written = []
    for lang in strings.LANGUAGES:
        table = dict(sorted(strings.STRINGS[lang].items()))
        written.append(_write(os.path.join(data_dir, strings.strings_file(lang)),
                              json.dumps(table, ensure_ascii=False, indent=2) + "\n"))
    written.append(_write(os.path.join(data_dir, strings.CATALOGUE_EN),
                          json.dumps(strings.catalogue_en_json(), ensure_ascii=False, indent=2) + "\n"))
    written.append(_write(os.path.join(data_dir, strings.GLOSSARY_EN), strings.glossary_en()))
    return written


def write_text_pictures(data_dir: str, files) -> str:
    """The pictures and sheets that hold text, which every translation has its own copy of: the
    game looks for these in the chosen language's folder first and reports one that is missing."""
    table = {"languages": strings.TRANSLATIONS, "files": sorted(files)}
    return _write(os.path.join(data_dir, strings.TEXT_PICTURES), json.dumps(table, indent=1) + "\n")
