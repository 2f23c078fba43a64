#!/usr/bin/env python3
"""Writes every picture of Kestrava as an SVG file beside this script.

The circuit schematics share one style: grey background, black wires,
dark-grey devices, blue voltage arrows and red current arrows. Each schematic
is laid out by hand in pixel coordinates from the symbols defined below.

Run from anywhere:  python3 assets/generate_pictures.py
It also writes the application icon desktop/kestrava.svg.
"""

import math
import os

FONT = "Liberation Sans, Arial, sans-serif"

BACKGROUND = (192, 192, 192)
BLACK = (0, 0, 0)
DEVICE = (100, 100, 100)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
WHITE = (255, 255, 255)

OUT_DIR = os.path.dirname(os.path.abspath(__file__))


def rgb(colour):
    return "rgb(%d,%d,%d)" % colour


def num(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# --------------------------------------------------------------------------
# Plain SVG document


class Svg:
    """An SVG document with three layers drawn in order: wires, devices, notes."""

    def __init__(self, width, height, background=BACKGROUND):
        self.width = width
        self.height = height
        self.background = background
        self.defs = []
        self.wires = []
        self.devices = []
        self.notes = []

    # Basic shapes; `layer` is one of the three lists above.

    def line(self, x1, y1, x2, y2, colour=BLACK, width=1, layer=None, extra=""):
        (self.wires if layer is None else layer).append(
            '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
            % (num(x1), num(y1), num(x2), num(y2), rgb(colour), num(width), extra))

    def polyline(self, points, colour=BLACK, width=1, layer=None):
        (self.wires if layer is None else layer).append(
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="miter"/>'
            % (" ".join("%s,%s" % (num(x), num(y)) for x, y in points), rgb(colour), num(width)))

    def polygon(self, points, fill, stroke=None, width=1, layer=None):
        stroke_attr = ' stroke="%s" stroke-width="%s"' % (rgb(stroke), num(width)) if stroke else ""
        (self.devices if layer is None else layer).append(
            '<polygon points="%s" fill="%s"%s/>'
            % (" ".join("%s,%s" % (num(x), num(y)) for x, y in points), fill if isinstance(fill, str) else rgb(fill), stroke_attr))

    def rect(self, x, y, w, h, fill, stroke=None, width=1, layer=None, rx=0):
        stroke_attr = ' stroke="%s" stroke-width="%s"' % (rgb(stroke) if isinstance(stroke, tuple) else stroke, num(width)) if stroke else ""
        round_attr = ' rx="%s"' % num(rx) if rx else ""
        (self.devices if layer is None else layer).append(
            '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>'
            % (num(x), num(y), num(w), num(h), round_attr, fill if isinstance(fill, str) else rgb(fill), stroke_attr))

    def circle(self, cx, cy, r, fill, stroke=None, width=1, layer=None):
        stroke_attr = ' stroke="%s" stroke-width="%s"' % (rgb(stroke) if isinstance(stroke, tuple) else stroke, num(width)) if stroke else ""
        (self.devices if layer is None else layer).append(
            '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>'
            % (num(cx), num(cy), num(r), fill if isinstance(fill, str) else rgb(fill), stroke_attr))

    def path(self, d, stroke=DEVICE, width=1, fill="none", layer=None):
        (self.devices if layer is None else layer).append(
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (d, fill if isinstance(fill, str) else rgb(fill), rgb(stroke) if isinstance(stroke, tuple) else stroke, num(width)))

    def text(self, x, y, content, colour=BLACK, size=10, anchor="start", weight=None,
             style=None, family=FONT, layer=None):
        attrs = ' font-weight="%s"' % weight if weight else ""
        attrs += ' font-style="%s"' % style if style else ""
        if anchor != "start":
            attrs += ' text-anchor="%s"' % anchor
        (self.notes if layer is None else layer).append(
            '<text x="%s" y="%s" font-family="%s" font-size="%s" fill="%s"%s>%s</text>'
            % (num(x), num(y), family, num(size), rgb(colour), attrs, escape(content)))

    def raw(self, markup, layer=None):
        (self.devices if layer is None else layer).append(markup)

    def render(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height)]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        if self.background is not None:
            fill = self.background if isinstance(self.background, str) else rgb(self.background)
            out.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (self.width, self.height, fill))
        # Thin wires sit on pixel centres so that they stay sharp at 1x.
        out.append('<g transform="translate(0.5,0.5)">')
        out.extend(self.wires)
        out.extend(self.devices)
        out.append("</g>")
        out.extend(self.notes)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, key):
        with open(os.path.join(OUT_DIR, key + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.render())


# --------------------------------------------------------------------------
# Schematic symbols

# Unit vectors along a direction, and the perpendicular used for gates and
# bases (down for horizontal devices, right for vertical ones).
AXES = {
    "right": ((1, 0), (0, 1)),
    "left": ((-1, 0), (0, 1)),
    "down": ((0, 1), (1, 0)),
    "up": ((0, -1), (1, 0)),
}


def arrow_head(tip_x, tip_y, from_x, from_y, length=5, half_width=2.5):
    dx, dy = tip_x - from_x, tip_y - from_y
    norm = math.hypot(dx, dy) or 1.0
    ux, uy = dx / norm, dy / norm
    bx, by = tip_x - ux * length, tip_y - uy * length
    return [(tip_x, tip_y), (bx - uy * half_width, by + ux * half_width),
            (bx + uy * half_width, by - ux * half_width)]


class Schematic(Svg):
    """A circuit drawing with the program's symbols."""

    def wire(self, *points):
        self.polyline(points)

    def wire_with_hops(self, x, y1, y2, hops):
        """A vertical wire from y1 to y2 that jumps over the horizontal wires at `hops`."""
        step = 1 if y2 > y1 else -1
        d = "M%s,%s" % (num(x), num(y1))
        for h in sorted(hops, reverse=(step < 0)):
            d += " L%s,%s A3.5,3.5 0 0,%d %s,%s" % (num(x), num(h - 3.5 * step), 1 if step > 0 else 0,
                                                    num(x), num(h + 3.5 * step))
        d += " L%s,%s" % (num(x), num(y2))
        self.path(d, stroke=BLACK, layer=self.wires)

    def junction(self, x, y):
        self.circle(x, y, 2, BLACK, layer=self.wires)

    def erase(self, x1, y1, x2, y2):
        """Hides the wire under a symbol that has a gap (capacitor, inductor, switch)."""
        self.line(x1, y1, x2, y2, BACKGROUND, 3, layer=self.devices)

    def terminal(self, x, y, label=None, dx=-9, dy=3.5, anchor="middle"):
        self.circle(x, y, 2.5, DEVICE, layer=self.notes)
        if label:
            self.text(x + dx, y + dy, label, BLACK, 10, anchor)

    def heading(self, x, y, label="réseau", anchor="start"):
        self.text(x, y, label, BLACK, 10, anchor)

    def diode(self, x, y, direction, gate=False, gate_side=1):
        """A diode centred on (x, y), conducting towards `direction`; with a gate it is a thyristor."""
        (ux, uy), (vx, vy) = AXES[direction]
        vx, vy = vx * gate_side, vy * gate_side

        def at(u, v):
            return (x + ux * u + vx * v, y + uy * u + vy * v)

        self.polygon([at(-4, -5), at(-4, 5), at(4, 0)], DEVICE)
        self.line(*at(4, -5), *at(4, 5), DEVICE, 1.6, layer=self.devices)
        if gate:
            self.line(*at(3, 2.5), *at(7, 8), DEVICE, 1.4, layer=self.devices)

    def thyristor(self, x, y, direction, gate_side=1):
        self.diode(x, y, direction, gate=True, gate_side=gate_side)

    def transistor(self, x, y, direction, base_side=-1):
        """A bipolar switch whose collector-emitter path is centred on (x, y),
        conducting towards `direction`; the base lead points to `base_side`."""
        (ux, uy), (vx, vy) = AXES[direction]
        vx, vy = vx * base_side, vy * base_side

        def at(u, v):
            return (x + ux * u + vx * v, y + uy * u + vy * v)

        self.erase(*at(-7, 0), *at(7, 0))
        self.line(*at(-5, 6), *at(5, 6), DEVICE, 2, layer=self.devices)
        self.line(*at(-3, 6), *at(-7, 0), DEVICE, 1.2, layer=self.devices)
        self.line(*at(3, 6), *at(7, 0), DEVICE, 1.2, layer=self.devices)
        tip = at(7, 0)
        start = at(3, 6)
        self.polygon(arrow_head(tip[0], tip[1], start[0], start[1], 4, 2), DEVICE)
        self.line(*at(0, 6), *at(0, 11), DEVICE, 1.2, layer=self.devices)
        return at(0, 11)

    def resistor(self, x, y, vertical=True, label="R"):
        w, h = (12, 24) if vertical else (24, 12)
        self.rect(x - w / 2, y - h / 2, w, h, BACKGROUND, DEVICE, 1.5)
        if label:
            self.text(x + 0.5, y + 4, label, BLACK, 10, "middle")

    def inductor(self, x, y, vertical=True, turns=4, radius=3.5):
        """Loops bulging to the right (vertical) or upwards (horizontal)."""
        length = 2 * radius * turns
        if vertical:
            self.erase(x, y - length / 2, x, y + length / 2)
            d = "M%s,%s" % (num(x), num(y - length / 2))
            for i in range(turns):
                d += " A%s,%s 0 0,1 %s,%s" % (num(radius), num(radius), num(x), num(y - length / 2 + 2 * radius * (i + 1)))
        else:
            self.erase(x - length / 2, y, x + length / 2, y)
            d = "M%s,%s" % (num(x - length / 2), num(y))
            for i in range(turns):
                d += " A%s,%s 0 0,1 %s,%s" % (num(radius), num(radius), num(x - length / 2 + 2 * radius * (i + 1)), num(y))
        self.path(d, DEVICE, 1.5)
        return length

    def capacitor(self, x, y, vertical=True):
        """Two plates; `vertical` means the wire through it runs vertically."""
        if vertical:
            self.erase(x, y - 3, x, y + 3)
            self.line(x - 8, y - 3, x + 8, y - 3, DEVICE, 2, layer=self.devices)
            self.line(x - 8, y + 3, x + 8, y + 3, DEVICE, 2, layer=self.devices)
        else:
            self.erase(x - 3, y, x + 3, y)
            self.line(x - 3, y - 8, x - 3, y + 8, DEVICE, 2, layer=self.devices)
            self.line(x + 3, y - 8, x + 3, y + 8, DEVICE, 2, layer=self.devices)

    def motor(self, x, y, r=11, lines=("M", "=")):
        self.circle(x, y, r, BACKGROUND, DEVICE, 1.5)
        if len(lines) == 1:
            self.text(x, y + 3.5, lines[0], BLACK, 10, "middle", layer=self.devices)
        else:
            self.text(x, y - 1, lines[0], BLACK, 9, "middle", layer=self.devices)
            self.text(x, y + 8, lines[1], BLACK, 9, "middle", layer=self.devices)

    def load(self, x, y, label="récepteur", w=52, h=15):
        """The load box centred on (x, y)."""
        self.rect(x - w / 2, y - h / 2, w, h, DEVICE)
        self.text(x + 0.5, y + 3.8, label, WHITE, 9, "middle")

    def block(self, x, y, w, h, label, label_y=None):
        """A converter block: a box with the converter's name beside it."""
        self.rect(x - w / 2, y - h / 2, w, h, BACKGROUND, DEVICE, 1.5)
        self.text(x, label_y if label_y is not None else y + h / 2 + 10, label, BLACK, 9, "middle")

    def voltage(self, x1, y1, x2, y2, label, lx, ly, anchor="middle"):
        """A voltage arrow from (x1, y1) to the tip (x2, y2)."""
        head = arrow_head(x2 + 0.5, y2 + 0.5, x1 + 0.5, y1 + 0.5)
        self.line(x1, y1, (head[1][0] + head[2][0]) / 2 - 0.5, (head[1][1] + head[2][1]) / 2 - 0.5, BLUE, 1, layer=self.notes,
                  extra=' transform="translate(0.5,0.5)"')
        self.polygon(head, BLUE, layer=self.notes)
        self.text(lx, ly, label, BLUE, 10, anchor)

    def voltage_arc(self, x1, y1, x2, y2, bulge, label, lx, ly, anchor="middle"):
        """A curved voltage arrow from (x1, y1) to (x2, y2); `bulge` moves the
        control point off the chord (negative is upwards)."""
        cx, cy = (x1 + x2) / 2, (y1 + y2) / 2 + 2 * bulge
        head = arrow_head(x2, y2, cx, cy)
        ex, ey = (head[1][0] + head[2][0]) / 2, (head[1][1] + head[2][1]) / 2
        self.notes.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="1"/>'
                          % (num(x1), num(y1), num(cx), num(cy), num(ex), num(ey), rgb(BLUE)))
        self.polygon(head, BLUE, layer=self.notes)
        self.text(lx, ly, label, BLUE, 10, anchor)

    def current(self, x, y, direction, label, lx, ly, anchor="middle"):
        """A short current arrow on a wire, centred on (x, y)."""
        (ux, uy), _ = AXES[direction]
        tail = (x + 0.5 - ux * 5, y + 0.5 - uy * 5)
        tip = (x + 0.5 + ux * 5, y + 0.5 + uy * 5)
        self.notes.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.6"/>'
                          % (num(tail[0]), num(tail[1]), num(x + 0.5 + ux), num(y + 0.5 + uy), rgb(RED)))
        self.polygon(arrow_head(tip[0], tip[1], tail[0], tail[1], 6, 3), RED, layer=self.notes)
        self.text(lx, ly, label, RED, 10, anchor)


