#!/usr/bin/env python3
"""Measures how the includes of src/ stand on the floors of ../shared/ARCHITECTURE.md.

Quoted includes only, each resolved against the including file's folder and then src/; an include that
resolves to neither (a library's header written in quotes) is left out. A .cpp with its .h is one room
(src/data/Club.cpp and src/data/Club.h are the room data/Club). Prints:
- the includes that climb the floors: platform < base < data, gui < career < match, players < shell <
  screens, leisure; an include from data to gui or from gui to data counts as climbing too (they stand beside
  each other and neither may lean on the other); other folders on one floor (match and players, screens and
  leisure) may include each other;
- the largest include circle: the largest strongly connected component of the rooms' include graph;
- the includes from src/platform to anything above it, and from src/gui to src/data or above;
- the matrix of includes by folder (row: the including folder, column: the included one).
Counts are of include lines, one a line in a file (a room's .h and .cpp each count their own).

Usage: tools/includefloors/include_floors.py [SRC] [--list] [--circle]
  --list    prints every climbing include
  --circle  prints the rooms of the largest circle
"""
import os
import re
import sys
from collections import defaultdict

FLOORS = [["platform"], ["base"], ["data", "gui"], ["career"], ["match", "players"], ["shell"],
          ["screens", "leisure"]]
# Folders beside each other that still may not include each other.
APART = {("data", "gui"), ("gui", "data")}
RANK = {folder: rank for rank, floor in enumerate(FLOORS) for folder in floor}
ORDER = [folder for floor in FLOORS for folder in floor]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inc")


def folder_of(rel):
    parts = rel.split("/")
    return parts[0] if len(parts) > 1 else "(src)"


def rank_of(folder):
    # The root's files (main.cpp) stand above every floor.
    return RANK.get(folder, len(FLOORS))


def climbs(src_folder, dst_folder):
    if src_folder == dst_folder:
        return False
    return rank_of(dst_folder) > rank_of(src_folder) or (src_folder, dst_folder) in APART


def room_of(rel):
    return os.path.splitext(rel)[0]


def scan(src):
    files = []
    for root, _, names in os.walk(src):
        for name in names:
            if name.endswith(SOURCE_EXT):
                files.append(os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/"))
    files.sort()
    known = set(files)
    edges = []  # (including file, included file), both relative to src
    for rel in files:
        with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                here = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
                if here in known:
                    edges.append((rel, here))
                elif os.path.normpath(name).replace(os.sep, "/") in known:
                    edges.append((rel, os.path.normpath(name).replace(os.sep, "/")))
    return files, edges


def largest_circle(rooms, graph):
    # Tarjan's algorithm, iterative.
    index = {}
    low = {}
    on_stack = set()
    stack = []
    best = []
    counter = 0
    for start in sorted(rooms):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > len(best):
                    best = component
    return sorted(best)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    src = os.path.normpath(src)
    files, edges = scan(src)
    rooms = {room_of(f) for f in files}
    graph = defaultdict(set)
    for a, b in edges:
        ra, rb = room_of(a), room_of(b)
        if ra != rb:
            graph[ra].add(rb)
    climbing = [(a, b) for a, b in edges if climbs(folder_of(a), folder_of(b))]
    from_platform = [(a, b) for a, b in edges
                     if folder_of(a) == "platform" and folder_of(b) != "platform"]
    from_gui = [(a, b) for a, b in edges
                if folder_of(a) == "gui" and folder_of(b) != "gui" and rank_of(folder_of(b)) >= RANK["data"]]
    circle = largest_circle(rooms, graph)
    circle_folders = sorted({folder_of(r) for r in circle}, key=lambda f: (rank_of(f), f))

    print(f"files: {len(files)}, rooms: {len(rooms)}, quoted includes resolved: {len(edges)}")
    print(f"climbing includes: {len(climbing)}")
    print(f"largest include circle: {len(circle)} rooms, in {', '.join(circle_folders) or '-'}")
    print(f"includes from platform upward: {len(from_platform)}")
    print(f"includes from gui to data or above: {len(from_gui)}")
    folders = [f for f in ORDER if any(folder_of(x) == f for x in files)]
    folders += sorted({folder_of(x) for x in files} - set(folders))
    matrix = defaultdict(int)
    for a, b in edges:
        matrix[(folder_of(a), folder_of(b))] += 1
    print()
    print("includes by folder (row includes column; * marks climbing):")
    width = max(len(f) for f in folders) + 1
    print(" " * width + "".join(f"{f:>10}" for f in folders))
    for fa in folders:
        cells = []
        for fb in folders:
            n = matrix[(fa, fb)]
            mark = "*" if n and climbs(fa, fb) else " "
            cells.append(f"{(str(n) + mark) if n else '.':>10}")
        print(f"{fa:<{width}}" + "".join(cells))
    if "--list" in argv:
        print()
        for a, b in climbing:
            print(f"climbs: {a} -> {b}")
        for a, b in from_gui:
            print(f"gui up: {a} -> {b}")
        for a, b in from_platform:
            print(f"platform up: {a} -> {b}")
    if "--circle" in argv:
        print()
        for r in circle:
            print(f"circle: {r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
