#!/usr/bin/env python3
"""check-copyright.py COPYRIGHT [--source DIR] [PATH=LICENSE ...]

Checks a Debian copyright file in the machine-readable format 1.0: a header
paragraph with the format's address and the upstream name, Files paragraphs
with Files, Copyright and License, a stand-alone License paragraph (with its
text) for every short name that a Files paragraph gives without text, the GPL
and CC0 texts referring to /usr/share/common-licenses, and continuation lines
as the format writes them. Each PATH=LICENSE says which licence the file at
PATH (relative to the source tree) must be under: the last Files paragraph
whose pattern matches it decides, as in the format. With --source, every
PATH must exist and every Files pattern must match some file of the tree.
Prints each fault and exits 1 if there is any."""

import fnmatch
import os
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
COMMON_LICENSES = {
    "GPL-3+": "/usr/share/common-licenses/GPL-3",
    "CC0-1.0": "/usr/share/common-licenses/CC0-1.0",
}


def paragraphs(text, faults):
    """The paragraphs as lists of (field, first line, continuation lines)."""
    result = []
    current = []
    for number, line in enumerate(text.split("\n"), 1):
        if line.strip() == "":
            if current:
                result.append(current)
            current = []
        elif line[0] in " \t":
            if not current:
                faults.append(f"line {number}: a continuation line with no field before it")
                continue
            if line.strip() != "." and line.strip().startswith("."):
                faults.append(f"line {number}: a continuation line starting with '.' other than ' .'")
            current[-1][2].append(line[1:])
        elif ":" in line:
            name, value = line.split(":", 1)
            if name != name.strip() or not name:
                faults.append(f"line {number}: a bad field name '{name}'")
            current.append((name, value.strip(), []))
        else:
            faults.append(f"line {number}: neither a field nor a continuation: '{line}'")
    if current:
        result.append(current)
    return result


def fields(paragraph, faults, where):
    found = {}
    for name, value, more in paragraph:
        key = name.lower()
        if key in found:
            faults.append(f"{where}: field {name} given twice")
        found[key] = (value, more)
    return found


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    path = argv[0]
    source = None
    expectations = []
    rest = argv[1:]
    while rest:
        argument = rest.pop(0)
        if argument == "--source":
            source = rest.pop(0)
        else:
            file, _, licence = argument.partition("=")
            expectations.append((file, licence))

    faults = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    parsed = [fields(p, faults, f"paragraph {i + 1}") for i, p in enumerate(paragraphs(text, faults))]
    if not parsed:
        print("FAIL: the copyright file is empty")
        return 1

    header = parsed[0]
    if header.get("format", ("",))[0] != FORMAT:
        faults.append(f"the first paragraph's Format is not {FORMAT}")
    if not header.get("upstream-name", ("",))[0]:
        faults.append("the first paragraph has no Upstream-Name")

    files_paragraphs = []
    stand_alone = {}
    for index, paragraph in enumerate(parsed[1:], 2):
        where = f"paragraph {index}"
        if "files" in paragraph:
            for required in ("copyright", "license"):
                if required not in paragraph or not (paragraph[required][0] or paragraph[required][1]):
                    faults.append(f"{where} (Files: {paragraph['files'][0]}) has no {required.capitalize()}")
            patterns = (paragraph["files"][0] + " " + " ".join(paragraph["files"][1])).split()
            licence, licence_text = paragraph.get("license", ("", []))
            files_paragraphs.append((patterns, licence, licence_text, where))
        elif "license" in paragraph:
            name, licence_text = paragraph["license"]
            if not licence_text:
                faults.append(f"{where}: the stand-alone License paragraph {name} has no text")
            stand_alone[name] = "\n".join(licence_text)
        else:
            faults.append(f"{where} is neither a Files nor a License paragraph")

    if not files_paragraphs or files_paragraphs[0][0] != ["*"]:
        faults.append("the first Files paragraph is not 'Files: *'")
    for patterns, licence, licence_text, where in files_paragraphs:
        if licence and not licence_text and licence not in stand_alone:
            faults.append(f"{where}: License {licence} has neither a text nor a stand-alone paragraph")
        if source:
            for pattern in patterns:
                if not any(fnmatch.fnmatchcase(file, pattern) for file in tree(source)):
                    faults.append(f"{where}: the pattern {pattern} matches no file of the source tree")

    for licence, common in COMMON_LICENSES.items():
        if licence in stand_alone and common not in stand_alone[licence]:
            faults.append(f"the text of {licence} does not refer to {common}")
    if "GPL-3+" in stand_alone and "any later version" not in " ".join(stand_alone["GPL-3+"].split()):
        faults.append("the text of GPL-3+ does not say 'or (at your option) any later version'")

    for file, expected in expectations:
        if source and not os.path.exists(os.path.join(source, file)):
            faults.append(f"{file} does not exist in the source tree")
        licence = None
        for patterns, paragraph_licence, _, _ in files_paragraphs:
            if any(fnmatch.fnmatchcase(file, pattern) for pattern in patterns):
                licence = paragraph_licence
        if licence != expected:
            faults.append(f"{file} is under {licence}, not {expected}")

    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print(f"{path}: machine-readable, {len(files_paragraphs)} Files paragraph(s), "
              f"licences {', '.join(sorted(stand_alone))}")
    return 1 if faults else 0


_tree_cache = {}


def tree(source):
    """Every file of the source tree, relative to it (build and VCS folders left out)."""
    if source not in _tree_cache:
        files = []
        for root, folders, names in os.walk(source):
            folders[:] = [d for d in folders if not d.startswith(".") and not d.startswith("build")]
            for name in names:
                files.append(os.path.relpath(os.path.join(root, name), source))
        _tree_cache[source] = files
    return _tree_cache[source]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
