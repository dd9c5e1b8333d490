#!/usr/bin/python3
"""Regenerates the clipboard oracle of the sheet control.

Spreadsheets put copied cells on the clipboard as tab-separated text: one
line per row, a field that holds a tab, a line break or a quote written in
double quotes with its quotes doubled. Python's csv module reads and writes
that text with its "excel-tab" dialect; this script lets it read and write a
set of clipboard texts and rows and writes the answers to
platform/sheet/tests/clipboard_oracle.json:

    {"parse": [{"name": ..., "text": ..., "rows": [[field, ...], ...]}, ...],
     "write": [{"name": ..., "rows": [[field, ...], ...], "text": ...}, ...]}

The texts are read as a file opened with newline='' is read (line ends CR
LF, LF or CR, kept inside quoted fields). tst_clipboardtable compares the
sheet's ClipboardTable with both lists; CI does not run this script, the
table is committed. Rerun it after changing the cases.

    scripts/clipboard-oracle.py
"""
import csv
import io
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "platform", "sheet", "tests", "clipboard_oracle.json")

# (name, clipboard text)
PARSE_CASES = [
    ("empty", ""),
    ("one cell", "a"),
    ("one cell with line end", "a\r\n"),
    ("row of three, CR LF", "a\tb\tc\r\n"),
    ("two rows, CR LF", "a\tb\r\nc\td\r\n"),
    ("two rows, LF", "a\tb\nc\td\n"),
    ("two rows, CR", "a\tb\rc\td\r"),
    ("no line end after the last row", "a\tb\r\nc\td"),
    ("mixed line ends", "a\r\nb\nc\rd"),
    ("empty fields", "\t\t\r\n"),
    ("trailing tab", "a\t"),
    ("leading tab", "\ta"),
    ("empty line between rows", "a\r\n\r\nb\r\n"),
    ("empty lines, LF", "a\n\n\nb\n"),
    ("empty lines, CR", "\r\r"),
    ("only a line end", "\r\n"),
    ("quoted cell with LF (spreadsheet line break)", "11\t\"multi\nline\"\t5\r\n"),
    ("quoted cell with CR LF", "\"multi\r\nline\"\tx\r\n"),
    ("quoted cell with CR", "\"a\rb\"\r\n"),
    ("quoted tab", "\"a\tb\"\tc\r\n"),
    ("doubled quotes", "\"quoted \"\"x\"\"\"\ty\r\n"),
    ("only a doubled quote", "\"\"\"\"\r\n"),
    ("empty quoted field", "\"\"\tx\r\n"),
    ("quote inside an unquoted field", "5\" nails\tx\r\n"),
    ("quote at the end of an unquoted field", "x\"\ty\r\n"),
    ("text after the closing quote", "\"ab\"cd\tx\r\n"),
    ("blanks after the closing quote", "\"a\"  \tb\r\n"),
    ("blank before the opening quote", " \"a\"\tb\r\n"),
    ("quote never closed", "\"abc\tdef\r\nghi"),
    ("quote never closed, line end last", "\"abc\r\n"),
    ("lone quote", "\""),
    ("quote closed at the very end", "\"a\""),
    ("three quotes", "\"\"\""),
    ("issue example: block at PLU 11",
     "APPLE\t\"multi\nline\"\t5\tkg\t1.50\t0\t11\r\n"
     "\"quoted \"\"x\"\"\"\tNUTS\t7\tkg\t2.00\t0\t12\r\n"
     "PEAR\t\t3\tlb\t0.99\t0\t13\r\n"),
    ("spreadsheet block, LF, quoted last cell", "a\tb\n\"c\nd\"\n"),
    ("non-ASCII text", "Café\tÄpfel\t苹果\r\n"),
    ("NUL in a field", "a\x00b\tc"),
    ("quoted field across several lines", "\"1\n2\n3\"\tx\n"),
    ("quote right after a tab", "a\t\"b\tc\"\td"),
    ("quote after the closing quote", "\"a\"\"\"b\"\r\n"),
]

# (name, rows)
WRITE_CASES = [
    ("plain", [["a", "b", "c"], ["d", "e", "f"]]),
    ("one empty field", [[""]]),
    ("empty fields", [["", ""], ["", "x"]]),
    ("row without fields", [[]]),
    ("tab in a field", [["a\tb", "c"]]),
    ("line breaks in a field", [["multi\nline", "x\r\ny", "c\rd"]]),
    ("quotes in a field", [["quoted \"x\"", "\"", "5\" nails"]]),
    ("blanks kept as they are", [[" a ", "  "]]),
    ("non-ASCII", [["Café", "苹果"]]),
]


def parse(text):
    return [row for row in csv.reader(io.StringIO(text, newline=""), dialect="excel-tab")]


def write(rows):
    out = io.StringIO(newline="")
    csv.writer(out, dialect="excel-tab").writerows(rows)
    return out.getvalue()


def main():
    rng = random.Random(54)
    parse_cases = list(PARSE_CASES)
    # Every state of a reader meets every character that matters in it.
    alphabet = ["a", "b", " ", "\t", "\"", "\r", "\n", "\r\n", "\"\""]
    for i in range(300):
        text = "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 10)))
        parse_cases.append(("random %d" % (i + 1), text))
    # Rows written by the peer read back.
    write_cases = list(WRITE_CASES)
    pieces = ["x", "y", " ", "\t", "\"", "\r", "\n", "\r\n", "é"]
    for i in range(100):
        rows = [["".join(rng.choice(pieces) for _ in range(rng.randint(0, 4)))
                 for _ in range(rng.randint(1, 3))] for _ in range(rng.randint(1, 3))]
        write_cases.append(("random %d" % (i + 1), rows))
        parse_cases.append(("written random %d" % (i + 1), write(rows)))
    table = {
        "parse": [{"name": n, "text": t, "rows": parse(t)} for n, t in parse_cases],
        "write": [{"name": n, "rows": r, "text": write(r)} for n, r in write_cases],
    }
    # One case a line, so a change to the table shows case by case.
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("{\n")
        for i, key in enumerate(("parse", "write")):
            f.write(' "%s": [\n' % key)
            f.write(",\n".join("  " + json.dumps(case, ensure_ascii=False) for case in table[key]))
            f.write("\n ]%s\n" % ("," if i == 0 else ""))
        f.write("}\n")
    print("wrote %s: %d texts read, %d row sets written"
          % (os.path.relpath(OUT), len(parse_cases), len(write_cases)))


if __name__ == "__main__":
    main()
