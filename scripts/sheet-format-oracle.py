#!/usr/bin/python3
"""Regenerates the LibreOffice oracles of the PLU sheet tool.

formats: writes a workbook of (number format, value) cells with
python3-xlwt, lets LibreOffice (soffice --headless, en-US, C locale) export
every cell as shown, and writes plutool/workbook/tests/sheet_format_oracle.tsv:

    source  format  kind  value  shown

source is "code" (format is a format code, stored in a FORMAT record) or
"builtin" (format is a built-in format number, the cell names it without a
FORMAT record); kind is "number" (value is Python's repr of the double) or
"text". tst_sheetformatoracle compares the sheet's formatter with the table;
the test, not this script, lists the known differences.

formulas: writes a flat spreadsheet of formulas, most of them with text
results, without cached results, so that LibreOffice computes them when it
loads the file, and lets LibreOffice save it as
plutool/workbook/tests/fixtures/calc-text-formulas.xls. That workbook is
then read by both peers: LibreOffice exports it as shown and xlrd gives
each cell's kind and value. plutool/workbook/tests/text_formula_oracle.tsv
holds both:

    cell  formula  kind  value  shown

kind is xlrd's cell kind (text, number, bool, error, empty); a value or a
shown text longer than 64 characters is written as its length and SHA-1
(see digest). tst_sheetformatoracle opens the committed workbook and
compares every cell with the table.

CI does not run LibreOffice: the tables and the workbook are committed;
rerun this script after changing the cases.

    scripts/sheet-format-oracle.py [formats|formulas]   (both by default)
"""
import csv
import hashlib
import os
import subprocess
import sys
import tempfile

import xlrd
import xlwt
from xml.sax.saxutils import quoteattr

DATE = 46387.75          # 2026-12-31 18:00
SUBSEC = 0.5 + 0.123456789 / 86400

