#!/usr/bin/env python3
"""Draws docs/images/pace.svg from the outputs of `tarnwick-playtest career`, given as files."""

import math
import sys
from collections import namedtuple
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WIDTH, PANEL, GAP, LEFT, RIGHT, TOP = 760, 170, 50, 56, 20, 34
COLOURS = ["#e8743b", "#19a979", "#4f8fe6"]
Purchase = namedtuple("Purchase", "seconds left level price income")


def read(path):
    rows = (line.split() for line in Path(path).read_text().splitlines())
    return [Purchase(*map(int, row[:5])) for row in rows if row[0].isdigit()]


def text(x, y, words, anchor, more=""):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" {more}>{words}</text>'


def line(x0, y0, x1, y1):
    return f'<path d="M{x0:.0f} {y0:.0f}L{x1:.0f} {y1:.0f}" stroke="#e6ddc8"/>'


def panel(index, title, ticks, hours, series):
    """`ticks` maps heights to their labels, and each of `series` is a list of (seconds, height)."""
    top = TOP + index * (PANEL + GAP)
    low, high = min(ticks), max(ticks)

    def x(seconds):
        return LEFT + (WIDTH - LEFT - RIGHT) * seconds / 3600 / hours

    def y(height):
        return top + PANEL * (high - height) / (high - low)

    shapes = [text(LEFT, top - 12, title, "start", 'font-weight="bold"')]
    for height, label in ticks.items():
        shapes += [line(LEFT, y(height), WIDTH - RIGHT, y(height)), text(LEFT - 6, y(height) + 4, label, "end")]
    for hour in range(hours + 1):
        at = x(hour * 3600)
        shapes += [line(at, top, at, top + PANEL), text(at, top + PANEL + 16, f"{hour} h", "middle")]
    for points, colour in zip(series, COLOURS):
        path = " ".join(f"{x(seconds):.1f},{y(height):.1f}" for seconds, height in points)
        shapes.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
    return shapes


def main():
    careers = [read(path) for path in sys.argv[1:]]
    hours = math.ceil(round(max(career[-1].seconds for career in careers) / 3600, 1))
    made = [[(p.seconds, n + 1) for n, p in enumerate(career)] for career in careers]
    income = [[(p.seconds, math.log10(p.income)) for p in career if p.income] for career in careers]
    waits = [[(b.seconds, (b.seconds - a.seconds) / 60) for a, b in zip(career, career[1:])] for career in careers]
    shapes = panel(0, "Purchases made", {n: n for n in range(0, 181, 60)}, hours, made)
    shapes += panel(1, "Coins a minute", {2: "100", 3: "1K", 6: "1M", 9: "1B"}, hours, income)
    shapes += panel(2, "Minutes since the purchase before", {n: n for n in range(0, 11, 2)}, hours, waits)
    height = TOP + 3 * (PANEL + GAP) - GAP // 2
    (ROOT / "docs/images/pace.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" font-family="sans-serif" '
        f'font-size="13" fill="#5a4632">\n<rect width="100%" height="100%" fill="#fffaf0"/>\n'
        + "\n".join(shapes)
        + "\n</svg>\n"
    )


if __name__ == "__main__":
    main()