# --------------------------------------------------------------------------
# Single-phase bridges (150 x 200)
#
# Two rows of horizontal devices: the upper row joins at the positive output,
# the lower row at the negative one; the left ends form the supply node
# reached from P, the right ends the node reached from N.

def pd2(key, kinds, load_label="récepteur"):
    """kinds: the device of each place, upper-left, upper-right, lower-left, lower-right."""
    s = Schematic(150, 200)
    left, mid, right = 44, 86, 128
    top_row, bottom_row = 52, 100
    rail_top, rail_right = 24, 142
    load_y = 168
    p_y, n_y = 78, 124

    s.heading(4, 14)
    # Supply terminals and their leads.
    s.wire((10, p_y), (left, p_y))
    s.wire((10, n_y), (right, n_y), (right, bottom_row))
    s.junction(left, p_y)
    s.junction(right, bottom_row)
    # Bridge.
    s.wire((left, top_row), (right, top_row))
    s.wire((left, bottom_row), (mid, bottom_row))
    s.wire((mid, bottom_row), (right, bottom_row))
    s.wire((left, top_row), (left, bottom_row))
    s.wire((right, top_row), (right, bottom_row))
    s.junction(mid, top_row)
    s.junction(mid, bottom_row)
    # Outputs: positive over the top to the right, negative down to the load.
    s.wire((mid, top_row), (mid, rail_top), (rail_right, rail_top), (rail_right, load_y), (112, load_y))
    s.wire_with_hops(mid, bottom_row, 146, [n_y])
    s.wire((mid, 146), (30, 146), (30, load_y), (60, load_y))

    places = [((left + mid) / 2, top_row, "right"), ((mid + right) / 2, top_row, "left"),
              ((left + mid) / 2, bottom_row, "left"), ((mid + right) / 2, bottom_row, "right")]
    for (x, y, direction), kind in zip(places, kinds):
        s.diode(x, y, direction, gate=(kind == "T"))

    s.load(86, load_y, load_label)

    s.terminal(10, p_y, "P", -1, -6, "start")
    s.terminal(10, n_y, "N", -1, 15, "start")
    s.voltage(17, n_y - 3, 17, p_y + 3, "V", 20, (p_y + n_y) / 2 + 4, "start")
    s.current(27, n_y, "left", "i", 27, n_y - 4)
    # Voltage across the upper-right device and its current.
    s.voltage(119, 43, 95, 43, "Ud", 107, 39)
    s.current(120, top_row, "left", "id", 120, top_row + 13)
    s.current(127, load_y, "left", "ic", 127, load_y - 5)
    s.voltage(60, 186, 112, 186, "Uc", 38, 190)
    s.save(key)


