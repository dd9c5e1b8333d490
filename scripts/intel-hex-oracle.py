#!/usr/bin/python3
"""Regenerates formats/tests/intel_hex_oracle.tsv: what GNU objcopy (binutils)
makes of a set of would-be firmware files.

Each case is written to a file and converted with

    objcopy -I ihex -O binary CASE.hex CASE.bin

and the table gets one line per case:

    name  content  verdict

content is the file's bytes, printable ASCII as is and every other byte
(and the backslash) as \\xHH; verdict is "ok" when objcopy converted the
file and "refused" when it failed. tst_intelhex compares the manager's
firmware check with the table; the test, not this script, lists the known
differences. CI does not run objcopy: the table is committed; rerun this
script after changing the cases.
"""
import os
import subprocess
import sys
import tempfile

DATA = b":0300300002337A1E"
END = b":00000001FF"

CASES = [
    ("one data record", DATA + b"\n" + END + b"\n"),
    ("lower-case digits", DATA.lower() + b"\n" + END.lower() + b"\n"),
    ("CR LF line ends", DATA + b"\r\n" + END + b"\r\n"),
    ("no line break at the end", DATA + b"\n" + END),
    ("blank line between records", DATA + b"\n\n" + END + b"\n"),
    ("linear address and start", b":020000040800F2\n" + DATA + b"\n:0400000508000000EF\n" + END + b"\n"),
    ("segment address and start", b":020000021000EC\n" + DATA + b"\n:0400000300003800C1\n" + END + b"\n"),
    ("text after the end record", DATA + b"\n" + END + b"\nnot read\n"),
    ("control-Z after the end record", DATA + b"\r\n" + END + b"\r\n\x1a"),
    ("records after the end record", DATA + b"\n" + END + b"\n" + DATA + b"\n"),
    ("full 255-byte record", b":FF000000" + b"00" * 255 + b"01\n" + END + b"\n"),
    ("plain text", b"hello world\n"),
    ("empty file", b""),
    ("binary bytes", bytes(range(256))),
    ("bad check sum", b":0300300002337A1F\n" + END + b"\n"),
    ("odd number of digits", b":0300300002337A1\n" + END + b"\n"),
    ("count above the data", b":0400300002337A1D\n" + END + b"\n"),
    ("count below the data", b":0200300002337A1F\n" + END + b"\n"),
    ("record type 6", b":0300300602337A18\n" + END + b"\n"),
    ("linear address of three bytes", b":03000004080000F1\n" + DATA + b"\n" + END + b"\n"),
    ("digit that is no hex digit", b":03003000023G7A1E\n" + END + b"\n"),
    ("second line without colon", DATA + b"\n00000001FF\n"),
    ("colon alone", b":\n" + END + b"\n"),
    ("blank before the colon", b" " + DATA + b"\n" + END + b"\n"),
    ("blank after the record", DATA + b"  \n" + END + b"\n"),
    ("end record alone", END + b"\n"),
    ("data records of no bytes", b":00003000D0\n" + END + b"\n"),
    ("no end record", DATA + b"\n"),
    ("record of 600 digits", b":" + b"0" * 600 + b"\n" + END + b"\n"),
]


def escape(data):
    out = []
    for b in data:
        if 0x20 <= b < 0x7F and b != 0x5C:
            out.append(chr(b))
        else:
            out.append("\\x%02X" % b)
    return "".join(out)


def verdict(path, data):
    with open(path, "wb") as f:
        f.write(data)
    r = subprocess.run(["objcopy", "-I", "ihex", "-O", "binary", path, path + ".bin"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return "ok" if r.returncode == 0 else "refused"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "formats", "tests", "intel_hex_oracle.tsv")
    with tempfile.TemporaryDirectory() as tmp, open(target, "w", newline="\n") as out:
        for i, (name, data) in enumerate(CASES):
            v = verdict(os.path.join(tmp, "case%d.hex" % i), data)
            out.write("%s\t%s\t%s\n" % (name, escape(data), v))
    print("wrote %s (%d cases)" % (target, len(CASES)), file=sys.stderr)


if __name__ == "__main__":
    main()
