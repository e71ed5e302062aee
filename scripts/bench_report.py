#!/usr/bin/env python3
"""Writes the performance report from the output of the benchmark programs.

    bench_report.py results-dir report.md

Each program's output is results-dir/bench_<name>.txt. The figures are its
lines of the form

    METRIC <name> <value> <unit> <baseline> <target> <what, against what>

(<baseline> and <target> may be "-"; a target "<=N" bounds value/baseline
when there is a baseline, the value itself when there is none), the lines

    SPREAD <name> <low> <high> <rounds>

of a figure measured in rounds (the lowest and highest ratio of a round, or
value when the figure has no baseline), the lines

    TITLE <the program's section heading>
    ABOUT <what the program measures, against what>

with which a program describes itself (programs that print none are
described below or shown under their own name), and the
"EXIT <status> <seconds>" line that scripts/bench.sh appends. The paint
figures are also drawn as a plot, written beside the report.
"""

import datetime
import math
import os
import platform
import re
import subprocess
import sys

# Why a target is missed, once that is known; shown beside a missed target.
MISS_NOTES = {
    "filelist_resize": (
        "The resize's work does not grow with the rows beyond those shown (the ratio against 1,000 files, which "
        "fill the list as well, stays near 1); against 10 files it holds the rows that the 10 files leave empty "
        "and the list's scroll bar, which 10 files do not need, and the run's noise: each resize reallocates "
        "and fills the window's pictures at their new size, work of the kernel as much as the program's."),
    "filelist_repaint": (
        "A repaint draws the rows the list shows: with 100,000 files as many as its 640x480 hold, "
        "where 10 files fill ten rows, so the figure is about twice its baseline. Against 1,000 files, which fill "
        "the list as well, the ratio stays near 1: the repaint does not grow with the rows beyond those shown."),
    "key_growth_100000": (
        "The floor is the key's own work that grows with the level: the four level scans of the two keys read and "
        "sort the directories again (within 1.3x of a bare readdir, see the level fill), and with the 60 bare "
        "frames they alone take about 1.8 times the whole key beside 10,000 (see the key press figures). The "
        "frames no longer grow: a crowded column's names are drawn as one pile of texts whose glyph places stop "
        "being blended once they change nothing, kept from paint to paint, and a level read again takes its "
        "names' widths from the snapshot of the same directory. What still grows beyond the scans is the walks "
        "over the entries the scans make anew: their layout, the snapshots copied for the transition and the "
        "piles comparing their names with those they hold. The target cannot be met while each key reads its "
        "levels again."),
    "key_growth_1000000": (
        "Measured only with SKYLARK_BENCH_MILLION=1 set: the drive then holds two million directories and making "
        "them takes many minutes on a disk (TMPDIR on a tmpfs makes it quick). Beside 1,000,000 siblings the four "
        "level scans alone take longer than the whole key beside 100,000, and a million names are more than the "
        "text store's two generations hold, so the names a key measures anew (the level the snapshots do not "
        "hold) are shaped again; the frames cost what they cost beside 100,000."),
    "startup_memory_per_entry": (
        "Each directory shown is an entry of its level (32 bytes), its list node (32) and its name's buffer (16); "
        "in the text store its name measured in the layout's font (an entry of 28 bytes, its share of the open "
        "table and its characters) and shaped in the drawing font (the same, and 8 bytes a glyph): about 200 bytes "
        "together; and the directory search keeps the buffers of its last search (up to 8 MB) for the next, about "
        "70 bytes a directory. The allocator's rounding and the pages come on top."),
    "crowded_names": (
        "The names are shaped once and stamped from kept glyph coverage, and the connectors of a crowded column "
        "drawn once; what is left is each name's blending, glyph by glyph."),
    "filelist_shown_1000": (
        "Each round ends with one paint of the list's visible rows by the toolkit's item view (the style's "
        "drawing of each cell, the cells' texts and the toolkit's glyph blits), which costs about as much "
        "whatever the number of files; at 1,000 files that paint is as long as the whole readdir plus fstatat "
        "baseline, at 10,000 and 100,000 files it weighs little."),
}

PAINT_METRIC = re.compile(r"^paint_(\d+)$")


