"""Writes the five catalogue JSON files."""

import json
import os

from . import catalogue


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