# (format code, value); a str value is a text cell.
CODE_CASES = [
    # digit placeholders and rounding
    ("0", 0.0), ("0", 4.5), ("0", -4.5), ("0.00", 2.675), ("0.00", -0.004), ("0.0", -0.04),
    ("00000", 123.0), (".00", 0.05), ("#.##", 0.0), ("#.##", 2.5), ("0.##", 2.5), ("?.??", 2.5),
    ("#", 0.4), ("0.0?", 1.0), ("000.000", -1.5),
    # thousands and scaling commas, percent
    ("#,##0", 1234567.0), ("#,##0.00", -1234.5), ("#,##0", 0.1), ("#,##0.0,", 1234567.0),
    ("#,##0,,", 123456789.0), ("0.000,", 1234.0), ("0,", 499.0), ("0%", 0.125), ("0.00%", -0.5),
    ("#,##0%", 1234.5),
    # very large and very small
    ("0", 1e15), ("0", 123456789012345678.0), ("#,##0.00", 1e15), ("0.00", 1e20), ("0.00", 1e300),
    ("#,##0", 9.87654321098765e22), ("0.00", 1e-300), ("0.00", 5e-324), ("0", 999999999999999.0),
    # exponents
    ("0.00E+00", 12345.0), ("0.00E+00", 0.00012), ("0.00E+00", 5e-324), ("0.00E+00", 1.7976931348623157e308),
    ("0.00E+00", 0.0), ("0.00E-00", 12345.0), ("0.00E-00", 0.00012), ("0E+0", 9.6), ("0.00e+00", 12345.0),
    ("##0.0E+0", 12345.0), ("##0.0E+0", 0.00012), ("###0.0E+0", 12345.0), ("0.0E+00", -99999.0),
    # fractions
    ("# ?/?", 1.5), ("# ?/?", 0.0), ("# ?/?", 5.25), ("# ?/?", -1.25), ("# ??/??", 3.14159265358979),
    ("# ???/???", 3.14159265358979), ("?/?", 1.5), ("??/??", 0.3333), ("# ?/8", 2.3), ("# ??/100", 0.123),
    ("# ?/?", 0.97), ("0 ?/?", 0.25), ("# ?/?", 1e10 + 0.5), ("?/???", 2.71828182845905),
    ("?/10", 0.35), ("# ?/4 \"in\"", 2.6),
    # sections and conditions
    ("0.0;(0.0)", -5.0), ("0;0;\"zero\"", 0.0), ("0.0;;0", -3.0), ("0;\"neg\"", -3.0), ("0;0;0", -3.0),
    ("[<100]0.0;0", 50.0), ("[<100]0.0;0", -50.0), ("[<100]0.0;0", 150.0),
    ("[>=1000]#,##0,\"K\";0", 1500000.0), ("[>=1000]#,##0,\"K\";0", 5.0), ("[>=1000]0;0", -5.0),
    ("[=1]\"one\";[=2]\"two\";0", 1.0), ("[=1]\"one\";[=2]\"two\";0", 2.0), ("[=1]\"one\";[=2]\"two\";0", 3.0),
    ("[=1]\"one\";[=2]\"two\";0", -3.0), ("[<0]0.0;0", -2.0), ("[<-100]0.0;0.00", -50.0),
    ("[<100]0.0;[>200]0.00;0", 150.0), ("[<100]0.0;[>200]0.00;0", 250.0), ("[<100]0.0;[>200]0.00;0", -250.0),
    ("[<=10]0.0;[>10]0.00", 10.0), ("[<>5]0;\"five\"", 5.0),
    # colours and locales
    ("[Red]0.00", 1.5), ("0.00;[Red]-0.00", -1.5), ("[Blue]#,##0;[Red](#,##0)", -1234.0),
    ("[$\u00a5-804]#,##0.00", 1234.5), ("[$-409]0.00", 1.5),
    # text sections, quoted literals, escapes
    ("0;-0;0;\"Item \"@", "abc"), ("@", "abc"), ("@\" kg\"", "abc"), ("0.00", "abc"), ("\"[\"@\"]\"", "x"),
    ("0\" kg\"", 3.0), ("\"Total: \"0.00", 12.5), ("0\\%", 5.0), ("\\$0.00", 5.0), ("0\\ \\m", 5.0),
    ("\"a;b\"0", 1.0), ("0\"#0?\"", 7.0), ("$0.00", 5.0), ("(0)", 5.0), ("-0", 5.0), ("0 \"x\"", -0.4),
    ("General", 1e15), ("General", 1234567890123456.0), ("General", 0.00001), ("General", 0.0000015),
    ("General", 1.0 / 3), ("General", 2.5), ("General\" m\"", 2.5), ("General", -2.5), ("General;General", -2.5),
    # fills and underscores: LibreOffice's text as shown drops a fill and
    # shows an underscore's room as one space. It swaps the accounting and
    # currency built-ins' own codes for its locale's, so they are also given
    # with escaped parentheses, which it takes as written.
    ("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)", 1234.5),
    ("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)", -1234.5),
    ("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)", 0.0),
    ("_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)", "abc"),
    ("_(\\$* #,##0.00_);_(\\$* \\(#,##0.00\\);_(\\$* \"-\"??_);_(@_)", 1234.5),
    ("_(\\$* #,##0.00_);_(\\$* \\(#,##0.00\\);_(\\$* \"-\"??_);_(@_)", -1234.5),
    ("_(\\$* #,##0.00_);_(\\$* \\(#,##0.00\\);_(\\$* \"-\"??_);_(@_)", 0.0),
    ("\\$#,##0.00_);[Red]\\(\\$#,##0.00\\)", -1234.5), ("\\$#,##0_);\\(\\$#,##0\\)", 1234.5),
    ("_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", 7.0), ("_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", -7.0),
    ("_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", 0.0), ("_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", "abc"),
    ("* 0", 7.0), ("*-0", 7.0), ("0*-", 7.0), ("0_)", 7.0), ("_(0_)", 7.0), ("\"a\"_)\"b\"", 7.0),
    ("#,##0.00_);(#,##0.00)", -5.0),
    # dates
    ("yyyy-mm-dd", DATE), ("yy-m-d", DATE), ("d-mmm-yy", DATE), ("dddd, mmmm d, yyyy", DATE),
    ("ddd mmmmm", DATE), ("yyyy-mm-dd", 1.0), ("yyyy-mm-dd", 59.0), ("yyyy-mm-dd", 60.0), ("yyyy-mm-dd", 61.0),
    ("yyyy-mm-dd", 2958465.0), ("yyyy-mm-dd", 2958466.0), ("yyyy-mm-dd", -1.0), ("yyyy-mm-dd", 0.0),
    ("yyyy\"\u5e74\"m\"\u6708\"d\"\u65e5\"", DATE), ("mm/dd/yyyy hh:mm", DATE),
    ("yyyy-mm-dd hh:mm:ss", 2958465 + 86399.99 / 86400), ("yyyy-mm-dd hh:mm:ss.00", 2958465 + 86399.99 / 86400),
    # times and elapsed times
    ("hh:mm:ss", 0.75), ("h:mm AM/PM", 0.75), ("h:mm:ss A/P", 0.25), ("h:mm", 0.5 + 29.6 / 86400),
    ("h:mm:ss", 0.5 + 0.4 / 86400), ("h:mm:ss", 0.5 + 0.6 / 86400), ("hh:mm:ss", 0.999999),
    ("[h]:mm:ss", 1.5), ("[mm]:ss", 1.5), ("[ss]", 0.5), ("[h]:mm", 400.25), ("mm:ss", 1.25 / 1440),
    ("m", DATE), ("h:m", DATE), ("m:s", 0.5 + 65 / 86400),
    # sub-seconds
    ("mm:ss.0", 1.25 / 1440), ("hh:mm:ss.000", SUBSEC), ("hh:mm:ss.000000", SUBSEC), ("ss.00", 0.5 + 1.005 / 86400),
    ("hh:mm:ss.000000000", SUBSEC), ("ss.0000000000000000000", 0.5),
]