class Metric:
    def __init__(self, program, fields, description):
        self.program = program
        self.name = fields[0]
        self.value = float(fields[1])
        self.unit = fields[2]
        self.baseline = None if fields[3] == "-" else float(fields[3])
        self.target = None if fields[4] == "-" else float(fields[4].lstrip("<="))
        self.description = description
        self.spread = None  # (low, high, rounds) when measured in rounds

    @property
    def ratio(self):
        if self.baseline is None or self.baseline <= 0:
            return None
        return self.value / self.baseline

    @property
    def bounded(self):
        """The figure the target bounds: the ratio, or the value itself."""
        return self.ratio if self.baseline is not None else self.value

    @property
    def met(self):
        if self.target is None:
            return None
        bounded = self.bounded
        # 0 stands for "not measured", except in a figure measured in rounds
        # without a baseline (a CPU time while idle may well be 0).
        measured = self.value > 0 or (self.value == 0 and self.baseline is None and self.spread is not None)
        return bounded is not None and measured and bounded <= self.target


def read_results(directory):
    """The metrics, the runs' exit statuses and seconds, and each program's
    own (title, about) where it printed them."""
    metrics, runs, about = [], {}, {}
    for file_name in sorted(os.listdir(directory)):
        if not file_name.endswith(".txt"):
            continue
        program = file_name[:-4]
        spreads = {}
        with open(os.path.join(directory, file_name), encoding="utf-8", errors="replace") as results:
            for line in results:
                # Fields are parted by plain spaces only: a unit may hold
                # no-break spaces.
                parts = line.strip().split(" ")
                if len(parts) >= 6 and parts[0] == "METRIC":
                    metrics.append(Metric(program, parts[1:6], " ".join(parts[6:])))
                elif len(parts) == 5 and parts[0] == "SPREAD":
                    spreads[parts[1]] = (float(parts[2]), float(parts[3]), int(parts[4]))
                elif len(parts) == 3 and parts[0] == "EXIT":
                    runs[program] = (int(parts[1]), int(parts[2]))
                elif len(parts) >= 2 and parts[0] in ("TITLE", "ABOUT"):
                    title, text = about.get(program, (None, None))
                    rest = line.strip().split(None, 1)[1]
                    about[program] = (rest, text) if parts[0] == "TITLE" else (title, rest)
        for m in metrics:
            if m.program == program:
                m.spread = spreads.get(m.name)
    return metrics, runs, about


def number(value):
    if value is None:
        return "-"
    if value >= 100:
        return f"{value:,.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.3g}" if value < 1 else f"{value:.2f}"


def spread_text(metric):
    """The lowest and highest round, as ratios (or values without a
    baseline), and the number of rounds."""
    if metric.spread is None:
        return "-"
    low, high, rounds = metric.spread
    unit = "x" if metric.baseline is not None else " " + metric.unit
    return f"{number(low)}-{number(high)}{unit} ({rounds} rounds)"


def target_text(metric):
    if metric.target is None:
        return "-"
    return f"<= {metric.target:g}" + ("x" if metric.baseline is not None else f" {metric.unit}")


def result_text(metric):
    if metric.met is None:
        return "-"
    if metric.met:
        return "met"
    bounded = metric.bounded
    if bounded is None or metric.value < 0 or (metric.value == 0 and metric.spread is None):
        return "**not measured**"
    return f"**MISSED** by {100 * (bounded / metric.target - 1):.0f}%"


def machine_lines():
    cpu = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            for line in info:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    try:
        compiler = subprocess.run(["c++", "--version"], capture_output=True, text=True, check=False).stdout.splitlines()[0]
    except (OSError, IndexError):
        compiler = "unknown"
    return [
        f"- Machine: {cpu}, {os.cpu_count()} logical cores, Linux {platform.release()}",
        f"- Compiler: {compiler}, Release build (`build/bench`)",
        f"- Run: {datetime.datetime.now().strftime('%Y-%m-%d %H:%M')}, Qt's offscreen platform",
    ]


