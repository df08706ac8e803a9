#!/usr/bin/env python3
"""bench/run.sh's table, made from the FIG lines that the benchmark programs print in every round
(read from stdin; other lines are skipped). One row a figure, in the order the figures first came:
the median over the rounds with "(min-max)" after it when there was more than one round, the ratio
to the reference taken in each round and its median, and the goal judged on the medians. A flag
marks a round's value as a lower bound.

A FIG line, tab-separated (see Figure in bench/bench_util.h):
    FIG bench figure value unit format reference reference_note ratio goal goal_text diff_label flag
"""
import re
import statistics
import sys

HEAD = ["Benchmark", "Figure", "Measured", "Reference (same run)", "Ratio", "Goal", "Met"]
FIELDS = ["bench", "figure", "value", "unit", "format", "reference", "reference_note", "ratio",
          "goal", "goal_text", "diff_label", "flag"]
GOAL = re.compile(r"(value|ratio|diff)(<=|>=)(-?[0-9.]+)")


class Samples:
    def __init__(self, fields):
        self.fields = fields
        self.values, self.references, self.ratios, self.diffs, self.flags = [], [], [], [], []

    def add(self, fields):
        value = float(fields["value"])
        self.values.append(value)
        if fields["reference"] != "-":
            reference = float(fields["reference"])
            self.references.append(reference)
            self.diffs.append(value - reference)
            if reference > 0:
                self.ratios.append(value / reference)
        if fields["flag"]:
            self.flags.append(fields["flag"])


def parse(lines):
    figures = {}
    for line in lines:
        if not line.startswith("FIG\t"):
            continue
        parts = line.rstrip("\n").split("\t")[1:]
        if len(parts) != len(FIELDS):
            raise ValueError("a FIG line of %d fields: %r" % (len(parts), line))
        fields = dict(zip(FIELDS, parts))
        key = (fields["bench"], fields["figure"])
        if key not in figures:
            figures[key] = Samples(fields)
        figures[key].add(fields)
    return list(figures.values())


def with_spread(values, form, unit=""):
    """The median and its unit, then "(min-max)" when the values are more than one."""
    # "11.7% of a core", "12.3 ms"
    text = form % statistics.median(values) + ("" if not unit or unit[0] == "%" else " ") + unit
    if len(values) > 1:
        text += " (%s\u2013%s)" % (form % min(values), form % max(values))
    return text


def met(samples):
    goal = samples.fields["goal"]
    if goal == "report":
        return "-"
    match = GOAL.fullmatch(goal)
    if not match:
        raise ValueError("unknown goal %r" % goal)
    on = {"value": samples.values, "ratio": samples.ratios, "diff": samples.diffs}[match[1]]
    if not on:
        return "NO"
    figure, limit = statistics.median(on), float(match[3])
    if match[2] == "<=":
        # A flagged round's value is a lower bound (a run cut off at its time limit): an upper
        # goal cannot be shown met while there is one.
        return "yes" if figure <= limit and not samples.flags else "NO"
    return "yes" if figure >= limit else "NO"


def row(samples):
    f = samples.fields
    measured = with_spread(samples.values, f["format"], f["unit"])
    if f["diff_label"] and samples.diffs:
        measured += "; %s %s" % (with_spread(samples.diffs, f["format"], f["unit"]),
                                 f["diff_label"])
    if samples.flags:
        measured += " [%s: %d of %d rounds]" % (samples.flags[0], len(samples.flags),
                                                len(samples.values))
    reference = "-"
    if samples.references:
        # A sign belongs to a growth, not to what it grew from.
        reference = with_spread(samples.references, f["format"].replace("+", ""), f["unit"])
        if f["reference_note"]:
            reference += " " + f["reference_note"]
    ratio = "-"
    if f["ratio"] == "ratio" and samples.ratios:
        ratio = with_spread(samples.ratios, "%.2fx")
    goal = f["goal_text"] or ("report" if f["goal"] == "report" else f["goal"])
    return [f["bench"], f["figure"], measured, reference, ratio, goal, met(samples)]


def table(rows):
    widths = [max(len(r[i]) for r in rows + [HEAD]) for i in range(len(HEAD))]
    out = []
    for r in [HEAD, None] + rows:
        if r is None:
            out.append("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        else:
            out.append("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")
    return "\n".join(out)


def main():
    rows = [row(s) for s in parse(sys.stdin)]
    if not rows:
        sys.exit("bench/table.py: no figures")
    print(table(rows))


if __name__ == "__main__":
    main()