# --------------------------------------------------------------------------
# Three-phase half-wave rectifier (150 x 250)

def p3(key, device, load_label="récepteur"):
    s = Schematic(150, 250)
    lines = [62, 92, 122]
    n_y, bus_x, load_y = 200, 126, 200
    s.heading(6, 36)
    for i, y in enumerate(lines):
        s.wire((14, y), (bus_x, y))
        s.terminal(14, y, str(i + 1), -8)
    s.wire((bus_x, lines[0]), (bus_x, load_y), (111, load_y))
    s.junction(bus_x, lines[1])
    s.junction(bus_x, lines[2])
    s.wire((14, n_y), (59, n_y))
    s.terminal(14, n_y, "N", -8)
    for y in lines:
        s.diode(100, y, "right", gate=(device == "T"))
    s.load(85, load_y, load_label)

    s.voltage(28, lines[1] - 3, 28, lines[0] + 3, "U", 32, (lines[0] + lines[1]) / 2 + 4, "start")
    s.voltage(28, n_y - 3, 28, lines[2] + 3, "V", 32, (lines[2] + n_y) / 2 + 4, "start")
    s.voltage(111, lines[0] - 10, 89, lines[0] - 10, "Ud", 100, lines[0] - 15)
    s.current(70, lines[0], "right", "id", 70, lines[0] + 13)
    s.current(bus_x, 160, "down", "ic", bus_x - 5, 164, "end")
    s.voltage(61, 218, 109, 218, "Uc", 85, 233)
    s.save(key)


# --------------------------------------------------------------------------
# Three-phase bridges (150 x 250) and the cycloconverter
#
# Each row is one arm: negative bus on the left, the phase in the middle,
# positive bus on the right. The phases come down from the terminals and
# jump over the arms above their own.

def three_phase_terminals(s, y, xs, n_x):
    s.heading(4, 12)
    for i, x in enumerate(xs):
        s.terminal(x, y, str(i + 1), -7)
    s.terminal(n_x, y, "N", 8)
    s.voltage_arc(xs[0], y - 3, xs[2], y - 3, -9, "U", (xs[0] + xs[2]) / 2, y - 15)
    s.voltage_arc(n_x, y - 3, xs[2] + 1, y - 3, -6, "V", (n_x + xs[2]) / 2 + 1, y - 12)


def pd3(key, left_kind, right_kind, load_label="récepteur"):
    s = Schematic(150, 250)
    xs, n_x, term_y = [52, 72, 92], 122, 44
    rows = [90, 126, 162]
    neg_x, pos_x, load_y = 14, 138, 206
    for i, (x, y) in enumerate(zip(xs, rows)):
        s.wire((neg_x, y), (pos_x, y))
        s.wire_with_hops(x, term_y, y, rows[:i])
        s.junction(x, y)
    s.wire((neg_x, rows[0]), (neg_x, load_y), (59, load_y))
    s.wire((pos_x, rows[0]), (pos_x, load_y), (111, load_y))
    for y in rows[1:]:
        s.junction(neg_x, y)
        s.junction(pos_x, y)
    for y in rows:
        s.diode(30, y, "right", gate=(left_kind == "T"))
        s.diode(120, y, "right", gate=(right_kind == "T"))
    s.load(85, load_y, load_label)

    three_phase_terminals(s, term_y, xs, n_x)
    s.current(xs[0], 62, "down", "i", xs[0] - 5, 66, "end")
    s.voltage(129, rows[0] - 10, 111, rows[0] - 10, "Ud", 120, rows[0] - 15)
    s.current(103, rows[0], "right", "id", 103, rows[0] + 13)
    s.current(pos_x, 186, "down", "ic", pos_x - 5, 190, "end")
    s.voltage(61, 224, 109, 224, "Uc", 85, 239)
    s.save(key)


def cycloconverter(key):
    s = Schematic(150, 250)
    xs, n_x, term_y = [52, 72, 92], 122, 40
    rows = [72, 96, 120, 144, 168, 192]
    neg_x, pos_x, load_y = 14, 138, 216
    # Rows 1-3 form the bridge conducting to the right, rows 4-6 the one
    # conducting to the left; phase k feeds rows k and k + 3.
    for i, y in enumerate(rows):
        s.wire((neg_x, y), (pos_x, y))
    for k, x in enumerate(xs):
        first, second = rows[k], rows[k + 3]
        hops = [y for y in rows if y < second and y not in (first,)]
        s.wire_with_hops(x, term_y, second, hops)
        s.junction(x, first)
        s.junction(x, second)
    s.wire((neg_x, rows[0]), (neg_x, load_y), (59, load_y))
    s.wire((pos_x, rows[0]), (pos_x, load_y), (111, load_y))
    for y in rows[1:]:
        s.junction(neg_x, y)
        s.junction(pos_x, y)
    for i, y in enumerate(rows):
        direction = "right" if i < 3 else "left"
        s.thyristor(30, y, direction)
        s.thyristor(120, y, direction)
    s.load(85, load_y, "récepteur")
    three_phase_terminals(s, term_y, xs, n_x)
    s.voltage(61, 233, 109, 233, "Uc", 40, 237)
    s.save(key)


