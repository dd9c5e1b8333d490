#!/usr/bin/env python3
"""Writes the programs' own icon set (resources/icons/*.svg) and icons.qrc.

Every icon is drawn here from simple shapes on a 32 x 32 grid; run this script
after changing a drawing and commit the SVG files it writes. An icon is named
after the picture file the forms ask for, without its suffix ("NewBtn" for
"Images/NewBtn.bmp"); IconSet finds it by that name.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "icons")

INK = "#2e3436"
BLUE = "#3465a4"
LIGHTBLUE = "#729fcf"
GREEN = "#4e9a06"
LIGHTGREEN = "#8ae234"
RED = "#cc0000"
ORANGE = "#f57900"
YELLOW = "#edd400"
PAPER = "#ffffff"
GREY = "#888a85"
LIGHTGREY = "#d3d7cf"
PURPLE = "#75507b"
BROWN = "#8f5902"
FONT = "DejaVu Sans"

ICONS = {}


def icon(*names):
    def wrap(fn):
        for n in names:
            ICONS[n] = fn
        return fn
    return wrap


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle", style="normal", deco=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    extra = ' text-decoration="%s"' % deco if deco else ""
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" font-style="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>' % (x, y, FONT, size, weight, style, anchor, fill, extra, s))


def rect(x, y, w, h, fill=PAPER, stroke=INK, sw=1.5, rx=0, extra=""):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"%s/>'
            % (x, y, w, h, rx, fill, stroke, sw, extra))


def path(d, fill="none", stroke=INK, sw=1.5, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, fill, stroke, sw, extra))


def circle(cx, cy, r, fill=PAPER, stroke=INK, sw=1.5):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, r, fill, stroke, sw)


def page(x=6, y=3, w=20, h=26):
    f = 6
    return path("M%g %gh%gl%g %gv%gh%gz" % (x, y, w - f, f, f, h - f, -w), fill=PAPER) + \
        path("M%g %gv%gh%g" % (x + w - f, y, f, f), fill=LIGHTGREY, sw=1)


def down_arrow(cx, top, bottom, color=GREEN):
    head = (bottom - top) * 0.5
    return path("M%g %gh6v%gh5l-8 %gl-8 %gh5z" % (cx - 3, top, bottom - top - head, head, -head),
                fill=color, stroke=INK, sw=1)


def up_arrow(cx, top, bottom, color=BLUE):
    head = (bottom - top) * 0.5
    return path("M%g %gh6v%gh5l-8 %gl-8 %gh5z" % (cx - 3, bottom, -(bottom - top - head), -head, head),
                fill=color, stroke=INK, sw=1)


def floppy(x=4, y=4, s=24, color=BLUE):
    k = s / 24.0
    return (path("M%g %gh%gl%g %gv%gh%gz" % (x, y, 19 * k, 5 * k, 5 * k, 19 * k, -24 * k), fill=color) +
            rect(x + 5 * k, y, 12 * k, 8 * k, fill=LIGHTGREY, stroke=INK, sw=1) +
            rect(x + 13 * k, y + 1.5 * k, 2.5 * k, 5 * k, fill=INK, stroke="none", sw=0) +
            rect(x + 4 * k, y + 13 * k, 16 * k, 11 * k, fill=PAPER, stroke=INK, sw=1))


def folder(open_=True):
    s = path("M3 8h9l2 3h14v16h-25z", fill="#c4a000")
    if open_:
        s += path("M3 27l4-12h23l-4 12z", fill=YELLOW)
    return s


def calendar(label, color=RED):
    return (rect(4, 6, 24, 23, fill=PAPER, rx=2) + rect(4, 6, 24, 7, fill=color, stroke=INK, rx=2) +
            path("M10 3v6M22 3v6", sw=2.5) + text(16, 25, label, 9.5 if len(label) < 4 else 8, fill=INK))


def clock(label=None, color=BLUE):
    s = circle(16, 14, 11, fill=PAPER, stroke=color, sw=2.5) + path("M16 7v7l5 3", stroke=INK, sw=2)
    if label:
        s += rect(5, 22, 22, 9, fill=color, stroke=INK, sw=1, rx=2) + text(16, 29.5, label, 8, fill=PAPER)
    return s


def badge(label, color, size=None, y=None, sub=None):
    if size is None:
        size = {1: 18, 2: 15, 3: 11, 4: 9}.get(len(label), 8)
    s = rect(2, 5, 28, 22, fill=color, stroke=INK, sw=1.2, rx=4)
    if sub:
        s += text(16, 16, label, size, fill=PAPER) + text(16, 25, sub, 8.5, fill=PAPER)
    else:
        s += text(16, y if y else 16 + size * 0.36, label, size, fill=PAPER)
    return s


def scale_body(y=20):
    return (path("M6 %gh20l2 9h-24z" % y, fill=LIGHTGREY) + path("M16 %gv-6" % y, sw=2) +
            path("M5 %gh22" % (y - 6), sw=2.5))


# --- file and edit commands -------------------------------------------------

@icon("NewBtn", "new")
def _new():
    return page() + circle(24, 24, 6, fill=GREEN, stroke=INK, sw=1) + path("M24 20.5v7M20.5 24h7", stroke=PAPER, sw=2)


@icon("OpenBtn", "open")
def _open():
    return folder()


@icon("SaveBtn", "save")
def _save():
    return floppy()


@icon("saveAll")
def _save_as():
    return floppy(2, 2, 22) + path("M17 30l2-6 8-8 4 4-8 8z", fill=YELLOW, sw=1.2)


@icon("ExitButton")
def _exit():
    return (rect(4, 3, 14, 26, fill=BROWN, rx=1) + circle(14.5, 17, 1.3, fill=YELLOW, stroke="none", sw=0) +
            path("M17 16h11M24 11l5 5-5 5", stroke=RED, sw=3))


@icon("undo")
def _undo():
    return path("M9 12h12a7 7 0 0 1 0 14h-8", sw=3, stroke=BLUE) + path("M3 12l8-7v14z", fill=BLUE, stroke=BLUE, sw=1)


@icon("redo")
def _redo():
    return path("M23 12h-12a7 7 0 0 0 0 14h8", sw=3, stroke=BLUE) + path("M29 12l-8-7v14z", fill=BLUE, stroke=BLUE, sw=1)


@icon("copy")
def _copy():
    return rect(4, 3, 16, 20, rx=1) + rect(12, 9, 16, 20, rx=1) + path("M15 15h10M15 19h10M15 23h7", sw=1)


@icon("cut")
def _cut():
    return (path("M10 3l11 17M22 3l-11 17", sw=2) + circle(9, 24, 4.5, fill="none", stroke=RED, sw=2.5) +
            circle(23, 24, 4.5, fill="none", stroke=RED, sw=2.5))


@icon("paste")
def _paste():
    return (rect(4, 5, 20, 24, fill=BROWN, rx=2) + rect(10, 2, 8, 6, fill=LIGHTGREY, rx=1) +
            rect(13, 12, 16, 18, rx=1) + path("M16 18h10M16 22h10M16 26h7", sw=1))


@icon("PrintBtn")
def _print():
    return (rect(8, 3, 16, 10) + rect(3, 12, 26, 11, fill=GREY, rx=2) + rect(8, 19, 16, 10) +
            path("M11 23h10M11 26h7", sw=1) + circle(25, 15.5, 1.2, fill=LIGHTGREEN, stroke="none", sw=0))


@icon("PreferencesBtn")
def _prefs():
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(path("M%g %gL%g %g" % (16 + 9 * math.cos(a), 16 + 9 * math.sin(a),
                                            16 + 13 * math.cos(a), 16 + 13 * math.sin(a)), stroke=GREY, sw=4.5))
    return "".join(teeth) + circle(16, 16, 10, fill=GREY, stroke=INK, sw=1) + circle(16, 16, 4, fill=PAPER, stroke=INK, sw=1)


@icon("cancel")
def _cancel():
    return circle(16, 16, 13, fill=RED, stroke=INK, sw=1) + path("M10 10l12 12M22 10l-12 12", stroke=PAPER, sw=3.5)


@icon("connet")
def _connected():
    return circle(16, 16, 13, fill=GREEN, stroke=INK, sw=1) + path("M9 16l5 5 9-10", stroke=PAPER, sw=3.5)


@icon("wait")
def _wait():
    return (path("M8 3h16M8 29h16", sw=2.5) + path("M9 3c0 8 6 9 6 13s-6 5-6 13h14c0-8-6-9-6-13s6-5 6-13z", fill=PAPER) +
            path("M11 27c1-4 4-5 5-6c1 1 4 2 5 6z", fill=ORANGE, stroke="none", sw=0))


def _spinner(frame):
    parts = []
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        c = GREEN if i == frame else LIGHTGREY
        parts.append(circle(16 + 10 * math.cos(a), 16 + 10 * math.sin(a), 4.5, fill=c, stroke=INK, sw=1))
    return "".join(parts)


for _f in range(5):
    ICONS["anit%d" % (_f + 1)] = (lambda f=_f: _spinner(f))


# --- manager commands -------------------------------------------------------

@icon("SetFunBtn")
def _setfun():
    return (scale_body(18) + rect(9, 22, 14, 5, fill=PAPER, stroke=INK, sw=1) +
            path("M20 2l2 2.5 3-.5.5 3 2.5 2-2.5 2-.5 3-3-.5-2 2.5-2-2.5-3 .5-.5-3-2.5-2 2.5-2 .5-3 3 .5z", fill=ORANGE, sw=1))


@icon("CommBtn")
def _comm():
    return (rect(2, 5, 11, 9, fill=LIGHTBLUE, rx=1) + rect(19, 18, 11, 9, fill=LIGHTBLUE, rx=1) +
            path("M7.5 14v7h11.5M24.5 18v-7h-11.5", sw=2) + circle(13, 21, 2, fill=YELLOW, sw=1) +
            circle(19, 11, 2, fill=YELLOW, sw=1))


@icon("Testbtn")
def _test():
    return (scale_body(16) + path("M3 27h6l3-6 4 9 3-5h10", stroke=GREEN, sw=2.5))


@icon("DownloadBtn")
def _download():
    return rect(3, 22, 26, 7, fill=LIGHTGREY, rx=2) + down_arrow(16, 2, 23, GREEN)


@icon("UploadBtn")
def _upload():
    return rect(3, 22, 26, 7, fill=LIGHTGREY, rx=2) + up_arrow(16, 2, 21, BLUE)


@icon("LabelBtn")
def _label():
    return (path("M3 9l8-6h18v26h-18l-8-6z", fill=YELLOW) + circle(8, 16, 2, fill=PAPER) +
            path("M14 9h11M14 13h11", sw=1.5) + path("M14 18v7M16 18v7M19 18v7M21 18v7M24 18v7", sw=1.2))


@icon("PLUBtn")
def _plu():
    return (rect(3, 3, 26, 26, fill=PAPER) + rect(3, 3, 26, 7, fill=GREEN, stroke=INK) +
            path("M3 16h26M3 22h26M12 10v19", sw=1) + text(16, 9, "PLU", 7, fill=PAPER))


@icon("WJB1000")
def _app_manager():
    return (rect(2, 19, 28, 11, fill=BLUE, rx=2) + rect(5, 22, 12, 5, fill="#b8e0a0", stroke=INK, sw=1) +
            path("M20 23h6M20 26h6", stroke=PAPER, sw=1.5) + path("M4 15h24l-2 4h-20z", fill=LIGHTGREY) +
            path("M9 3h14v9h-14z", fill=PAPER) + path("M11 6h10M11 9h7", sw=1))


@icon("downloadfont")
def _downloadfont():
    return text(11, 22, "A", 22, fill=INK) + down_arrow(25, 8, 30, GREEN)


# --- text style and fill ----------------------------------------------------

@icon("textbold")
def _bold():
    return text(16, 25, "B", 26, weight="bold")


@icon("textitalic")
def _italic():
    return text(16, 25, "I", 26, weight="bold", style="italic", fill=INK)


@icon("textunder")
def _under():
    return text(16, 23, "U", 24, weight="bold") + path("M6 28h20", sw=2.5)


@icon("backgroundColor")
def _bucket():
    return (path("M5 14l10-10 11 11-10 10z", fill=LIGHTGREY) + path("M5 14h21", sw=1) +
            path("M26 15c2 4 4 7 4 9a2.2 2.2 0 0 1-4 0c0-2 0-5 0-9z", fill=BLUE, sw=1) +
            rect(2, 27, 20, 4, fill=BLUE, stroke=INK, sw=1))


def _diagonal(x, rising):
    # One hatch line through the 4..28 square, cut to the square (no clip paths in SVG Tiny).
    lo, hi = max(0.0, (4 - x) / 24.0), min(1.0, (28 - x) / 24.0)
    if lo >= hi:
        return ""
    y0, y1 = (28 - 24 * lo, 28 - 24 * hi) if rising else (4 + 24 * lo, 4 + 24 * hi)
    return path("M%g %gL%g %g" % (x + 24 * lo, y0, x + 24 * hi, y1), sw=1.5)


_PATTERNS = {
    0: '<rect x="4" y="4" width="24" height="24" fill="%s"/>' % INK,
    1: "",
    2: "".join(path("M4 %dh24" % y, sw=1.5) for y in range(7, 28, 5)),
    3: "".join(path("M%d 4v24" % x, sw=1.5) for x in range(7, 28, 5)),
    4: "".join(_diagonal(x, True) for x in range(-20, 28, 6)),
    5: "".join(_diagonal(x, False) for x in range(-20, 28, 6)),
    6: "".join(path("M4 %dh24M%d 4v24" % (y, y), sw=1.5) for y in range(7, 28, 5)),
    7: "".join(_diagonal(x, True) + _diagonal(x, False) for x in range(-20, 28, 6)),
}
for _i, _pat in _PATTERNS.items():
    ICONS["fill%d" % _i] = (lambda p=_pat: rect(4, 4, 24, 24, fill=PAPER, sw=0, stroke="none") + p
                            + rect(4, 4, 24, 24, fill="none", stroke=INK, sw=1.5))

for _pt, _w in ((1, 2), (2, 3), (3, 4), (4, 5), (6, 7), (10, 10), (17, 15)):
    ICONS["line%dpt" % _pt] = (lambda w=_w: '<rect x="2" y="%g" width="28" height="%g" fill="%s"/>' % (16 - w / 2, w, INK))


# --- drawing tools ----------------------------------------------------------

@icon("Select")
def _select():
    return path("M8 3v22l6-6 4 10 4-2-4-9h8z", fill=PAPER, sw=1.8)


@icon("pen1")
def _pen():
    return path("M5 27l2-7 15-15 5 5-15 15z", fill=YELLOW) + path("M5 27l2-7 5 5z", fill=INK, sw=1) + \
        path("M19 8l5 5", sw=1)


@icon("55")
def _texttool():
    return text(13, 25, "A", 24, fill=INK) + path("M25 6v22M22 6h6M22 28h6", stroke=BLUE, sw=2)


@icon("line")
def _line():
    return path("M5 27L27 5", sw=3)


@icon("rectangle")
def _rect():
    return rect(4, 7, 24, 18, fill="none", sw=2.5)


@icon("rectangleFill")
def _rect_fill():
    return rect(4, 7, 24, 18, fill=LIGHTBLUE, sw=2.5)


@icon("roundedReactangle")
def _rrect():
    return rect(4, 7, 24, 18, fill="none", sw=2.5, rx=6)


@icon("roundedReactangleFill")
def _rrect_fill():
    return rect(4, 7, 24, 18, fill=LIGHTBLUE, sw=2.5, rx=6)


@icon("ellipse")
def _ellipse():
    return '<ellipse cx="16" cy="16" rx="13" ry="9" fill="none" stroke="%s" stroke-width="2.5"/>' % INK


@icon("ellipseFill")
def _ellipse_fill():
    return '<ellipse cx="16" cy="16" rx="13" ry="9" fill="%s" stroke="%s" stroke-width="2.5"/>' % (LIGHTBLUE, INK)


@icon("eraser")
def _eraser():
    return (path("M4 20l12-12 12 12-7 7h-10z", fill="#f4a6a6", sw=1.5) + path("M10 14l12 12", sw=1.5) +
            path("M11 27h18", sw=1.5))


@icon("remove")
def _remove():
    return (path("M7 9h18l-2 20h-14z", fill=LIGHTGREY) + path("M4 9h24M12 9v-4h8v4", sw=2) +
            path("M13 13v12M16 13v12M19 13v12", sw=1.2) + path("M18 18l10 10M28 18l-10 10", stroke=RED, sw=3))


@icon("SelectBlock")
def _select_block():
    return rect(3, 3, 26, 26, fill="none", stroke=INK, sw=2, extra=' stroke-dasharray="4 3"') + \
        rect(9, 9, 14, 14, fill=LIGHTBLUE, stroke=BLUE, sw=1)


# --- data fields ------------------------------------------------------------

@icon("comp1")
def _barcode():
    bars = [(3, 2), (6, 1), (8, 3), (12, 1), (14, 2), (17, 1), (19, 3), (23, 1), (25, 2), (28, 1)]
    return "".join('<rect x="%d" y="4" width="%d" height="19" fill="%s"/>' % (x, w, INK) for x, w in bars) + \
        text(16, 30, "1234", 7.5, weight="normal")


@icon("comp2")
def _name():
    return badge("Abc", BLUE, size=13, sub="NAME")


@icon("comp3")
def _unit_price():
    return badge("$/kg", ORANGE, size=11)


@icon("comp4")
def _weight():
    return path("M8 12h16l4 17h-24z", fill=GREY) + circle(16, 8, 4, fill="none", stroke=INK, sw=2.5) + \
        text(16, 25, "kg", 10, fill=PAPER)


@icon("comp5")
def _price():
    return path("M2 11l7-7h21v24h-21l-7-7z", fill=GREEN, sw=1.2) + circle(8, 16, 1.8, fill=PAPER, sw=1) + \
        text(20, 21, "$", 15, fill=PAPER)


@icon("comp6")
def _valid_date():
    return calendar("EXP", RED)


@icon("comp7")
def _pack_date():
    return calendar("PKG", BLUE)


@icon("ProductionDate")
def _prod_date():
    return calendar("PRD", GREEN)


@icon("SalesDate")
def _sale_date():
    return calendar("SALE", ORANGE)


@icon("ValidTime1")
def _valid_time():
    return clock("EXP", RED)


@icon("package_time")
def _pack_time():
    return clock("PKG", BLUE)


def _bubble(n):
    return path("M3 5h26v17h-15l-7 6v-6h-4z", fill="#fce94f", sw=1.5) + text(16, 19, "M" + n, 12)


ICONS["comp8"] = lambda: _bubble("1")
ICONS["comp9"] = lambda: _bubble("2")


@icon("comp10")
def _lfcode():
    return badge("LF", PURPLE, size=15)


@icon("comp11")
def _head():
    return page(5, 3, 22, 26) + rect(7, 9, 18, 7, fill=BLUE, stroke="none", sw=0) + text(16, 15, "HEAD", 6, fill=PAPER)


@icon("comp12")
def _bottom():
    return page(5, 3, 22, 26) + rect(7, 20, 18, 7, fill=BLUE, stroke="none", sw=0) + text(16, 26, "FOOT", 6, fill=PAPER)


@icon("comp13")
def _rebate():
    return path("M2 11l7-7h21v24h-21l-7-7z", fill=RED, sw=1.2) + circle(8, 16, 1.8, fill=PAPER, sw=1) + \
        text(20, 21, "%", 14, fill=PAPER)


@icon("comp14")
def _unit_price_rebate():
    return badge("%/kg", RED, size=10)


@icon("comp15")
def _code():
    return badge("No.", GREY, size=12)


@icon("comp16")
def _tare():
    return scale_body(20) + path("M6 14c0 4 20 4 20 0", fill=PAPER, sw=1.5) + text(16, 11, "T", 11, fill=RED)


@icon("Gross_weight")
def _gross():
    return path("M8 12h16l4 17h-24z", fill=INK) + circle(16, 8, 4, fill="none", stroke=INK, sw=2.5) + \
        text(16, 26, "G", 12, fill=PAPER)


@icon("Ice_Content")
def _ice():
    arms = "".join(path("M16 16L%g %g" % (16 + 13 * math.cos(a), 16 + 13 * math.sin(a)), stroke=BLUE, sw=2.5)
                   for a in [i * math.pi / 3 for i in range(6)])
    return arms + circle(16, 16, 3, fill=LIGHTBLUE, stroke=BLUE, sw=1.5)


@icon("Nutrition_info")
def _nutrition():
    return rect(5, 2, 22, 28) + text(16, 10, "NUTR", 6.5) + path("M8 13h16M8 18h16M8 23h16", sw=1) + \
        path("M8 13h10M8 18h6M8 23h12", stroke=GREEN, sw=3)


@icon("comp22")
def _page_number():
    return page(6, 2, 20, 27) + text(16, 24, "#", 14, fill=BLUE)


@icon("comp23")
def _trace():
    return (path("M7 24C7 14 25 18 25 8", sw=2, extra=' stroke-dasharray="3 2"') +
            circle(7, 25, 3.5, fill=GREEN, sw=1.2) + circle(16, 16, 3, fill=YELLOW, sw=1.2) +
            circle(25, 7, 3.5, fill=RED, sw=1.2))


@icon("ClerkNo")
def _clerk():
    return circle(12, 9, 5, fill=LIGHTBLUE, sw=1.2) + path("M3 28c0-8 4-12 9-12s9 4 9 12z", fill=LIGHTBLUE, sw=1.2) + \
        text(25, 29, "#", 12, fill=RED)


@icon("qrcodebmp")
def _qr():
    s = ""
    for x, y in ((3, 3), (19, 3), (3, 19)):
        s += rect(x + 1, y + 1, 8, 8, fill="none", stroke=INK, sw=2) + rect(x + 3.5, y + 3.5, 3, 3, fill=INK, stroke="none", sw=0)
    cells = [(15, 4), (15, 8), (15, 12), (19, 15), (23, 15), (27, 15), (15, 19), (19, 23), (23, 19), (27, 23),
             (23, 27), (15, 27), (4, 15), (8, 15), (27, 27)]
    s += "".join('<rect x="%d" y="%d" width="3" height="3" fill="%s"/>' % (x, y, INK) for x, y in cells)
    return s


@icon("SalesNum")
def _sale_number():
    return (path("M7 2h18v28l-3-2-3 2-3-2-3 2-3-2-3 2z", fill=PAPER) + text(16, 15, "No", 8) +
            text(16, 24, "0001", 6.5, weight="normal"))


@icon("SuperName")
def _supplier_name():
    return (path("M3 29v-16l13-9 13 9v16z", fill="#e9b96e") + rect(12, 19, 8, 10, fill=BROWN, stroke=INK, sw=1) +
            text(16, 16, "SUP", 6.5))


@icon("SuperAddress")
def _supplier_address():
    return path("M16 30c-6-8-10-13-10-18a10 10 0 0 1 20 0c0 5-4 10-10 18z", fill=RED, sw=1.2) + \
        circle(16, 12, 4, fill=PAPER, sw=1)


@icon("SuperTel")
def _supplier_tel():
    return path("M8 3l5 6-3 4c2 4 5 7 9 9l4-3 6 5-3 5c-11 0-22-11-22-22z", fill=GREEN, sw=1.2)


@icon("CDName")
def _origin():
    return (circle(16, 16, 13, fill=LIGHTBLUE, stroke=BLUE, sw=1.5) +
            path("M3 16h26M16 3c-8 8-8 18 0 26M16 3c8 8 8 18 0 26M6 9h20M6 23h20", stroke=BLUE, sw=1))


@icon("PL")
def _ingredients():
    return (rect(5, 3, 22, 26) + circle(10, 10, 2, fill=GREEN, sw=0.8) + circle(10, 16, 2, fill=ORANGE, sw=0.8) +
            circle(10, 22, 2, fill=RED, sw=0.8) + path("M14 10h10M14 16h10M14 22h10", sw=1.5))


@icon("CCFS")
def _storage():
    return (rect(7, 2, 18, 28, fill=PAPER, rx=2) + path("M7 12h18", sw=1.5) + path("M10 6v3M10 15v5", sw=2) +
            circle(19, 22, 4.5, fill=LIGHTBLUE, stroke=BLUE, sw=1) + path("M19 17v10M14.5 22h9", stroke=BLUE, sw=1))


@icon("Unit")
def _unit():
    return badge("kg", GREY, size=10, sub="pcs")


@icon("HeatAndEat")
def _heat_and_eat():
    return (path("M3 16h26c0 8-6 13-13 13s-13-5-13-13z", fill=ORANGE) +
            path("M10 12c-2-2 2-4 0-7M16 12c-2-2 2-4 0-7M22 12c-2-2 2-4 0-7", stroke=RED, sw=1.5))


HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT, old))
    for name, draw in sorted(ICONS.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(HEADER + draw() + "\n</svg>\n")
    with open(os.path.join(HERE, "icons.qrc"), "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
        for name in sorted(ICONS):
            f.write("  <file>icons/%s.svg</file>\n" % name)
        f.write("</qresource>\n</RCC>\n")
    print("%d icons" % len(ICONS))


if __name__ == "__main__":
    main()
