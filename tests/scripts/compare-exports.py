#!/usr/bin/env python3
"""Compares two builds of kestrava-export over every study.

For every study menu entry it runs the same steps on both programs and
compares their --ops, --state and --png outputs byte for byte (and the
calculator's transcript on standard output, and the exit status): the set-up
alone; every button of the window pressed 1, 2, 3, 5, 8, 13, 21 and 40 times,
alone and after each other button; the calculator with several answers;
the braking timer's ticks; and --window returns after another window was
opened. Used before changing how the windows are built, to show that nothing
a user sees or a tool reads has changed.

    compare-exports.py OLD/kestrava-export NEW/kestrava-export [--jobs N]

Prints the number of outputs compared and every difference; exits 1 on any.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

STUDIES = [
    "MonoDoubleNonCommande", "Symetrique", "Asymetrique", "MonoToutThyristors",
    "TriSimpleNonCommande", "TriSimpleCommande", "TriDoubleNonCommande", "PontMixte",
    "TriToutThyristors", "Monophase", "Triphase", "TrainOnde", "Cycloconvertisseur",
    "Serie", "Parallele", "Reversible", "Tension", "Courant", "MLI",
]
COUNTS = [1, 2, 3, 5, 8, 13, 21, 40]
CALCS = ["230;30", "230", "", "100;45;2", "abc;230;0", "1e400;230;60", "50;180", "1000;0;0,5", "0,3;200;1"]
TICKS = [1, 5, 20, 40, 60, 120]


def whole_window(program):
    """The option that makes --png the whole window, buttons included, where the
    program has it: a build whose pictures are the printed page by default
    still shows every control, and the two builds show the same window."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help_text = subprocess.run([program, "--help"], capture_output=True, env=env, timeout=60).stdout
    return ["--whole-window"] if b"--whole-window" in help_text else []


WHOLE_WINDOW = {}


def run(program, steps, workdir, tag):
    outputs = {k: os.path.join(workdir, f"{tag}.{k}") for k in ("ops", "state", "png")}
    if program not in WHOLE_WINDOW:
        WHOLE_WINDOW[program] = whole_window(program)
    command = [program] + steps + WHOLE_WINDOW[program] + ["--ops", outputs["ops"], "--state", outputs["state"],
                                                           "--png", outputs["png"]]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(command, capture_output=True, env=env, timeout=120)
    result = {"status": done.returncode, "stdout": done.stdout, "stderr": done.stderr}
    for kind, path in outputs.items():
        try:
            with open(path, "rb") as f:
                result[kind] = f.read()
            os.unlink(path)
        except FileNotFoundError:
            result[kind] = None
    return result


def buttons_of(program, study, workdir):
    result = run(program, ["--menu", study], workdir, "probe-" + study)
    state = json.loads(result["state"])
    controls = state.get("controls", {})
    items = controls.items() if isinstance(controls, dict) else [(c.get("name"), c) for c in controls]
    shown, hidden = [], []
    for name, control in items:
        if control.get("kind") == "button" and name not in ("Imprimer", "Calcul"):
            (shown if control.get("visible") else hidden).append(name)
    return shown, hidden


def scenarios(old, workdir):
    cases = []
    for study in STUDIES:
        cases.append(["--menu", study])
        buttons, hidden = buttons_of(old, study, workdir)
        for button in hidden:
            cases.append(["--menu", study, "--press", button])
        for button in buttons:
            for count in COUNTS:
                cases.append(["--menu", study] + ["--press", button] * count)
            for first in buttons:
                if first != button:
                    cases.append(["--menu", study, "--press", first] + ["--press", button] * 3)
        for answers in CALCS:
            cases.append(["--menu", study, "--calc", answers])
            if buttons:
                cases.append(["--menu", study, "--press", buttons[0], "--calc", answers])
        other = "Tension" if study not in ("Tension", "Courant", "MLI") else "Serie"
        window = json.loads(run(old, ["--menu", study], workdir, "win-" + study)["state"])["window"]
        steps = ["--menu", study] + (["--press", buttons[0]] if buttons else [])
        cases.append(steps + ["--menu", other, "--window", window])
        cases.append(steps + ["--menu", other, "--press", "BPPlus", "--window", window])
    for ticks in TICKS:
        cases.append(["--menu", "Parallele", "--press", "Freinage", "--ticks", str(ticks)])
        cases.append(["--menu", "Parallele", "--press", "Freinage", "--ticks", str(ticks),
                      "--press", "Recommencer"])
    return cases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    for program in (args.old, args.new):
        WHOLE_WINDOW[program] = whole_window(program)
    with tempfile.TemporaryDirectory() as workdir:
        cases = scenarios(args.old, workdir)

        def compare(index):
            steps = cases[index]
            a = run(args.old, steps, workdir, f"old{index}")
            b = run(args.new, steps, workdir, f"new{index}")
            differing = [k for k in ("status", "stdout", "stderr", "ops", "state", "png") if a[k] != b[k]]
            produced = sum(1 for k in ("ops", "state", "png") if a[k] is not None)
            return steps, differing, produced

        compared = 0
        failures = 0
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for steps, differing, produced in pool.map(compare, range(len(cases))):
                compared += produced
                if differing:
                    failures += 1
                    print("DIFFERS (" + ", ".join(differing) + "): " + " ".join(steps))
    print(f"{len(cases)} runs, {compared} outputs compared (--ops, --state, --png), "
          f"{failures} runs differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
