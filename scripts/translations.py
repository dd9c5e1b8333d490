#!/usr/bin/env python3
"""The programs' translation sources (resources/lang/<PROGRAM>_zh_CN.ts).

  translations.py update [PROGRAM...]       lupdate over each program's sources
                                            into its .ts (new texts come in
                                            unfinished)
  translations.py todo [PROGRAM...]         prints the texts without a finished
                                            translation as TSV: context, source,
                                            translation (empty)
  translations.py fill FILE.tsv [PROGRAM...] takes the translations of a TSV as
                                            todo prints it (third column filled
                                            in) into the .ts and marks them
                                            finished
  translations.py check PROGRAM             lupdate over the program's sources
                                            into a copy of its .ts; fails naming
                                            every text without a finished
                                            translation, a translation that
                                            drops or adds a %n placeholder, a
                                            translation that does not follow the
                                            glossary, and a tr() lupdate files
                                            under a context the program does
                                            not use
  translations.py glossary [PROGRAM...]     prints the translations that do not
                                            follow the glossary

PROGRAM is WJB (the manager), LABEL (the label editor) or PLU (the PLU sheet
tool); without one, all three.

The glossary (resources/lang/glossary_zh_CN.tsv) holds the shop's words: a
text whose source holds an English term (as a word, letter case aside; the
longest term where terms overlap) is translated with the term's Chinese word
and none of the words it lists to avoid. A translation that rightly differs
is listed with its reason in glossary_exceptions_zh_CN.tsv (context, source,
English term as the glossary's first spelling, reason). In the TSV a line break is written \\n, a carriage
return \\r, a tab \\t and a backslash \\\\.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGE = "zh_CN"

# The folders whose texts each program shows: its own and those below it
# that it links.
PROGRAMS = {
    "WJB": ["manager", "labeleditor/model", "scalelink", "formats", "common", "platform/serialport"],
    "LABEL": ["labeleditor", "scalelink", "formats", "common", "platform/serialport"],
    "PLU": ["plutool", "common", "platform/serialport", "platform/sheet", "platform/compoundfile"],
}

# lupdate's warnings about a tr() whose context it cannot tell, or tells
# otherwise than the program at run time: such a text is never found.
CONTEXT_WARNINGS = re.compile(r"lacks Q_OBJECT macro|cannot be called without context|Qualifying with unknown")


def ts_path(program):
    return os.path.join(ROOT, "resources", "lang", "%s_%s.ts" % (program, LANGUAGE))


def sources(program):
    files = []
    for folder in PROGRAMS[program]:
        for top, dirs, names in os.walk(os.path.join(ROOT, folder)):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            files += [os.path.join(top, n) for n in sorted(names) if n.endswith((".cpp", ".h"))]
    return files


def lupdate(program, ts, lupdate_program="lupdate"):
    """Runs lupdate over the program's sources into ts; returns its output."""
    with tempfile.NamedTemporaryFile("w", suffix=".lst", delete=False) as lst:
        lst.write("\n".join(sources(program)) + "\n")
    try:
        run = subprocess.run([lupdate_program, "-locations", "none", "-no-obsolete", "-target-language", LANGUAGE,
                              "@" + lst.name, "-ts", ts], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             universal_newlines=True)
    finally:
        os.unlink(lst.name)
    if run.returncode != 0:
        sys.exit("lupdate failed on %s:\n%s" % (ts, run.stdout))
    return run.stdout


def text_of(element):
    """An element's text, with the characters lupdate writes as <byte>."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_text(element, text):
    """Sets an element's text, writing control characters as lupdate does."""
    for child in list(element):
        element.remove(child)
    pieces = re.split(r"([\x00-\x08\x0b\x0c\x0d\x0e-\x1f])", text)
    element.text = pieces[0]
    for i in range(1, len(pieces), 2):
        byte = ET.SubElement(element, "byte", value="x%x" % ord(pieces[i]))
        byte.tail = pieces[i + 1]


def messages(ts):
    """(context, message element) for every message of a .ts."""
    tree = ET.parse(ts)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def unfinished(message):
    translation = message.find("translation")
    kind = translation.get("type")
    if kind in ("vanished", "obsolete"):
        return False
    if message.get("numerus") == "yes":
        return kind == "unfinished" or not all(text_of(f) for f in translation.iter("numerusform"))
    return kind == "unfinished" or not text_of(translation)


def placeholders(text):
    return sorted(set(re.findall(r"%L?\d+", text or "")))


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), text)


def glossary_path(name="glossary"):
    return os.path.join(ROOT, "resources", "lang", "%s_%s.tsv" % (name, LANGUAGE))


def tsv_rows(path):
    """The rows of a TSV without its comment lines and its heading."""
    rows = []
    with open(path, encoding="utf-8", newline="\n") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                rows.append(line.split("\t"))
    return rows[1:]


def glossary(rows=None):
    """(English spellings, pattern, Chinese, words to avoid) per term of the
    glossary's rows (English, Chinese, avoid, note), its file's by default."""
    terms = []
    for row in tsv_rows(glossary_path()) if rows is None else rows:
        spellings = row[0].split("|")
        pattern = re.compile("(?<![A-Za-z])(%s)(?![A-Za-z])" % "|".join(re.escape(w) for w in spellings),
                             re.IGNORECASE)
        avoid = [w for w in (row[2] if len(row) > 2 else "").split("|") if w]
        terms.append((spellings, pattern, row[1], avoid))
    return terms


def glossary_exceptions():
    return {(unescape(r[0]), unescape(r[1]), r[2]) for r in tsv_rows(glossary_path("glossary_exceptions"))}