# --------------------------------------------------------------------------
# AC voltage controllers (150 x 250)

def antiparallel_pair(s, x, top, bottom, spread=9):
    """Two thyristors head to tail between (x, top) and (x, bottom)."""
    mid = (top + bottom) / 2
    s.wire((x, top), (x - spread, top), (x - spread, bottom), (x, bottom))
    s.wire((x, top), (x + spread, top), (x + spread, bottom), (x, bottom))
    s.thyristor(x - spread, mid, "down", gate_side=-1)
    s.thyristor(x + spread, mid, "up", gate_side=1)
    s.junction(x, top)
    s.junction(x, bottom)


def ac_controller_single_phase(key):
    s = Schematic(150, 250)
    line_x, n_x, term_y = 52, 112, 44
    s.heading(30, 20)
    s.wire((line_x, term_y), (line_x, 230), (n_x, 230), (n_x, term_y))
    antiparallel_pair(s, line_x, 86, 132)
    s.resistor(line_x, 182)
    s.terminal(line_x, term_y, "1", -9)
    s.terminal(n_x, term_y, "N", 10)
    s.voltage(n_x - 4, term_y, line_x + 4, term_y, "V", (line_x + n_x) / 2, term_y - 5)
    s.current(line_x, 66, "down", "id", line_x - 5, 70, "end")
    s.voltage(76, 130, 76, 88, "Ud", 80, 113, "start")
    s.current(line_x, 150, "down", "ic", line_x - 5, 154, "end")
    s.voltage(70, 196, 70, 168, "Uc", 74, 186, "start")
    s.save(key)


def ac_controller_three_phase(key):
    s = Schematic(150, 250)
    xs, n_x, term_y = [46, 86, 126], 14, 40
    star_y = 214
    s.heading(4, 14)
    for x in xs:
        s.wire((x, term_y), (x, star_y))
        antiparallel_pair(s, x, 92, 136, spread=8)
        s.resistor(x, 184)
    s.wire((xs[0], star_y), (xs[2], star_y))
    s.junction(xs[1], star_y)
    s.text(xs[1], star_y + 14, "M", BLACK, 10, "middle")
    s.terminal(n_x, term_y, "N", 0, -7)
    for i, x in enumerate(xs):
        s.terminal(x, term_y, str(i + 1), 0, -7)
    s.voltage_arc(n_x + 3, term_y + 3, xs[0] - 3, term_y + 3, 7, "V", (n_x + xs[0]) / 2, term_y + 20)
    s.voltage_arc(xs[1] - 3, term_y + 3, xs[0] + 3, term_y + 3, 7, "U", (xs[0] + xs[1]) / 2, term_y + 20)
    s.current(xs[0], 74, "down", "id", xs[0] - 5, 78, "end")
    s.voltage(25, 134, 25, 94, "Ud", 22, 118, "end")
    s.current(xs[0], 154, "down", "ic", xs[0] - 5, 158, "end")
    s.voltage(30, 198, 30, 170, "Uc", 27, 188, "end")
    s.save(key)


# --------------------------------------------------------------------------
# Choppers (150 x 250)

def chopper_series(key):
    s = Schematic(150, 250)
    left, right, top = 16, 136, 30
    a_y, b_y, bottom = 96, 150, 212
    s.wire((left, top), (left, b_y), (left, bottom), (right, bottom), (right, top))
    s.wire((left, a_y), (right, a_y))
    s.wire((left, b_y), (right, b_y))
    for y in (a_y, b_y):
        s.junction(left, y)
        s.junction(right, y)
    s.inductor(left, 60)
    s.text(left + 8, 63, "L", BLACK, 10)
    s.capacitor(76, a_y, vertical=False)
    s.text(76, a_y - 11, "C", BLACK, 10, "middle")
    s.thyristor(left, 122, "down")
    s.diode(76, b_y, "left")
    length = s.inductor(50, bottom, vertical=False)
    s.text(50, bottom - 7, "Lc", BLACK, 10, "middle")
    s.motor(96, bottom)
    s.terminal(left, top)
    s.terminal(right, top)
    s.voltage(right - 5, top, left + 5, top, "E", 76, top - 5)
    s.voltage(35, 136, 35, 108, "Uh", 39, 125, "start")
    s.current(left, 138, "down", "ih", left + 13, 142, "start")
    s.current(104, b_y, "left", "id", 104, b_y - 5)
    s.current(122, bottom, "right", "im", 122, bottom - 5)
    s.voltage(right - 8, 232, left + 8, 232, "Uc", 76, 246)
    del length
    s.save(key)


def chopper_parallel(key):
    s = Schematic(150, 250)
    left, right, top = 12, 140, 40
    b_x, plus_x, rail_y, load_y = 74, 112, 190, 222
    s.wire((left, top), (right, top), (right, load_y), (102, load_y))
    s.wire((left, top), (left, load_y), (48, load_y))
    s.wire((left, rail_y), (plus_x, rail_y))
    s.wire((b_x, top), (b_x, rail_y))
    s.wire((plus_x, top), (plus_x, rail_y))
    s.junction(left, rail_y)
    s.junction(b_x, top)
    s.junction(b_x, rail_y)
    s.junction(plus_x, top)
    s.motor(28, top)
    s.inductor(57, top, vertical=False, turns=3)
    s.text(57, top - 7, "Lc", BLACK, 10, "middle")
    s.current(43, top, "right", "im", 43, top + 14)
    s.voltage(18, 64, 66, 64, "Uc", 42, 78)
    s.thyristor(b_x, 116, "down")
    s.current(b_x, 88, "down", "ih", b_x - 5, 92, "end")
    s.diode(92, top, "right")
    s.current(104, top, "right", "id", 104, top - 6)
    s.capacitor(plus_x, 116)
    s.text(plus_x + 11, 120, "C", BLACK, 10)
    s.load(75, load_y, "récepteur", w=54)
    s.voltage(50, 240, 100, 240, "E", 40, 244, "end")
    s.save(key)


def chopper_reversible(key):
    s = Schematic(150, 250)
    plus_x, minus_x, mid_x = 20, 138, 79
    top = 20
    upper_t, upper_d = 72, 94
    lower_t, lower_d = 186, 208
    c_y = 44
    s.wire((plus_x, top), (plus_x, lower_d))
    s.wire((minus_x, top), (minus_x, lower_d))
    s.wire((plus_x, c_y), (minus_x, c_y))
    for y in (upper_t, upper_d, lower_t, lower_d):
        s.wire((plus_x, y), (minus_x, y))
    s.wire((mid_x, upper_t), (mid_x, lower_d))
    for x in (plus_x, minus_x):
        for y in (c_y, upper_t, upper_d, lower_t):
            s.junction(x, y)
    for y in (upper_t, upper_d, lower_t, lower_d):
        s.junction(mid_x, y)
    s.capacitor((plus_x + mid_x) / 2 + 20, c_y, vertical=False)
    s.text((plus_x + mid_x) / 2 + 20, c_y - 11, "C", BLACK, 10, "middle")
    # Switches conduct from the positive side to the negative side; each
    # diode returns current the other way.
    for y, names in ((upper_t, ("T1", "T'1")), (lower_t, ("T2", "T'2"))):
        for x, name in zip(((plus_x + mid_x) / 2, (mid_x + minus_x) / 2), names):
            base = s.transistor(x, y, "right")
            s.text(base[0] + 3, base[1] + 4, name, BLACK, 9)
    for y, names in ((upper_d, ("D1", "D'1")), (lower_d, ("D2", "D'2"))):
        for x, name in zip(((plus_x + mid_x) / 2, (mid_x + minus_x) / 2), names):
            s.diode(x, y, "left")
            s.text(x, y + 15, name, BLACK, 9, "middle")
    s.inductor(mid_x, 124)
    s.text(mid_x + 8, 127, "Lc", BLACK, 10)
    s.motor(mid_x, 154)
    s.terminal(plus_x, top)
    s.terminal(minus_x, top)
    s.voltage(minus_x - 5, top, plus_x + 5, top, "E", mid_x, top - 5)
    s.current(mid_x, 107, "down", "i", mid_x - 5, 111, "end")
    s.voltage(104, 182, 104, 104, "Uc", 108, 146, "start")
    s.save(key)


