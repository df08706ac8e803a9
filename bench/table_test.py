"""bench/table.py: the rounds' FIG lines into one row a figure, with medians, spreads and the goal
judged on the medians. Run: python3 -m unittest discover -s bench -p 'table_test.py'"""
import unittest

import table


def fig(figure, value, reference="-", goal="report", bench="b", unit="ms", form="%.1f",
        note="", ratio="ratio", goal_text="", diff_label="", flag=""):
    return "\t".join(["FIG", bench, figure, str(value), unit, form, str(reference), note, ratio,
                      goal, goal_text, diff_label, flag]) + "\n"


def rows(lines):
    return [table.row(s) for s in table.parse(lines)]


class TableTest(unittest.TestCase):
    def test_rounds_make_one_row_a_figure_in_first_order(self):
        # Two figures, three rounds, interleaved as run.sh logs them, with commentary between.
        lines = []
        for value, ref in [(30, 10), (12, 10), (20, 5)]:
            lines += [fig("t", value, ref, note="(empty)"), "commentary\n",
                      fig("m", value / 10)]
        t, m = rows(lines)
        self.assertEqual(t[:2], ["b", "t"])
        self.assertEqual(t[2], "20.0 ms (12.0\u201330.0)")
        self.assertEqual(t[3], "10.0 ms (5.0\u201310.0) (empty)")
        # The median of the rounds' ratios (3, 1.2, 4), not the ratio of the medians (2).
        self.assertEqual(t[4], "3.00x (1.20x\u20134.00x)")
        self.assertEqual(m[1:5], ["m", "2.0 ms (1.2\u20133.0)", "-", "-"])

    def test_one_round_has_no_spread(self):
        (r,) = rows([fig("t", 12.34, 10)])
        self.assertEqual(r[2:5], ["12.3 ms", "10.0 ms", "1.23x"])

    def test_goals_are_judged_on_the_medians(self):
        # (goal, rounds of (value, reference), met): one round far off either way must not decide.
        cases = [
            ("ratio<=1.3", [(13, 10), (30, 10), (12, 10)], "yes"),
            ("ratio<=1.3", [(14, 10), (10, 10), (15, 10)], "NO"),
            ("ratio>=0.9", [(9, 10), (1, 10), (95, 100)], "yes"),
            ("ratio>=0.9", [(8, 10), (10, 10), (85, 100)], "NO"),
            ("value<=6", [(6, "-"), (50, "-"), (5, "-")], "yes"),
            ("value<=6", [(6.1, "-"), (1, "-"), (7, "-")], "NO"),
            ("diff<=5", [(35, 30), (40, 30), (9, 5)], "yes"),
            ("diff<=5", [(36, 30), (31, 30), (12, 5)], "NO"),
            ("report", [(1, 2), (3, 4)], "-"),
        ]
        for goal, rounds, expected in cases:
            with self.subTest(goal=goal, rounds=rounds):
                (r,) = rows([fig("t", v, ref, goal=goal) for v, ref in rounds])
                self.assertEqual(r[6], expected)

    def test_difference_and_lower_bounds(self):
        lines = [fig("t", v, ref, goal="diff<=5", diff_label="beyond the decode",
                     goal_text="<= 5 ms beyond", flag=flag)
                 for v, ref, flag in [(30, 26, ""), (31, 27, "cut off"), (29, 26, "")]]
        (r,) = rows(lines)
        self.assertEqual(r[2], "30.0 ms (29.0\u201331.0); 4.0 ms (3.0\u20134.0) beyond the decode "
                               "[cut off: 1 of 3 rounds]")
        # The flagged round is a lower bound: the median meets the goal, the figure cannot.
        self.assertEqual(r[5:], ["<= 5 ms beyond", "NO"])
        (r,) = rows([fig("t", v, 10, goal="ratio>=0.5", flag=flag) for v, flag in
                     [(9, "cut off"), (10, "")]])
        self.assertEqual(r[6], "yes")

    def test_units_signs_and_hidden_ratios(self):
        # A growth keeps its sign and its base none; a share sticks to its number.
        (r,) = rows([fig("g", 0.1, 34.3, form="%+.1f", unit="MB", ratio="-")])
        self.assertEqual(r[2:5], ["+0.1 MB", "34.3 MB", "-"])
        (r,) = rows([fig("c", 7.24, 0.5, unit="% of a core")])
        self.assertEqual(r[2:4], ["7.2% of a core", "0.5% of a core"])

    def test_bad_lines_are_refused(self):
        with self.assertRaises(ValueError):
            table.parse(["FIG\tb\tt\t1\n"])
        with self.assertRaises(ValueError):
            rows([fig("t", 1, goal="ratio<1")])

    def test_the_table_keeps_its_columns(self):
        text = table.table(rows([fig("t", 1, 2)]))
        head, rule, line = text.splitlines()
        self.assertEqual([c.strip() for c in head.strip("|").split("|")], table.HEAD)
        self.assertEqual(len(line.split("|")), len(head.split("|")))


if __name__ == "__main__":
    unittest.main()
