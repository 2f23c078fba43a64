#!/usr/bin/env python3
"""How fast the browser edition is in headless Chromium on this machine.

Not a test: it prints medians and asserts nothing. Two figures:

- start: from navigation (the page's time origin) to the engine ready
  (`data-engine="ready"`), then to the first study drawn: `kestrava.menu(X)`
  called as soon as the engine is ready (scripting skips the splash, which a
  user would sit through for two seconds), the layout forced and the
  canvas's pixels read back, so that what is timed is what a user gets on
  screen. A cold start (a new browser profile: nothing cached) and a warm one
  (the same profile again: the service worker serves the site).
- redraw: for every study of the catalogue, one press of a button that
  changes the drawing (the engine's step, the page's state and names, the
  canvas image), timed with performance.now() around the press and a forced
  layout and canvas read-back; medians over many repetitions. Beside the
  wall-clock times, the page's main-thread CPU time per press (Chromium's
  own count, in thread time), which other programs loading the machine
  change much less: all of a redraw runs on that thread here (the canvas is
  rasterised in software, the read-back waits for it).

    python3 bench/web_bench.py [--site build-web/site] [--starts 7] [--presses 200]
                               [--profile MLI]

It uses the browser test's server and browser set-up (Debian's chromium,
chromium-driver and python3-selenium).
"""
import argparse
import os
import pathlib
import shutil
import statistics
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests" / "web"))
import browser_test  # noqa: E402  (the server and browser of the browser test)

# Runs in the page before its own scripts: when the engine says it is ready,
# open the study at once and time it until its pixels are on the canvas.
START_PROBE = """
window.startBench = {};
new MutationObserver((changes, observer) => {
  if (!document.documentElement || document.documentElement.dataset.engine !== 'ready') return;
  observer.disconnect();
  startBench.ready = performance.now();
  kestrava.menu(%s);
  document.body.getBoundingClientRect();
  const canvas = document.querySelector('.window:not(.shell) canvas');
  canvas.getContext('2d').getImageData(0, 0, 1, 1);
  startBench.drawn = performance.now();
  requestAnimationFrame(() => { startBench.painted = performance.now(); });
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-engine']});
"""

# One timed press; `buttons` are pressed in turn (a setting up then down, so
# that it stays in range), or one tick where the study draws from its timer.
REDRAW = """
const [item, buttons, repeats, batch] = arguments;
kestrava.menu(item);
const view = document.querySelector('.window:not(.shell)');
const canvas = view.querySelector('canvas');
const context = canvas.getContext('2d');
const usable = (b) => { const e = document.getElementById(b);
                        return e && !e.disabled && e.closest('[hidden]') === null; };
let step, prepare = () => {};
if (usable('Freinage')) {
  kestrava.press('Freinage');
  prepare = () => { if (usable('Recommencer')) { kestrava.press('Recommencer'); kestrava.press('Freinage'); } };
  step = () => kestrava.ticks(1);
} else {
  const mine = buttons.filter(usable);
  if (!mine.length) return null;
  let turn = 0;
  step = () => { const b = mine[turn++ % mine.length];
                 if (usable(b)) kestrava.press(b); };
}
// Timed in groups of `batch` presses: performance.now() is coarse (0.1 ms).
const times = [];
for (let i = 0; i < repeats; ++i) {
  let total = 0;
  for (let k = 0; k < batch; ++k) {
    prepare();
    const t0 = performance.now();
    step();
    view.getBoundingClientRect();
    context.getImageData(0, 0, 1, 1);
    total += performance.now() - t0;
  }
  times.push(total / batch);
}
times.sort((a, b) => a - b);
return {median: times[times.length >> 1], best: times[0], ops: kestrava.ops().split('\\n').length - 1};
"""

# Pairs that move a setting and back; "Sens" turns the motor around.
BUTTONS = ["BPPlus", "BPMoins", "Sens"]