BUILTIN_VALUES = [1234.5, -1234.5, 0.0, DATE, "abc"]


def cases():
    out = [("code", f, v) for f, v in CODE_CASES]
    for n in range(59):
        for v in BUILTIN_VALUES:
            out.append(("builtin", str(n), v))
    return out


def write_workbook(path, rows):
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Formats")
    styles = wb._Workbook__styles
    for i, (source, fmt, value) in enumerate(rows):
        style = xlwt.XFStyle()
        if source == "builtin":
            # Names the built-in number directly: no FORMAT record is written.
            key = "\x00builtin %s" % fmt
            styles._num_formats[key] = int(fmt)
            style.num_format_str = key
        else:
            style.num_format_str = fmt
        ws.write(i, 0, value, style)
    wb.save(path)


HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.normpath(os.path.join(HERE, "..", "plutool", "workbook", "tests"))
ENV = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")


def soffice(tmp, target, path):
    subprocess.run(["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + tmp + "/profile",
                    "--convert-to", target, "--outdir", tmp, path], env=ENV, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def shown_rows(path, tmp):
    """The first sheet's rows as LibreOffice shows them."""
    # Filter options: field separator TAB, text delimiter '"', UTF-8,
    # first line 1, no column types, language en-US, quoted fields not
    # as text, no special numbers, cell contents as shown (9th token).
    soffice(tmp, "csv:Text - txt - csv (StarCalc):9,34,76,1,,1033,false,false,true", path)
    name = os.path.splitext(os.path.basename(path))[0] + ".csv"
    with open(os.path.join(tmp, name), encoding="utf-8", newline="") as f:
        return list(csv.reader(f, delimiter="\t", quotechar='"'))


def formats():
    target = os.path.join(TESTS, "sheet_format_oracle.tsv")
    rows = cases()
    with tempfile.TemporaryDirectory() as tmp:
        xls = os.path.join(tmp, "formats.xls")
        write_workbook(xls, rows)
        shown = [r[0] if r else "" for r in shown_rows(xls, tmp)]
    shown += [""] * (len(rows) - len(shown))
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("# source\tformat\tkind\tvalue\tshown (LibreOffice, en-US); made by scripts/sheet-format-oracle.py\n")
        for (source, fmt, value), text in zip(rows, shown):
            kind = "text" if isinstance(value, str) else "number"
            for field in (fmt, text, str(value)):
                if "\t" in field or "\n" in field:
                    sys.exit("a tab or line break in %r" % field)
            f.write("\t".join([source, fmt, kind, value if kind == "text" else repr(value), text]) + "\n")
    print("%d cases written to %s" % (len(rows), target))


# (cell, OpenFormula, array rows) of the text-formula workbook; a formula
# None is a plain text cell. Formulas with text results in every form the
# file can hold them: short, 16-bit, long enough to run over into CONTINUE
# records (8-bit and 16-bit), first of a shared run (STRING after SHRFMLA),
# array formulas; beside them one result of every other kind.
FORMULA_CELLS = [
    ("A1", 'REPT("AB";3)', 0), ("B1", 'CONCATENATE("AB";"CD")', 0), ("C1", 'TEXT(12.5;"0.00")', 0),
    ("D1", '"12"&".5"', 0), ("E1", 'CONCATENATE("\u82f9\u679c";"\u6c41")', 0),
    ("A2", "1+1", 0), ("B2", "1>0", 0), ("C2", "1/0", 0), ("D2", '""', 0), ("E2", 'IF(1>2;"x";"")', 0),
    ("A3", None, 0), ("A4", None, 0), ("A5", None, 0), ("A6", None, 0),
    ("B3", '[.A3]&"-x"', 0), ("B4", '[.A4]&"-x"', 0), ("B5", '[.A5]&"-x"', 0), ("B6", '[.A6]&"-x"', 0),
    ("A7", 'UPPER("ab")', 1), ("B7", '[.A3:.A4]&"!"', 2),
    ("A9", 'REPT("x";9000)', 0), ("B9", 'REPT("\u4ef7";4200)', 0),
]
PLAIN = {"A3": "apple", "A4": "pear", "A5": "plum", "A6": "\u6843"}


def split_cell(name):
    col = ord(name[0]) - ord("A")
    return col, int(name[1:]) - 1


def write_formula_sheet(path):
    rows = {}
    for name, formula, array in FORMULA_CELLS:
        col, row = split_cell(name)
        if formula is None:
            cell = '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % PLAIN[name]
        else:
            span = (' table:number-matrix-columns-spanned="1" table:number-matrix-rows-spanned="%d"' % array
                    if array else "")
            cell = "<table:table-cell table:formula=%s%s/>" % (quoteattr("of:=" + formula), span)
        rows.setdefault(row, {})[col] = cell
    body = []
    for row in range(max(rows) + 1):
        cells = rows.get(row, {})
        line = "".join(cells.get(c, "<table:table-cell/>") for c in range(max(cells) + 1 if cells else 1))
        body.append(" <table:table-row>%s</table:table-row>" % line)
    with open(path, "w", encoding="utf-8") as f:
        f.write('''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="PLU">
%s
</table:table>
</office:spreadsheet></office:body></office:document>
''' % "\n".join(body))


def digest(text):
    """Long texts by length and SHA-1 of their UTF-8 bytes, so the table stays readable."""
    if len(text) <= 64:
        return text
    return "%d chars, sha1 %s" % (len(text), hashlib.sha1(text.encode("utf-8")).hexdigest())


def xlrd_cell(cell):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return "empty", ""
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return "text", cell.value
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "bool", str(cell.value)
    if cell.ctype == xlrd.XL_CELL_ERROR:
        return "error", xlrd.error_text_from_code[cell.value]
    return "number", repr(float(cell.value))


def formulas():
    fixture = os.path.join(TESTS, "fixtures", "calc-text-formulas.xls")
    target = os.path.join(TESTS, "text_formula_oracle.tsv")
    written = {name: formula or "" for name, formula, _ in FORMULA_CELLS}
    with tempfile.TemporaryDirectory() as tmp:
        fods = os.path.join(tmp, "calc-text-formulas.fods")
        write_formula_sheet(fods)
        soffice(tmp, "xls", fods)
        xls = os.path.join(tmp, "calc-text-formulas.xls")
        with open(xls, "rb") as f, open(fixture, "wb") as out:
            out.write(f.read())
        shown = shown_rows(xls, tmp)
    sheet = xlrd.open_workbook(fixture).sheet_by_index(0)
    count = 0
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write("# cell\tformula\tkind\tvalue (xlrd)\tshown (LibreOffice, en-US); made by scripts/sheet-format-oracle.py\n")
        for row in range(max(sheet.nrows, len(shown))):
            for col in range(max(sheet.ncols, max(len(r) for r in shown))):
                name = "%s%d" % (chr(ord("A") + col), row + 1)
                kind, value = xlrd_cell(sheet.cell(row, col)) if row < sheet.nrows and col < sheet.ncols \
                    else ("empty", "")
                text = shown[row][col] if row < len(shown) and col < len(shown[row]) else ""
                if kind == "empty" and not text and name not in written:
                    continue
                fields = [name, written.get(name, ""), kind, digest(value), digest(text)]
                if any("\t" in x or "\n" in x for x in fields):
                    sys.exit("a tab or line break in %r" % fields)
                f.write("\t".join(fields) + "\n")
                count += 1
    print("%d cells written to %s, workbook %s" % (count, target, fixture))


def main():
    jobs = sys.argv[1:] or ["formats", "formulas"]
    for job in jobs:
        if job not in ("formats", "formulas"):
            sys.exit(__doc__)
        globals()[job]()

if __name__ == "__main__":
    main()