def targets_table(metrics):
    rows = ["| Figure | Measured | Baseline (same run) | Ratio | Spread | Target | Result |",
            "|---|---|---|---|---|---|---|"]
    for m in metrics:
        if m.target is None:
            continue
        rows.append(f"| {m.description} | {number(m.value)} {m.unit} | "
                    f"{number(m.baseline) + ' ' + m.unit if m.baseline is not None else '-'} | "
                    f"{number(m.ratio) + 'x' if m.ratio is not None else '-'} | {spread_text(m)} | "
                    f"{target_text(m)} | {result_text(m)} |")
    return rows


def program_table(metrics):
    rows = ["| Figure | Measured | Baseline (same run) | Ratio | Spread | Target |", "|---|---|---|---|---|---|"]
    for m in metrics:
        rows.append(f"| {m.description} | {number(m.value)} {m.unit} | "
                    f"{number(m.baseline) + ' ' + m.unit if m.baseline is not None else '-'} | "
                    f"{number(m.ratio) + 'x' if m.ratio is not None else '-'} | {spread_text(m)} | "
                    f"{target_text(m)} |")
    return rows


def paint_points(metrics):
    points = []
    for m in metrics:
        match = PAINT_METRIC.match(m.name)
        if match and m.value > 0:
            points.append((int(match.group(1)), m.value))
    return sorted(points)


def least_squares(points):
    n = len(points)
    sx = sum(x for x, _ in points)
    sy = sum(y for _, y in points)
    sxx = sum(x * x for x, _ in points)
    sxy = sum(x * y for x, y in points)
    slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)
    return (sy - slope * sx) / n, slope


def nice_step(span, ticks=5):
    raw = span / ticks
    magnitude = 10 ** len(str(int(raw))) / 10 if raw >= 1 else 1
    for factor in (1, 2, 2.5, 5, 10):
        if magnitude * factor >= raw:
            return magnitude * factor
    return magnitude * 10