# --------------------------------------------------------------------------
# Inverter drives (150 x 300)

def converter_block(s, x, top, label, device, marks):
    """A converter block 70 x 36 with its switch symbol, its name inside and
    the marks of its input and output ("~" or "=") in the upper corners."""
    w, h = 70, 36
    s.rect(x - w / 2, top, w, h, BACKGROUND, DEVICE, 1.5)
    if device == "transistor":
        s.transistor(x, top + 16, "right", base_side=-1)
    else:
        s.diode(x, top + 12, "right", gate=(device == "thyristor"))
    s.text(x - w / 2 + 7, top + 12, marks[0], BLACK, 10, "middle")
    s.text(x + w / 2 - 7, top + 12, marks[1], BLACK, 10, "middle")
    s.text(x, top + h - 5, label, BLACK, 9, "middle")
    return top + h


DC_PLUS, DC_MINUS = 40, 110
PHASES = [55, 75, 95]


def drive_front_end(s, rectifier_device):
    """"Réseau 1 2 3", the rectifier block and the two DC lines down to the
    inverter block, which starts at y = 184 and ends at y = 220."""
    s.heading(6, 14, "Réseau")
    for i, x in enumerate(PHASES):
        s.wire((x, 26), (x, 40))
        s.terminal(x, 26, str(i + 1), -7)
    bottom = converter_block(s, 75, 40, "Redresseur", rectifier_device, ("~", "="))
    s.wire((55, bottom), (55, bottom + 8), (DC_PLUS, bottom + 8), (DC_PLUS, 176), (55, 176), (55, 184))
    s.wire((95, bottom), (95, bottom + 8), (DC_MINUS, bottom + 8), (DC_MINUS, 176), (95, 176), (95, 184))


def drive_inverter(s, switch):
    return converter_block(s, 75, 184, "Onduleur", switch, ("=", "~"))


def dc_link_capacitors(s, count):
    cap_y = 146
    s.wire((DC_PLUS, cap_y), (DC_MINUS, cap_y))
    s.junction(DC_PLUS, cap_y)
    s.junction(DC_MINUS, cap_y)
    places = [75] if count == 1 else [57, 93]
    for x in places:
        s.capacitor(x, cap_y, vertical=False)
        s.text(x, cap_y - 11, "C", BLACK, 10, "middle")
    if count == 2:
        s.junction(75, cap_y)
        s.text(75, cap_y - 5, "0", BLACK, 9, "middle")
    s.voltage(DC_MINUS - 3, 162, DC_PLUS + 3, 162, "E", 75, 173)


def fanned_motor_leads(s, top, motor_y, motor_r, term_y):
    """Leads from the inverter spread out to terminals 30 / 75 / 120 at
    term_y, then into the motor at motor_y from the left, top and right."""
    s.wire((55, top), (55, 226), (30, 226), (30, motor_y), (75 - motor_r, motor_y))
    s.wire((75, top), (75, motor_y - motor_r))
    s.wire((95, top), (95, 226), (120, 226), (120, motor_y), (75 + motor_r, motor_y))
    return [30, 75, 120]


def inverter_pwm(key):
    s = Schematic(150, 300)
    drive_front_end(s, "diode")
    s.inductor(DC_PLUS, 112)
    s.text(DC_PLUS - 6, 115, "L", BLACK, 10, "end")
    dc_link_capacitors(s, 2)
    bottom = drive_inverter(s, "transistor")
    # Star-connected motor: three windings meeting at its neutral point.
    cx, cy, r = 75, 272, 26
    ends = []
    for x in (59, 75, 91):
        ends.append((x, cy - math.sqrt(r * r - (x - cx) ** 2)))
    for x, (ex, ey) in zip(PHASES, ends):
        s.wire((x, bottom), (x, 226), (ex, 226), (ex, ey))
    s.circle(cx, cy, r, BACKGROUND, DEVICE, 1.5)
    n = (cx, cy + 6)
    for ex, ey in ends:
        s.line(ex, ey, n[0], n[1], DEVICE, 1.2, layer=s.devices)
        angle = math.degrees(math.atan2(n[1] - ey, n[0] - ex))
        mx, my = ex + (n[0] - ex) * 0.45, ey + (n[1] - ey) * 0.45
        s.raw('<rect x="-6" y="-2.5" width="12" height="5" fill="%s" transform="translate(%s,%s) rotate(%s)"/>'
              % (rgb(DEVICE), num(mx), num(my), num(angle)))
    s.circle(n[0], n[1], 2, DEVICE)
    s.terminal(ends[0][0], ends[0][1], "1", -4, 1, "end")
    s.terminal(ends[1][0], ends[1][1], "2", 5, -2, "start")
    s.terminal(ends[2][0], ends[2][1], "3", 5, 1, "start")
    s.text(cx + r + 3, cy + 8, "M 3~", BLACK, 10)
    s.current(ends[0][0], 233, "down", "i1", ends[0][0] - 5, 237, "end")
    # V1: across winding 1, from the neutral point to terminal 1.
    ex, ey = ends[0]
    dx, dy = ex - n[0], ey - n[1]
    length = math.hypot(dx, dy)
    ox, oy = dy / length * 6, -dx / length * 6
    s.voltage(n[0] + dx * 0.15 + ox, n[1] + dy * 0.15 + oy, n[0] + dx * 0.85 + ox, n[1] + dy * 0.85 + oy,
              "V1", cx - r - 3, cy + 6, "end")
    s.save(key)


def inverter_voltage(key):
    s = Schematic(150, 300)
    drive_front_end(s, "thyristor")
    s.inductor(DC_PLUS, 112)
    s.text(DC_PLUS - 6, 115, "L", BLACK, 10, "end")
    dc_link_capacitors(s, 1)
    bottom = drive_inverter(s, "thyristor")
    term_y = 244
    xs = fanned_motor_leads(s, bottom, 282, 14, term_y)
    s.motor(75, 282, 14, ("M", "3~"))
    s.terminal(xs[0], term_y, "1", -5, 4, "end")
    s.terminal(xs[1], term_y, "2", 4, -12, "start")
    s.terminal(xs[2], term_y, "3", 5, 4, "start")
    # U12 and U23 hang below the terminals, U31 spans them above.
    s.voltage_arc(xs[1] - 3, term_y + 3, xs[0] + 3, term_y + 3, 5, "U12", 52, term_y + 20)
    s.voltage_arc(xs[2] - 3, term_y + 3, xs[1] + 3, term_y + 3, 5, "U23", 98, term_y + 20)
    s.voltage_arc(xs[0] + 3, term_y - 3, xs[2] - 3, term_y - 3, -5, "U31", 136, 231)
    s.save(key)