def profile_redraws(browser, item, presses):
    """Where a study's redraws spend their time: Chromium's sampling profiler
    over `presses` timed presses, self time by function (page and engine)."""
    browser.execute_cdp_cmd("Profiler.enable", {})
    browser.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 100})
    browser.execute_cdp_cmd("Profiler.start", {})
    browser.execute_script(REDRAW, item, BUTTONS, presses, 5)
    nodes = browser.execute_cdp_cmd("Profiler.stop", {})["profile"]["nodes"]
    browser.execute_cdp_cmd("Profiler.disable", {})
    total = sum(node.get("hitCount", 0) for node in nodes) or 1
    by_function = {}
    for node in nodes:
        frame = node["callFrame"]
        where = f"{frame['functionName'] or '(anonymous)'} {frame['url'].rsplit('/', 1)[-1]}:{frame['lineNumber'] + 1}"
        by_function[where] = by_function.get(where, 0) + node.get("hitCount", 0)
    print(f"\nProfile of {item}'s redraws (self time, share of samples):")
    for where, hits in sorted(by_function.items(), key=lambda kv: -kv[1])[:15]:
        print(f"  {100 * hits / total:5.1f} %  {where}")


def main_thread_cpu(browser):
    """Seconds of CPU time the page's main thread has run tasks so far."""
    metrics = browser.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def start_times(server, profile, item, starts):
    """Engine-ready and first-study-drawn times (ms after navigation)."""
    browser = browser_test.start_browser(profile)
    try:
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                {"source": START_PROBE % ('"' + item + '"')})
        results = []
        for _ in range(starts):
            browser.get(server.url + "index.html")
            for _ in range(600):
                mark = browser.execute_script("return window.startBench && window.startBench.painted && "
                                              "window.startBench")
                if mark:
                    break
                browser_test.time.sleep(0.05)
            else:
                raise RuntimeError("the study was not drawn within 30 s")
            results.append(mark)
        return results
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.environ.get("KESTRAVA_WEB_SITE", str(SOURCE / "build-web" / "site")))
    parser.add_argument("--item", default="MLI", help="the study opened first (a menu item)")
    parser.add_argument("--starts", type=int, default=7)
    parser.add_argument("--presses", type=int, default=200)
    parser.add_argument("--profile", metavar="ITEM", help="also profile this study's redraws")
    options = parser.parse_args()
    browser_test.SITE = pathlib.Path(options.site)
    reason = browser_test.why_not()
    if reason:
        print(f"web_bench: {reason}")
        return 77
    server = browser_test.Server(browser_test.SITE)
    server.start()
    profile = tempfile.mkdtemp(prefix="kestrava-bench-")
    try:
        # Cold: each start in a new profile. Warm: one profile, site cached.
        cold = [start_times(server, tempfile.mkdtemp(dir=profile), options.item, 1)[0]
                for _ in range(options.starts)]
        warm = start_times(server, profile + "/warm", options.item, options.starts + 1)[1:]
        print(f"Start, {options.item} first, medians of {options.starts} (ms after navigation):")
        for name, marks in (("cold (new profile)", cold), ("warm (site cached)", warm)):
            print(f"  {name:20} engine ready {statistics.median(m['ready'] for m in marks):7.1f}"
                  f"   study drawn {statistics.median(m['drawn'] for m in marks):7.1f}"
                  f"   next frame {statistics.median(m['painted'] for m in marks):7.1f}")

        browser = browser_test.start_browser(profile + "/redraw")
        try:
            browser.set_script_timeout(300)
            browser.get(server.url + "index.html")
            for _ in range(600):
                if browser.execute_script("return !!(window.kestrava && window.kestrava.ready)"):
                    break
                browser_test.time.sleep(0.05)
            entries = browser.execute_script("return kestrava.catalogue().entries")
            browser.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
            print(f"\nRedraw (a press, state, names, canvas image, forced layout and read-back), "
                  f"medians of {options.presses} groups of 5, and the main thread's CPU time per press:")
            print(f"  {'study (menu item)':24} {'ops':>6} {'median':>9} {'best':>9} {'CPU':>9}")
            for entry in entries:
                cpu = main_thread_cpu(browser)
                result = browser.execute_script(REDRAW, entry["item"], BUTTONS, options.presses, 5)
                cpu = (main_thread_cpu(browser) - cpu) * 1000 / (options.presses * 5)
                if result is None:
                    print(f"  {entry['item']:24} no setting: no press redraws it")
                    continue
                print(f"  {entry['item']:24} {result['ops']:6} {result['median']:7.3f} ms {result['best']:7.3f} ms"
                      f" {cpu:7.3f} ms")
            if options.profile:
                profile_redraws(browser, options.profile, options.presses)
        finally:
            browser.quit()
    finally:
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