def paint_svg(points, intercept, slope):
    """The repaint time against the entries per column, on linear axes,
    with the fitted straight line."""
    width, height, left, right, top, bottom = 640, 400, 70, 20, 30, 50
    max_x = points[-1][0]
    max_y = max(y for _, y in points) * 1.1
    x_step, y_step = nice_step(max_x), nice_step(max_y)

    def px(x):
        return left + (width - left - right) * x / max_x

    def py(y):
        return height - bottom - (height - top - bottom) * y / max_y

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{width / 2}" y="18" text-anchor="middle" font-size="14">'
           'Browser repaint time against entries per column</text>']
    tick = 0.0
    while tick <= max_x + 1e-9:
        out.append(f'<line x1="{px(tick):.1f}" y1="{top}" x2="{px(tick):.1f}" y2="{height - bottom}" stroke="#ddd"/>')
        out.append(f'<text x="{px(tick):.1f}" y="{height - bottom + 16}" text-anchor="middle">{tick:,.0f}</text>')
        tick += x_step
    tick = 0.0
    while tick <= max_y + 1e-9:
        out.append(f'<line x1="{left}" y1="{py(tick):.1f}" x2="{width - right}" y2="{py(tick):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 6}" y="{py(tick) + 4:.1f}" text-anchor="end">{tick:g}</text>')
        tick += y_step
    out.append(f'<line x1="{left}" y1="{height - bottom}" x2="{width - right}" y2="{height - bottom}" stroke="black"/>')
    out.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{height - bottom}" stroke="black"/>')
    out.append(f'<text x="{(left + width - right) / 2}" y="{height - 12}" text-anchor="middle">entries per column</text>')
    out.append(f'<text x="16" y="{(top + height - bottom) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 16 {(top + height - bottom) / 2})">ms per repaint</text>')
    start_x = -intercept / slope if intercept < 0 and slope > 0 else 0.0
    out.append(f'<line x1="{px(start_x):.1f}" y1="{py(intercept + slope * start_x):.1f}" x2="{px(max_x):.1f}" '
               f'y2="{py(intercept + slope * max_x):.1f}" stroke="#c33" stroke-dasharray="6 4"/>')
    out.append('<polyline fill="none" stroke="#236" stroke-width="1.5" points="'
               + " ".join(f"{px(x):.1f},{py(y):.1f}" for x, y in points) + '"/>')
    for x, y in points:
        out.append(f'<circle cx="{px(x):.1f}" cy="{py(y):.1f}" r="4" fill="#236"/>')
    out.append(f'<text x="{left + 12}" y="{top + 16}" fill="#c33">fit: {intercept:.2f} ms + {slope * 1000:.2f} ms per 1,000 entries</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def paint_section(points, plot_name):
    if len(points) < 2:
        return ["The paint figures were not measured."], None
    intercept, slope = least_squares(points)
    rows = [f"![Repaint time against entries per column]({plot_name})", "",
            "| Entries per column | ms per repaint | ms per 1,000 entries | fitted line (ms) |",
            "|---|---|---|---|"]
    for x, y in points:
        rows.append(f"| {x:,} | {number(y)} | {number(1000 * y / x)} | {number(intercept + slope * x)} |")
    worst = max(abs(y - (intercept + slope * x)) / y for x, y in points)
    _, exponent = least_squares([(math.log(x), math.log(y)) for x, y in points])
    rows += ["", f"Fitted on logarithmic scales, the repaint time grows as n^{exponent:.2f} from {points[0][0]:,} "
             f"to {points[-1][0]:,} entries per column (1.00 is exactly proportional; below 1 the fixed part, "
             "the background and the copy, still weighs at the small sizes; above 1 would mean worse than linear "
             f"growth). The straight line of the plot (least squares) is {intercept:.2f} ms plus "
             f"{slope * 1000:.2f} ms per 1,000 entries; the points lie within {100 * worst:.0f}% of it."]
    return rows, paint_svg(points, intercept, slope)


# Programs that do not describe themselves (TITLE and ABOUT lines), in the
# report's order; programs that do come after them in name order.
SECTIONS = [
    ("bench_keypress", "Key press, against bare frames and level scans, and against fewer siblings",
     "Right then Left at 1920x1080 beside 1,000, 10,000, 100,000 and 1,000,000 sibling "
     "directories, from the key to the last frame on the window (both transitions and both final pictures), "
     "against the work the keys cannot do without: 30 bare frames of the same size per key (gradient plus copy "
     "to the window) and each key's two level scans; and the same keys beside ten times as many siblings against "
     "beside the fewer, measured in turn in the same rounds. The first Right after start-up into a level of "
     "100,000 directories, against the same into a level of 10. And a crowded repaint (10,000 entries per column at "
     "1024x768, more entries than pixel rows, every name on one line) per name drawn, against a plain QPainter "
     "loop drawing the same names in the same fonts, colours and places with their text laid out beforehand, "
     "plus one bare frame."),
    ("bench_level_fill", "Level fill, against a bare readdir loop", "A level filled from a directory of 10,000 subdirectories (the directories-only "
     "search, one entry per subdirectory), against a bare `readdir` loop that tells directories by `d_type`."),
    ("bench_filelist", "File list refill, against readdir plus fstatat and against ls", "A refill of the list that shows the directory already (records and items "
     "freed, the directory enumerated again, one record and one item per file, the total), against a `readdir` plus "
     "`fstatat` loop over the same directory and against `ls -l --sort=none` on it (its time includes starting the "
     "shell and `ls`, which weighs only at 1,000 files). A repaint of the list's visible rows with 100,000 files "
     "listed, against the same with 10 and with 1,000. Memory: heap growth of the first "
     "refill of 100,000 files, less the bytes of the names."),
    ("bench_paint", "Paint cycle, against a smaller column and a plain drawing loop", "A repaint with no flag set: every entry of both columns laid out and drawn "
     "(names, connectors, box), the background painted and the picture copied to the window once, on a surface "
     "of 1024x10240, more pixels high than the longest column has entries, so that every entry stands on a line "
     "of its own and the growth measures the layout it names. The descent plays 30 frames with 1,000 entries per "
     "column at 1920x1080; its figure per picture is set beside a plain loop that does the work a frame cannot do "
     "without: the fill, the same connectors drawn one pixel per step, the same glyph masks blended channel by "
     "channel and one copy of the picture."),
    ("bench_frame", "Transition frame, against a plain fill and copy", "One frame of the transition's cost floor at 1920x1080: the 64-step gradient "
     "and one full copy of the offscreen picture, against filling a plain image of the same size and copying it; "
     "then the same frame at a device pixel ratio of 2 (3840x2160 device pixels) against a fill and copy of that size."),
    ("bench_listctrl", "List control, against a plain array", "The list-view control at 100,000 items, against the same work on a plain array."),
    ("bench_disk_storm", "Disk storm, figures of their own without a baseline", "The browser and the list while another "
     "process writes 10,000 files into the shown directory, one every 0.2 ms: repaints a second, the program's CPU "
     "share and the time from the writer's end until the list shows every file, each bounded by itself."),
]

# Start-up, memory and idle CPU, shown together at the top.
SUMMARY = ("startup", "startup_memory", "idle_cpu", "startup_growth", "startup_memory_per_entry", "filelist_memory",
           "listctrl_memory")


def sections(metrics, about):
    """(program, title, text) for every program that printed a figure or is
    known, the known ones first."""
    known = {program for program, _, _ in SECTIONS}
    out = []
    for program, title, text in SECTIONS:
        own_title, own_text = about.get(program, (None, None))
        out.append((program, own_title or title, own_text or text))
    for program in sorted(({m.program for m in metrics} | set(about)) - known):
        title, text = about.get(program, (None, None))
        out.append((program, title or program, text or ""))
    return out


def write_report(metrics, runs, about, report_path):
    plot_name = "performance-paint.svg"
    lines = ["# Performance", "",
             "Written by `make bench` (scripts/bench.sh); do not edit by hand. Every figure stands beside a "
             "baseline measured by the same program in the same run, and the targets bound the ratio of the two, "
             "so the figures carry over between machines better than absolute times do. A figure measured in "
             "rounds (baseline and figure measured in turn each round) is the median round's, and its spread the "
             "lowest and highest ratio of a round.", ""]
    lines += machine_lines() + [""]
    lines += ["## Targets", ""] + targets_table(metrics) + [""]

    missed = [m for m in metrics if m.met is False]
    if missed:
        lines += ["### Missed targets", ""]
        for m in missed:
            note = MISS_NOTES.get(m.name, "The cause has not been analysed yet.")
            lines.append(f"- {m.description}: {result_text(m).replace('*', '')} ({number(m.bounded)} against "
                         f"{target_text(m)}). {note}")
        lines.append("")
    else:
        lines += ["Every target is met.", ""]

    summary = [m for name in SUMMARY for m in metrics if m.name == name]
    lines += ["## Start-up, memory and idle CPU, against a bare Qt window and a small drive", "",
              "Start-up, memory and idle CPU together, each against what its row names: a bare Qt Widgets program "
              "showing a window of the same size, the program itself on a drive of 10 directories, or nothing "
              "(a bound on the figure itself). No other file manager is measured here. Each figure also stands in "
              "its own section.", ""]
    lines += (program_table(summary) if summary else ["Not measured in this run."]) + [""]

    svg = None
    for program, title, text in sections(metrics, about):
        own = [m for m in metrics if m.program == program]
        lines += [f"## {title}", ""] + ([text, ""] if text else [])
        if not own:
            lines += ["Not measured in this run.", ""]
            continue
        if program == "bench_paint":
            section, svg = paint_section(paint_points(own), plot_name)
            lines += section + [""]
            own = [m for m in own if not PAINT_METRIC.match(m.name)]
        lines += program_table(own) + [""]

    lines += ["## Runs", "", "| Program | Exit status | Seconds |", "|---|---|---|"]
    for program, (status, seconds) in sorted(runs.items()):
        lines.append(f"| {program} | {status}{' (a target missed or a figure not measured)' if status else ''} | {seconds} |")
    lines.append("")

    with open(report_path, "w", encoding="utf-8") as report:
        report.write("\n".join(lines))
    if svg:
        with open(os.path.join(os.path.dirname(report_path), plot_name), "w", encoding="utf-8") as plot:
            plot.write(svg)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    metrics, runs, about = read_results(sys.argv[1])
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    write_report(metrics, runs, about, sys.argv[2])


if __name__ == "__main__":
    main()