def inverter_current(key):
    s = Schematic(150, 300)
    drive_front_end(s, "thyristor")
    s.inductor(DC_PLUS, 122, turns=5)
    s.text(DC_PLUS - 6, 125, "L", BLACK, 10, "end")
    s.current(DC_PLUS, 157, "down", "i", DC_PLUS + 6, 161, "start")
    bottom = drive_inverter(s, "thyristor")
    xs = fanned_motor_leads(s, bottom, 276, 16, 244)
    s.motor(75, 276, 16, ("MS", "3~"))
    for i, x in enumerate(xs):
        s.current(x, 246, "down", "i%d" % (i + 1), x + 5, 250, "start")
    s.save(key)


# --------------------------------------------------------------------------
# RMS voltage formulas of the AC controller window (30 pixels high)
#
# A formula is a list of items: plain text, ("frac", numerator, denominator)
# and ("sqrt", items). Widths come from the Liberation Sans advance widths.

ADVANCE = {
    " ": 278, "(": 333, ")": 333, "+": 584, "=": 584, "−": 584, "·": 278, "/": 278,
    "0": 556, "1": 556, "2": 556, "3": 556, "4": 556, "5": 556, "6": 556,
    "U": 722, "V": 667, "c": 500, "e": 556, "f": 278, "x": 500, "s": 500,
    "i": 222, "n": 556, "π": 580, "√": 549,
}

MAIN_SIZE = 11
SMALL_SIZE = 9
BASELINE = 19.5
AXIS = 15.5


def text_width(text, size):
    return sum(ADVANCE.get(ch, 556) for ch in text) * size / 1000.0


def item_width(item, size=MAIN_SIZE):
    if isinstance(item, str):
        return text_width(item, size)
    if item[0] == "frac":
        return max(text_width(item[1], SMALL_SIZE), text_width(item[2], SMALL_SIZE)) + 2
    if item[0] == "sqrt":
        return 8 + sum(item_width(i) for i in item[1]) + 1
    raise ValueError(item)


def formula(key, width, items):
    s = Svg(width, 30)
    total = sum(item_width(i) for i in items)
    x = max(1.0, (width - total) / 2)

    def draw(items, x):
        for item in items:
            w = item_width(item)
            if isinstance(item, str):
                # Blanks become plain advances: the renderer drops them at the
                # ends of a text.
                lead = len(item) - len(item.lstrip(" "))
                s.text(x + text_width(" " * lead, MAIN_SIZE), BASELINE, item.strip(" "), BLACK, MAIN_SIZE,
                       layer=s.notes)
            elif item[0] == "frac":
                s.line(x + 0.5, AXIS, x + w - 0.5, AXIS, BLACK, 0.9, layer=s.notes)
                s.text(x + w / 2, AXIS - 2, item[1], BLACK, SMALL_SIZE, "middle", layer=s.notes)
                s.text(x + w / 2, AXIS + 8.5, item[2], BLACK, SMALL_SIZE, "middle", layer=s.notes)
            else:
                top = 3.0
                s.notes.append('<polyline points="%s,%s %s,%s %s,%s %s,%s %s,%s" fill="none" stroke="black" '
                               'stroke-width="0.9" stroke-linejoin="round"/>'
                               % (num(x + 0.5), num(AXIS + 2), num(x + 2.5), num(AXIS + 0.5),
                                  num(x + 5), num(27), num(x + 7.5), num(top), num(x + w), num(top)))
                draw(item[1], x + 8)
            x += w
        return x

    draw(items, x)
    s.save(key)


def formulas():
    head = ["Uc = V(eff)·"]
    formula("formula-ac-single-phase", 150,
            head + [("sqrt", ["1 − ", ("frac", "x", "π"), " + ", ("frac", "sin 2x", "2π")])])
    formula("formula-ac-three-phase-0", 165,
            head + [("sqrt", ["1 − ", ("frac", "3x", "2π"), " + ", ("frac", "3 sin 2x", "4π")])])
    formula("formula-ac-three-phase-1", 190,
            head + [("sqrt", [("frac", "1", "2"), " + ", ("frac", "3√3", "4π"), "·sin(2x + ",
                              ("frac", "π", "6"), ")"])])
    formula("formula-ac-three-phase-2", 205,
            head + [("sqrt", [("frac", "5", "4"), " − ", ("frac", "3x", "2π"), " + ", ("frac", "3", "4π"),
                              "·sin(2x + ", ("frac", "π", "3"), ")"])])


# --------------------------------------------------------------------------
# Splash illustration: variable-speed drive cabinets (350 x 295)

