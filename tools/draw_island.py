#!/usr/bin/env python3
"""Draws the plan of the island from the tables into docs/images/island-plan.svg."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TILE = 17.78
MARGIN = 14
PIXELS_PER_UNIT = 6
LAND = {"harbour": "#9bd862", "jungle": "#57b563", "highland": "#cdc372"}
NEST = {"pool": "#7fe0e0", "ash": "#b08d80"}
ROAD = "#f4ead2"
WOOD = "#c08a50"


def load(path):
    return json.loads((ROOT / "Assets/Resources" / f"{path}.json").read_text())


def rect(origin, box, fill, more=""):
    x0, z0, x1, z1 = box
    place = f'x="{origin[0] + x0:.2f}" y="{-origin[1] - z1:.2f}" width="{x1 - x0:.2f}" height="{z1 - z0:.2f}"'
    return f'<rect {place} fill="{fill}" {more}/>'


def dot(origin, at, fill):
    return f'<circle cx="{origin[0] + at[0]:.2f}" cy="{-origin[1] - at[1]:.2f}" r="1.2" fill="{fill}"/>'


def label(x, z, text, size=1.9, fill="#23222e"):
    return f'<text x="{x:.2f}" y="{-z + size / 3:.2f}" font-size="{size}" fill="{fill}">{text}</text>'


def centre(ground):
    return ground["column"] * TILE, ground["row"] * TILE


def draw_ground(ground, plan):
    origin = centre(ground)
    half = TILE / 2
    nest = plan.get("nest")
    if ground["type"] != "bridge":
        fill = NEST.get(nest["terrain"], "#e6d98a") if nest else LAND[plan["landscape"]]
        yield rect(origin, (-half, -half, half, half), fill, 'stroke="#0003" stroke-width="0.15"')
    for road in plan.get("roads", []):
        yield rect(origin, road, ROAD if ground["type"] == "ground" else WOOD)
    if "pier" in plan:
        yield rect(origin, (plan["pier"] - 4, -17.5, plan["pier"] + 4, -half), WOOD)
    for plot in plan.get("plots", []):
        yield rect(origin, plot, "#ffb08f", 'rx="0.6"')
    for at in [*plan.get("boards", {}).values(), *plan.get("clearings", []), *([nest["upgrade_board"]] if nest else [])]:
        yield dot(origin, at, "#ffb52e")
    for relic in plan.get("relics", []):
        yield dot(origin, relic["at"], "#8d62d1")
    yield label(origin[0] + 6.4, origin[1] - 7.7, f'{ground["row"]},{ground["column"]}', 1.5, "#0008")


def draw_names(grounds):
    texts = load("Localization/en")
    places = load("Data/ConstructionPositionItems")
    functions = load("Data/ConstructionFunctionalItems")
    for key, building in load("Data/ConstructionMetaItems").items():
        if "replace_id" not in functions[key] and "nest_id" not in functions[key]:
            for line, word in enumerate(texts[building["display_key"]].rsplit(" ", 1)):
                yield label(places[key]["x"], places[key]["z"] + 1.1 - 2.2 * line, word)
    for nest in load("Data/NestMetadata").values():
        x, z = centre(grounds[nest["init_ground_id"]])
        yield label(x, z - 5.8, f'{nest["id"][-1]}. {texts[nest["name"]]}', 2, "#623f91")


def main():
    grounds = load("Data/GroundItems")
    plans = load("Data/IslandItems")
    xs, zs = zip(*map(centre, grounds.values()))
    left, top = min(xs) - MARGIN, -max(zs) - MARGIN
    width, height = max(xs) + MARGIN - left, 1.5 * MARGIN - min(zs) - top
    box = f'x="{left:.0f}" y="{top:.0f}" width="{width:.0f}" height="{height:.0f}"'
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left:.0f} {top:.0f} {width:.0f} {height:.0f}" '
        f'width="{width * PIXELS_PER_UNIT:.0f}" height="{height * PIXELS_PER_UNIT:.0f}" '
        'font-family="sans-serif" font-weight="bold" text-anchor="middle">',
        f'<rect {box} fill="#4cc9d8"/>',
    ]
    for key, ground in grounds.items():
        lines += draw_ground(ground, plans[key])
    lines += draw_names(grounds)
    (ROOT / "docs/images/island-plan.svg").write_text("\n".join([*lines, "</svg>\n"]))


if __name__ == "__main__":
    main()