def glossary_terms(source, terms):
    """The terms the source holds, the longest where two overlap."""
    found = []
    for term in terms:
        for m in term[1].finditer(source):
            found.append((m.start(), m.end(), term))
    found.sort(key=lambda f: (f[0] - f[1], f[0]))
    taken = []
    for start, end, term in found:
        if all(end <= s or start >= e for s, e, _ in taken):
            taken.append((start, end, term))
    seen = []
    for _, _, term in sorted(taken, key=lambda t: t[0]):
        if term not in seen:
            seen.append(term)
    return seen


def glossary_problems(ts, terms=None, exceptions=None):
    terms = glossary() if terms is None else terms
    exceptions = glossary_exceptions() if exceptions is None else exceptions
    found = []
    for context, message in messages(ts):
        translation = message.find("translation")
        if unfinished(message) or translation.get("type") in ("vanished", "obsolete"):
            continue
        source = text_of(message.find("source"))
        texts = [text_of(f) for f in translation.iter("numerusform")] or [text_of(translation)]
        for spellings, _, chinese, avoid in glossary_terms(source, terms):
            if (context, source, spellings[0]) in exceptions:
                continue
            wrong = [t for t in texts if chinese not in t or any(w in t for w in avoid)]
            if wrong:
                found.append("glossary      %s: \"%s\" -> \"%s\": %s is %s%s" % (
                    context, escape(source), escape(wrong[0]), spellings[0], chinese,
                    ", not " + " or ".join(avoid) if avoid else ""))
    return found


def problems(ts):
    """Lines naming every text of ts without a finished translation or with a
    translation whose placeholders differ from its source's."""
    found = []
    for context, message in messages(ts):
        source = text_of(message.find("source"))
        shown = "%s: \"%s\"" % (context, escape(source))
        if unfinished(message):
            found.append("untranslated  " + shown)
            continue
        translation = message.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        texts = [text_of(f) for f in translation.iter("numerusform")] or [text_of(translation)]
        if any(placeholders(t) != placeholders(source) for t in texts):
            found.append("placeholders  %s -> \"%s\"" % (shown, escape(texts[0] or "")))
    return found


def command_update(programs):
    for program in programs:
        print(lupdate(program, ts_path(program)).strip())


def command_todo(programs):
    seen = set()
    for program in programs:
        for context, message in messages(ts_path(program)):
            key = (context, text_of(message.find("source")))
            if unfinished(message) and key not in seen:
                seen.add(key)
                print("%s\t%s\t" % (escape(key[0]), escape(key[1])))


def command_fill(tsv, programs):
    wanted = {}
    with open(tsv, encoding="utf-8", newline="\n") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                sys.exit("%s:%d: want context, source and translation separated by tabs" % (tsv, number))
            if fields[2]:
                wanted[(unescape(fields[0]), unescape(fields[1]))] = unescape(fields[2])
    for program in programs:
        ts = ts_path(program)
        tree = ET.parse(ts)
        filled = 0
        for context in tree.getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                text = wanted.get((name, text_of(message.find("source"))))
                if text is None:
                    continue
                translation = message.find("translation")
                if message.get("numerus") == "yes":
                    # Chinese has one plural form.
                    for child in list(translation):
                        translation.remove(child)
                    translation.text = None
                    set_text(ET.SubElement(translation, "numerusform"), text)
                else:
                    set_text(translation, text)
                translation.attrib.pop("type", None)
                filled += 1
        tree.write(ts, encoding="utf-8", xml_declaration=True)
        # lupdate writes the file back in its own layout.
        lupdate(program, ts)
        print("%s: %d translations taken" % (os.path.relpath(ts, ROOT), filled))


def command_check(program, lupdate_program):
    with tempfile.TemporaryDirectory() as work:
        ts = os.path.join(work, os.path.basename(ts_path(program)))
        shutil.copyfile(ts_path(program), ts)
        output = lupdate(program, ts, lupdate_program)
        found = ["context       " + line for line in output.splitlines() if CONTEXT_WARNINGS.search(line)]
        found += problems(ts)
        found += glossary_problems(ts)
        total = sum(1 for _ in messages(ts))
    if found:
        print("%s: %d of %d texts need work:" % (os.path.relpath(ts_path(program), ROOT), len(found), total))
        print("\n".join(found))
        print("Add the translations: scripts/translations.py update %s; scripts/translations.py todo %s > todo.tsv;"
              " fill in the third column; scripts/translations.py fill todo.tsv %s" % (program, program, program))
        print("A translation that does not follow the glossary (resources/lang/glossary_zh_CN.tsv) is mended, or"
              " listed with its reason in resources/lang/glossary_exceptions_zh_CN.tsv")
        return 1
    print("%s: all %d texts translated" % (os.path.relpath(ts_path(program), ROOT), total))
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("update", "todo", "fill", "check", "glossary"):
        sys.exit(__doc__)
    command = argv[1]
    if command == "check":
        lupdate_program = os.environ.get("LUPDATE", "lupdate")
        return command_check(argv[2], lupdate_program)
    rest = argv[3:] if command == "fill" else argv[2:]
    programs = rest or list(PROGRAMS)
    for program in programs:
        if program not in PROGRAMS:
            sys.exit("no program %s (%s)" % (program, ", ".join(PROGRAMS)))
    if command == "glossary":
        found = []
        for program in programs:
            found += ["%s %s" % (program, line) for line in glossary_problems(ts_path(program))]
        print("\n".join(found))
        return 1 if found else 0
    if command == "update":
        command_update(programs)
    elif command == "todo":
        command_todo(programs)
    else:
        command_fill(argv[2], programs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