def splash():
    s = Svg(350, 295, background=None)
    s.defs.append('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="rgb(70,90,120)"/><stop offset="1" stop-color="rgb(150,165,185)"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="rgb(110,110,105)"/><stop offset="1" stop-color="rgb(60,60,58)"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="door" x1="0" y1="0" x2="1" y2="0">'
                  '<stop offset="0" stop-color="rgb(235,235,228)"/><stop offset="1" stop-color="rgb(196,198,192)"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="side" x1="0" y1="0" x2="1" y2="0">'
                  '<stop offset="0" stop-color="rgb(160,162,158)"/><stop offset="1" stop-color="rgb(120,122,118)"/>'
                  '</linearGradient>')
    layer = s.devices
    s.rect(-1, -1, 352, 250, "url(#wall)", layer=layer)
    s.rect(-1, 238, 352, 60, "url(#floor)", layer=layer)
    # Cable tray along the wall.
    s.rect(-1, 22, 352, 8, "rgb(120,120,125)", layer=layer)
    for x in range(6, 350, 14):
        s.line(x, 22, x, 30, (90, 90, 95), 1, layer=layer)
    # A row of cabinets in perspective: front doors and the right side panel.
    left, width, top, base = 24, 64, 52, 246
    for i in range(4):
        x = left + i * width
        s.rect(x, top, width - 2, base - top, "url(#door)", (110, 112, 108), 1, layer=layer)
        s.rect(x, top - 10, width - 2, 10, "rgb(150,152,148)", (110, 112, 108), 1, layer=layer)
        # Operator panel with a display and keys on the first door of each drive.
        if i % 2 == 0:
            s.rect(x + 12, top + 26, 36, 40, "rgb(60,64,70)", layer=layer, rx=2)
            s.rect(x + 16, top + 30, 28, 12, "rgb(90,200,120)", layer=layer)
            s.text(x + 30, top + 39.5, "50.0Hz", (20, 60, 30), 7, "middle", layer=layer)
            for k in range(3):
                s.circle(x + 20 + k * 10, top + 54, 3, ("rgb(220,60,50)", "rgb(70,170,80)", "rgb(230,230,230)")[k], layer=layer)
        else:
            # Meters and pilot lamps.
            s.circle(x + 20, top + 40, 10, "rgb(245,245,240)", (60, 60, 60), 1.5, layer=layer)
            s.line(x + 20, top + 40, x + 26, top + 34, (180, 30, 30), 1.2, layer=layer)
            s.circle(x + 44, top + 40, 10, "rgb(245,245,240)", (60, 60, 60), 1.5, layer=layer)
            s.line(x + 44, top + 40, x + 38, top + 35, (180, 30, 30), 1.2, layer=layer)
            for k in range(3):
                s.circle(x + 18 + k * 13, top + 64, 3.5, ("rgb(250,200,40)", "rgb(70,170,80)", "rgb(220,60,50)")[k], layer=layer)
        # Ventilation grilles.
        for k in range(6):
            s.rect(x + 14, base - 60 + k * 7, 34, 3, "rgb(150,152,148)", layer=layer)
        for k in range(4):
            s.rect(x + 14, top + 92 + k * 7, 34, 3, "rgb(170,172,168)", layer=layer)
        # Handle and warning label.
        s.rect(x + width - 12, top + 80, 4, 26, "rgb(70,70,70)", layer=layer, rx=1)
        s.polygon([(x + 31, top + 10), (x + 24, top + 22), (x + 38, top + 22)], "rgb(250,210,0)", (30, 30, 30), 0.8, layer=layer)
        s.text(x + 31, top + 21, "!", BLACK, 8, "middle", weight="bold", layer=layer)
        # Plinth.
        s.rect(x, base - 8, width - 2, 8, "rgb(70,72,70)", layer=layer)
    right = left + 4 * width - 2
    s.polygon([(right, top - 10), (right + 22, top - 22), (right + 22, base - 10), (right, base)], "url(#side)", layer=layer)
    s.polygon([(left, top - 10), (left + 22, top - 22), (right + 22, top - 22), (right, top - 10)], "rgb(175,177,172)", layer=layer)
    # Motor beside the cabinets.
    s.rect(300, 206, 40, 34, "rgb(40,90,150)", layer=layer, rx=4)
    for k in range(5):
        s.line(304, 212 + k * 6, 336, 212 + k * 6, (30, 70, 120), 1.5, layer=layer)
    s.rect(336, 218, 12, 8, "rgb(170,170,170)", layer=layer)
    s.rect(296, 236, 48, 6, "rgb(50,50,50)", layer=layer)
    s.save("splash-drive-cabinets")


# --------------------------------------------------------------------------
# Publisher's logo (141 x 61): a kestrel hovering over the wordmark

def logo():
    s = Svg(141, 61, background=(255, 255, 255))
    layer = s.devices
    # Kestrel: swept wings and a fanned tail, in brick red.
    s.path("M26,28 C20,18 10,12 2,12 C10,17 14,22 16,28 C19,30 23,30 26,28 Z", "none", 0, "rgb(176,70,40)", layer=layer)
    s.path("M30,28 C36,16 46,9 56,8 C48,15 42,22 40,28 C37,30 33,30 30,28 Z", "none", 0, "rgb(176,70,40)", layer=layer)
    s.path("M24,27 C24,24 32,24 32,27 L31,38 L36,46 L20,46 L25,38 Z", "none", 0, "rgb(120,60,40)", layer=layer)
    s.circle(28, 24, 3.5, "rgb(120,60,40)", layer=layer)
    s.polygon([(27, 21.5), (26, 19.8), (29, 21)], "rgb(40,40,40)", layer=layer)
    s.text(98, 36, "Kestrava", (40, 40, 60), 18, "middle", weight="bold", layer=layer)
    s.line(62, 43, 134, 43, (176, 70, 40), 1.5, layer=layer)
    s.text(98, 54, "éditions pédagogiques", (90, 90, 100), 7.5, "middle", layer=layer)
    s.save("logo")


# --------------------------------------------------------------------------
# Main window picture (625 x 425): power semiconductors on a blue gradient

def main_picture():
    s = Svg(625, 425, background=None)
    s.defs.append('<linearGradient id="blue" x1="0" y1="0" x2="0.4" y2="1">'
                  '<stop offset="0" stop-color="rgb(10,30,110)"/><stop offset="1" stop-color="rgb(70,140,230)"/>'
                  '</linearGradient>')
    s.defs.append('<linearGradient id="copper" x1="0" y1="0" x2="1" y2="0">'
                  '<stop offset="0" stop-color="rgb(150,80,40)"/><stop offset="0.45" stop-color="rgb(235,160,110)"/>'
                  '<stop offset="1" stop-color="rgb(140,70,35)"/></linearGradient>')
    s.defs.append('<linearGradient id="steel" x1="0" y1="0" x2="1" y2="0">'
                  '<stop offset="0" stop-color="rgb(120,120,125)"/><stop offset="0.45" stop-color="rgb(230,230,235)"/>'
                  '<stop offset="1" stop-color="rgb(110,110,115)"/></linearGradient>')
    s.defs.append('<linearGradient id="ceramic" x1="0" y1="0" x2="1" y2="0">'
                  '<stop offset="0" stop-color="rgb(190,185,170)"/><stop offset="0.5" stop-color="rgb(250,248,240)"/>'
                  '<stop offset="1" stop-color="rgb(180,175,160)"/></linearGradient>')
    s.defs.append('<linearGradient id="plastic" x1="0" y1="0" x2="0" y2="1">'
                  '<stop offset="0" stop-color="rgb(70,70,75)"/><stop offset="1" stop-color="rgb(25,25,28)"/>'
                  '</linearGradient>')
    L = s.devices
    s.rect(0, 0, 625, 425, "url(#blue)", layer=L)

    # Stud-mounted diode: hexagonal base, threaded stud, braided lead.
    def stud(x, y, scale, label):
        hexagon = [(x - 30 * scale, y), (x - 15 * scale, y - 12 * scale), (x + 15 * scale, y - 12 * scale),
                   (x + 30 * scale, y), (x + 15 * scale, y + 12 * scale), (x - 15 * scale, y + 12 * scale)]
        s.rect(x - 10 * scale, y + 8 * scale, 20 * scale, 50 * scale, "url(#steel)", layer=L)
        for k in range(9):
            yy = y + (14 + k * 5) * scale
            s.line(x - 10 * scale, yy, x + 10 * scale, yy + 2 * scale, (90, 90, 95), 1, layer=L)
        s.polygon(hexagon, "url(#steel)", (80, 80, 85), 1, layer=L)
        s.rect(x - 18 * scale, y - 52 * scale, 36 * scale, 42 * scale, "url(#ceramic)", layer=L)
        s.rect(x - 6 * scale, y - 100 * scale, 12 * scale, 50 * scale, "url(#copper)", layer=L)
        s.rect(x - 10 * scale, y - 118 * scale, 20 * scale, 20 * scale, "url(#steel)", layer=L, rx=3)
        s.circle(x, y - 108 * scale, 4 * scale, "rgb(60,60,70)", layer=L)
        s.text(x, y + 78 * scale, label, WHITE, 13, "middle", layer=s.notes)

    # Capsule (press-pack) thyristor: two copper poles around a ceramic ring.
    def capsule(x, y, r, label):
        s.rect(x - r, y - 8, 2 * r, 22, "url(#copper)", layer=L)
        s.path("M%s,%s A%s,%s 0 0,0 %s,%s" % (x - r, y + 14, r, r / 3, x + r, y + 14), "none", 0, "url(#copper)", layer=L)
        s.rect(x - r * 1.15, y - 40, 2.3 * r, 32, "url(#ceramic)", layer=L)
        for k in range(4):
            s.line(x - r * 1.15, y - 34 + k * 7, x + r * 1.15, y - 34 + k * 7, (200, 195, 180), 1.5, layer=L)
        s.rect(x - r, y - 62, 2 * r, 22, "url(#copper)", layer=L)
        s.path("M%s,%s A%s,%s 0 0,1 %s,%s" % (x - r, y - 62, r, r / 3, x + r, y - 62), "none", 0, "rgb(240,170,120)", layer=L)
        # Gate lead.
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (x + r * 1.15, y - 24, x + r + 40, y - 24, x + r + 30, y + 40, x + r + 70, y + 50),
               (240, 240, 240), 2.5, layer=L)
        s.path("M%s,%s C%s,%s %s,%s %s,%s" % (x + r * 1.15, y - 18, x + r + 36, y - 16, x + r + 20, y + 48, x + r + 60, y + 62),
               (200, 40, 40), 2.5, layer=L)
        s.text(x, y + 60, label, WHITE, 13, "middle", layer=s.notes)

    # Transistor in a plastic pack with three legs.
    def to_pack(x, y, label):
        s.rect(x - 22, y - 70, 44, 26, "url(#steel)", layer=L, rx=2)
        s.circle(x, y - 58, 6, "rgb(40,80,160)", layer=L)
        s.rect(x - 22, y - 46, 44, 46, "url(#plastic)", layer=L, rx=2)
        for dx in (-13, 0, 13):
            s.rect(x + dx - 2.5, y, 5, 46, "url(#steel)", layer=L)
        s.text(x, y - 20, "IGBT", (200, 200, 205), 9, "middle", layer=L)
        s.text(x, y + 70, label, WHITE, 13, "middle", layer=s.notes)

    # Transistor module with screw terminals.
    def module(x, y, label):
        s.rect(x - 70, y + 28, 140, 10, "url(#copper)", layer=L)
        s.rect(x - 62, y - 34, 124, 62, "url(#plastic)", layer=L, rx=4)
        for dx in (-38, 0, 38):
            s.circle(x + dx, y - 8, 11, "url(#steel)", layer=L)
            s.circle(x + dx, y - 8, 4, "rgb(40,40,45)", layer=L)
        s.rect(x + 50, y + 6, 8, 14, "rgb(230,230,230)", layer=L)
        s.text(x - 30, y + 20, "1200 V", (210, 210, 215), 9, "middle", layer=L)
        s.text(x, y + 66, label, WHITE, 13, "middle", layer=s.notes)

    stud(110, 300, 1.3, "diode")
    capsule(270, 250, 55, "thyristor")
    to_pack(440, 290, "transistor")
    module(530, 130, "module de transistors")
    stud(420, 130, 0.8, "")
    s.text(24, 46, "Électronique de puissance", WHITE, 24, weight="bold", layer=s.notes)
    s.save("main-power-semiconductors")


# --------------------------------------------------------------------------
# Icons

def printer_icon(size):
    s = Svg(size, size, background=None)
    k = size / 32.0
    L = s.devices

    def sc(points):
        return [(x * k, y * k) for x, y in points]

    # Yellow folder behind the printer.
    s.polygon(sc([(1, 6), (11, 6), (14, 9), (31, 9), (31, 29), (1, 29)]), "rgb(240,200,40)", (150, 110, 0), 1, layer=L)
    s.polygon(sc([(1, 12), (31, 12), (31, 29), (1, 29)]), "rgb(255,225,90)", (150, 110, 0), 1, layer=L)
    # Printer: sheet, body, paper output.
    s.rect(10 * k, 4 * k, 13 * k, 11 * k, WHITE, BLACK, 1, layer=L)
    if size >= 32:
        for y in (7, 9, 11):
            s.line(12, y, 21, y, (120, 120, 120), 1, layer=L)
    s.rect(5 * k, 15 * k, 23 * k, 10 * k, "rgb(200,200,200)", BLACK, 1, layer=L)
    s.rect(9 * k, 22 * k, 15 * k, 6 * k, WHITE, BLACK, 1, layer=L)
    s.rect(23 * k, 17 * k, 3 * k, 2 * k, "rgb(0,170,0)", layer=L)
    s.save("icon-printer" if size == 32 else "icon-printer-%d" % size)


def window_icon_svg(size):
    s = Svg(size, size, background=None)
    k = size / 32.0
    s.rect(1 * k, 1 * k, 30 * k, 30 * k, "rgb(128,0,128)", "rgb(80,0,80)", 1, layer=s.devices)
    points = [(5, 22), (10, 10), (15, 22), (20, 10), (25, 22), (28, 14)]
    s.polyline([(x * k, y * k) for x, y in points], WHITE, max(1.5, 3 * k), layer=s.devices)
    return s


def icons():
    printer_icon(32)
    printer_icon(16)
    window_icon_svg(32).save("icon-window")
    window_icon_svg(16).save("icon-window-16")
    # The application icon for the desktop menus: the window icon, larger.
    desktop_dir = os.path.join(os.path.dirname(OUT_DIR), "desktop")
    os.makedirs(desktop_dir, exist_ok=True)
    with open(os.path.join(desktop_dir, "kestrava.svg"), "w", encoding="utf-8") as f:
        f.write(window_icon_svg(64).render())


# --------------------------------------------------------------------------

def main():
    pd2("schematic-pd2-diode", "DDDD")
    pd2("schematic-pd2-symmetric", "DTDT")
    pd2("schematic-pd2-asymmetric", "TTDD")
    pd2("schematic-pd2-thyristor", "TTTT")
    pd2("schematic-pd2-thyristor-generator", "TTTT", "générateur")
    p3("schematic-p3-diode", "D")
    p3("schematic-p3-thyristor", "T")
    p3("schematic-p3-thyristor-generator", "T", "générateur")
    pd3("schematic-pd3-diode", "D", "D")
    pd3("schematic-pd3-mixed", "D", "T")
    pd3("schematic-pd3-thyristor", "T", "T")
    pd3("schematic-pd3-thyristor-generator", "T", "T", "générateur")
    ac_controller_single_phase("schematic-ac-controller-single-phase")
    ac_controller_three_phase("schematic-ac-controller-three-phase")
    cycloconverter("schematic-cycloconverter")
    chopper_series("schematic-chopper-series")
    chopper_parallel("schematic-chopper-parallel")
    chopper_reversible("schematic-chopper-reversible")
    inverter_pwm("schematic-inverter-pwm")
    inverter_voltage("schematic-inverter-voltage")
    inverter_current("schematic-inverter-current")
    formulas()
    splash()
    logo()
    main_picture()
    icons()


if __name__ == "__main__":
    main()
