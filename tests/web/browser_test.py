#!/usr/bin/env python3
"""The browser edition in a real browser: Debian's Chromium, headless, driven
through chromium-driver, over the static site served on 127.0.0.1.

It says why and skips (exit status 77) when the site could not be built (no
em++) or the browser cannot start.
"""
import json
import math
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE = pathlib.Path(__file__).resolve().parent.parent.parent
SITE = pathlib.Path(os.environ.get("KESTRAVA_WEB_SITE", "build-web/site"))
EXPORT = os.environ.get("KESTRAVA_EXPORT", "")
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
MOST_BYTES = 4 * 1024 * 1024
SKIP = 77

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.common.exceptions import WebDriverException
    SELENIUM = None
except ImportError as error:
    SELENIUM = f"python3-selenium is missing ({error})"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Server:
    """python3 -m http.server over the site, on a free port of 127.0.0.1."""

    def __init__(self, site):
        self.site = site
        self.port = free_port()
        self.process = None

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1", "--directory",
             str(self.site)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=0.2):
                    return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the web server did not start")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=10)
            self.process = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


def start_browser(profile):
    options = Options()
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--lang=en-US", "--window-size=1024,768", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.binary_location = CHROMIUM
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # The page's downloads (figures, curves) go where the tests read them.
    options.add_experimental_option("prefs", {
        "download.default_directory": str(pathlib.Path(profile) / "downloads"),
        "download.prompt_for_download": False,
        "download.directory_upgrade": True,
    })
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def why_not():
    """Why the browser test cannot run here, or None."""
    if not (SITE / "index.html").is_file():
        if not shutil.which("em++"):
            return "em++ (Debian's emscripten) is missing: the browser edition was not built"
        return f"the browser edition is not built in {SITE} (scripts/build-web)"
    if SELENIUM:
        return SELENIUM
    if not os.path.exists(CHROMIUM) or not os.path.exists(CHROMEDRIVER):
        return "chromium or chromium-driver is missing"
    return None


class BrowserEdition(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.server.start()
        cls.profile = tempfile.mkdtemp(prefix="kestrava-chromium-")
        try:
            cls.browser = start_browser(cls.profile)
        except Exception as error:  # the browser cannot start here
            cls.server.stop()
            raise unittest.SkipTest(f"Chromium could not start: {error}".splitlines()[0])
        cls.browser.set_script_timeout(30)
        cls.load()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    @classmethod
    def load(cls):
        cls.browser.get(cls.server.url + "index.html")
        # Generous: the machine may be busy with other tests.
        for _ in range(400):
            if cls.browser.execute_script("return !!(window.kestrava && window.kestrava.ready)"):
                return
            time.sleep(0.05)
        raise AssertionError("the engine did not load within 20 s")

    def script(self, code, *args):
        return self.browser.execute_script(code, *args)

    def wait_for(self, code, what, seconds=10):
        async_code = """
            const done = arguments[arguments.length - 1];
            (async () => { %s })().then((value) => done({value}), (error) => done({error: String(error)}));
        """ % code
        result = self.browser.execute_async_script(async_code)
        self.assertNotIn("error", result, f"{what}: {result.get('error')}")
        return result["value"]

    def severe_logs(self):
        return [entry["message"] for entry in self.browser.get_log("browser") if entry["level"] == "SEVERE"]

    def test_1_page_and_engine_load_without_errors(self):
        self.assertEqual(self.script("return document.documentElement.dataset.engine"), "ready")
        self.assertEqual(self.severe_logs(), [])
        catalogue = self.script("return kestrava.catalogue()")
        self.assertIsInstance(catalogue["entries"], list)
        for entry in catalogue["entries"]:
            self.assertIn(entry["window"], catalogue["windows"])

    def test_2_content_security_policy_allows_only_the_sites_own_files(self):
        policy = self.script(
            "const m = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
            "return m ? m.content : null")
        self.assertIsNotNone(policy, "no Content-Security-Policy")
        directives = {part.split()[0]: part.split()[1:] for part in policy.split(";") if part.strip()}
        self.assertEqual(directives.get("default-src"), ["'self'"])
        self.assertEqual(sorted(directives.get("script-src", [])), ["'self'", "'wasm-unsafe-eval'"])
        for name, sources in directives.items():
            for source in sources:
                self.assertIn(source, ("'self'", "'none'", "'wasm-unsafe-eval'"), f"{name} allows {source}")
        # Everything the page loaded came from the site itself.
        origin = self.server.url.rstrip("/")
        for url in self.script("return performance.getEntriesByType('resource').map((e) => e.name)"):
            self.assertTrue(url.startswith(origin + "/"), url)

    def test_3_site_fits_in_four_megabytes(self):
        total = sum(p.stat().st_size for p in SITE.rglob("*") if p.is_file())
        self.assertLessEqual(total, MOST_BYTES, f"the site takes {total} bytes")
        for needed in ("index.html", "kestrava-engine.js", "kestrava-engine.wasm", "manifest.webmanifest",
                       "service-worker.js", "fonts/LiberationSans-Regular.ttf", "pictures/logo.svg"):
            self.assertTrue((SITE / needed).is_file(), needed)

    def test_4_manifest_names_the_program_and_its_icon(self):
        manifest = self.wait_for(
            "const link = document.querySelector('link[rel=manifest]');"
            "return await (await fetch(link.href)).json();", "manifest")
        self.assertEqual(manifest["name"], "Kestrava")
        self.assertTrue(manifest["icons"])
        for icon in manifest["icons"]:
            self.assertTrue((SITE / icon["src"]).is_file(), icon["src"])

    def test_5_service_worker_caches_every_file_under_one_version(self):
        version = (SITE / "version.txt").read_text().strip()
        cached = self.wait_for(
            "const registration = await navigator.serviceWorker.ready;"
            "if (!registration.active) throw new Error('no active service worker');"
            "const cache = await caches.open('kestrava-' + arguments[0]);"
            "for (let i = 0; i < 100 && (await cache.keys()).length === 0; ++i)"
            "  await new Promise((r) => setTimeout(r, 50));"
            "return (await cache.keys()).map((r) => new URL(r.url).pathname);".replace("arguments[0]",
                                                                                      json.dumps(version)),
            "service worker")
        # The service worker's own script is kept by the browser; version.txt
        # is for people and tests, not the page.
        files = {"/" + str(p.relative_to(SITE)) for p in SITE.rglob("*") if p.is_file()}
        self.assertEqual(set(cached) - {"/"}, files - {"/service-worker.js", "/version.txt"})

    def export(self, steps, outputs=("--ops",)):
        """kestrava-export's stdout and outputs for the same steps."""
        with tempfile.TemporaryDirectory() as work:
            arguments = [EXPORT] + steps
            for output in outputs:
                arguments += [output, str(pathlib.Path(work) / output.strip("-"))]
            run = subprocess.run(arguments, check=True, capture_output=True, text=True,
                                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C"))
            return run.stdout, [(pathlib.Path(work) / output.strip("-")).read_text(encoding="utf-8")
                                for output in outputs]

    def pressable(self, button):
        return self.script(
            "const b = document.getElementById(arguments[0]);"
            "return !!b && b.tagName === 'BUTTON' && !b.disabled && b.closest('[hidden]') === null", button)

    def test_6_every_study_opens_and_draws_as_the_exporter_does(self):
        entries = self.script("return kestrava.catalogue().entries")
        if not entries:
            self.skipTest("no family of studies is in the engine's catalogue yet")
        compare = EXPORT and os.path.exists(EXPORT)
        # Every window keeps its settings from one entry to the next, in the
        # page as on the desktop: the exporter replays the whole history.
        self.load()
        steps = []
        for entry in entries:
            with self.subTest(item=entry["item"]):
                window = self.script("return kestrava.menu(arguments[0])", entry["item"])
                self.assertEqual(window, entry["window"])
                controls = self.script(
                    "return [...document.querySelectorAll('#window-' + arguments[0] + ' .control')]"
                    ".map((e) => [e.id, e.tagName, e.getAttribute('aria-label') || ''])", window)
                self.assertTrue(controls)
                for name, tag, label in controls:
                    if tag == "BUTTON":
                        self.assertTrue(label, f"button {name} has no accessible name")
                steps += ["--menu", entry["item"]]
                before = self.script("return kestrava.ops()")
                if not before and self.pressable("Freinage"):
                    # The parallel chopper draws as its braking goes on.
                    self.script("kestrava.press('Freinage'); kestrava.ticks(5)")
                    steps += ["--press", "Freinage", "--ticks", "5"]
                    before = self.script("return kestrava.ops()")
                self.assertTrue(before, "the study drew nothing")
                if self.pressable("BPPlus"):
                    self.script("kestrava.press('BPPlus')")
                    steps += ["--press", "BPPlus"]
                    self.assertNotEqual(self.script("return kestrava.ops()"), before,
                                        "BPPlus did not change the drawing")
                if compare:
                    ops, state = self.export(steps, ("--ops", "--state"))[1]
                    self.assertEqual(self.script("return kestrava.ops()"), ops)
                    self.assertEqual(self.script("return kestrava.state()"), state)
        self.assertEqual(self.severe_logs(), [])
        if not compare:
            self.skipTest("kestrava-export is not built: the drawings were not compared")

    def test_6b_a_calculation_gives_the_exporters_transcript(self):
        entries = self.script("return kestrava.catalogue().entries")
        if not EXPORT or not os.path.exists(EXPORT):
            self.skipTest("kestrava-export is not built")
        for entry in entries:
            self.script("kestrava.menu(arguments[0])", entry["item"])
            if not self.pressable("Calcul"):
                continue
            # Out of range first (asked again), then in range, then the rest.
            answers = "1e9;230;30;50"
            transcript = self.script("return kestrava.calc(arguments[0])", answers)
            self.assertIn("Question 2", transcript)
            stdout, (ops,) = self.export(["--menu", entry["item"], "--calc", answers])
            self.assertEqual(transcript, stdout)
            self.assertEqual(self.script("return kestrava.ops()"), ops)
            return
        self.skipTest("no study of the catalogue has a calculator on screen at its set-up")

    def test_6c_a_window_comes_back_with_its_own_settings(self):
        entries = self.script("return kestrava.catalogue().entries")
        # The last entry of each window: the one with the most settings in
        # the rectifiers' order.
        last = {}
        for entry in entries:
            last[entry["window"]] = entry
        windows = list(last.values())
        if len(windows) < 2:
            self.skipTest("fewer than two study windows in the engine's catalogue")
        first, second = windows[0], windows[1]
        self.script("kestrava.menu(arguments[0])", first["item"])
        steps = ["--menu", first["item"]]
        for button in ("BPMoinsBond", "BPPlus", "BPPlus"):
            if self.pressable(button):
                self.script("kestrava.press(arguments[0])", button)
                steps += ["--press", button]
        self.assertGreater(len(steps), 2, "no setting could be changed in " + first["window"])
        mine = self.script("return kestrava.ops()")
        self.script("kestrava.menu(arguments[0])", second["item"])
        self.assertNotEqual(self.script("return kestrava.ops()"), mine)
        self.assertEqual(self.script("return kestrava.window(arguments[0])", first["window"]), first["window"])
        self.assertEqual(self.script("return kestrava.ops()"), mine)
        self.assertTrue(self.script("return !!document.getElementById('window-' + arguments[0]).isConnected",
                                    first["window"]))
        if EXPORT and os.path.exists(EXPORT):
            steps += ["--menu", second["item"], "--window", first["window"]]
            self.assertEqual(mine, self.export(steps)[1][0])

    def test_6d_imprimer_prints_the_window_without_its_buttons(self):
        entries = self.script("return kestrava.catalogue().entries")
        if not entries:
            self.skipTest("no family of studies is in the engine's catalogue yet")
        self.script("kestrava.menu(arguments[0])", entries[-1]["item"])
        if not self.pressable("Imprimer"):
            self.skipTest("Imprimer is not on screen")
        # What the page shows when the browser prints, instead of its dialog.
        self.script("window.printedWith = null; window.print = () => { window.printedWith = "
                    "[...document.querySelectorAll('.window .control')].filter((e) => e.offsetParent !== null)"
                    ".map((e) => e.id); };")
        shown_before = self.script("return [...document.querySelectorAll('.window .control')]"
                                   ".filter((e) => e.offsetParent !== null).map((e) => e.id)")
        self.script("kestrava.press('Imprimer')")
        printed = self.wait_for("while (!window.printedWith) await new Promise((r) => setTimeout(r, 20));"
                                "return window.printedWith;", "print")
        self.assertNotIn("Imprimer", printed)
        self.assertIn("Label1", printed)
        self.assertLess(len(printed), len(shown_before))
        shown_after = self.script("return [...document.querySelectorAll('.window .control')]"
                                  ".filter((e) => e.offsetParent !== null).map((e) => e.id)")
        self.assertEqual(shown_after, shown_before)

    # The canvas checked against the drawing itself, window pixel by window
    # pixel: lines (Bresenham's, both ends) and pixels rasterised here from
    # kestrava.ops(), at the canvas's own device pixels per window pixel,
    # after presses that redraw only part of it and at another window size.
    CANVAS_CASES = [
        # (menu item, presses before the first look, presses before the second)
        ("MLI", [], ["BPMoins", "BPMoins", "BPMoins"]),
        ("TriToutThyristors", ["BPPlus"], ["BPMoins", "BPMoins", "BPMoins"]),
        ("Tension", ["BPPlus"], ["BPMoins"]),
        ("Cycloconvertisseur", [], ["BPPlus"]),
    ]

    @staticmethod
    def expected_pixels(ops_text):
        """Window pixel -> [r, g, b] of the lines and pixels, and the boxes
        (x0, y0, x1, y1) round the texts, whose glyphs are the browser's."""
        pixels, boxes = {}, []
        to_pixel = lambda v: math.floor(v + 0.5)  # noqa: E731
        for line in ops_text.splitlines():
            op = json.loads(line)
            colour = [int(op["color"][k:k + 2], 16) for k in (1, 3, 5)]
            if op["op"] == "text":
                boxes.append((op["x"] - 2, op["y"] - 2, op["x"] + 8 * len(op["text"]) + 3, op["y"] + 16))
                continue
            if op["op"] == "pset":
                x1 = x2 = to_pixel(op["x"])
                y1 = y2 = to_pixel(op["y"])
            else:
                x1, y1, x2, y2 = (to_pixel(op[k]) for k in ("x1", "y1", "x2", "y2"))
            dx, dy = abs(x2 - x1), -abs(y2 - y1)
            sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
            error = dx + dy
            while True:
                pixels[f"{x1},{y1}"] = colour
                if x1 == x2 and y1 == y2:
                    break
                if 2 * error >= dy:
                    error += dy
                    x1 += sx
                if 2 * error <= dx:
                    error += dx
                    y1 += sy
        return pixels, boxes

    CANVAS_CHECK = """
        const [expected, boxes] = arguments;
        const canvas = document.querySelector('.window:not(.shell) canvas');
        const width = parseFloat(canvas.style.width), height = parseFloat(canvas.style.height);
        const scale = canvas.width / width;
        const start = (i) => Math.floor(i * scale + 0.5);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const inText = (x, y) => boxes.some(([x0, y0, x1, y1]) => x >= x0 && x <= x1 && y >= y0 && y <= y1);
        const wrong = [];
        let drawn = 0;
        for (let y = 0; y < height; ++y)
          for (let x = 0; x < width; ++x) {
            if (inText(x, y)) continue;
            // The middle of the window pixel's block of device pixels.
            const cx = Math.floor((start(x) + Math.max(start(x) + 1, start(x + 1)) - 1) / 2);
            const cy = Math.floor((start(y) + Math.max(start(y) + 1, start(y + 1)) - 1) / 2);
            const at = (cy * canvas.width + cx) * 4;
            const shown = [data[at], data[at + 1], data[at + 2], data[at + 3]];
            const want = expected[x + ',' + y];
            const ok = want ? shown[3] === 255 && want.every((v, k) => v === shown[k]) : shown[3] === 0;
            drawn += !!want;
            if (!ok && wrong.length < 5) wrong.push([x, y, want || 'nothing', shown]);
          }
        // Every text shows some of its glyphs.
        const blank = boxes.filter(([x0, y0, x1, y1]) => {
          for (let y = start(Math.max(0, y0)); y < start(Math.min(height, y1)); ++y)
            for (let x = start(Math.max(0, x0)); x < start(Math.min(width, x1)); ++x)
              if (data[(y * canvas.width + x) * 4 + 3] > 0) return false;
          return true;
        });
        return {scale, wrong, drawn, blank: blank.length};
    """

    def test_6e_the_canvas_shows_the_drawing_pixel_for_pixel(self):
        size = self.browser.get_window_size()
        try:
            for width, height in ((1024, 768), (820, 700)):
                self.browser.set_window_size(width, height)
                for item, first, then in self.CANVAS_CASES:
                    self.script("kestrava.menu(arguments[0])", item)
                    for presses in (first, then):
                        with self.subTest(item=item, size=width, presses=presses):
                            for button in presses:
                                self.script("kestrava.press(arguments[0])", button)
                            pixels, boxes = self.expected_pixels(self.script("return kestrava.ops()"))
                            result = self.script(self.CANVAS_CHECK, pixels, boxes)
                            self.assertGreater(result["scale"], 1)
                            self.assertEqual(result["wrong"], [], f"at {result['scale']} device pixels a pixel")
                            self.assertGreater(result["drawn"], 50)
                            self.assertEqual(result["blank"], 0, "texts missing from the canvas")
        finally:
            self.browser.set_window_size(size["width"], size["height"])

    # The page refreshes only the controls a step changed: after presses
    # back and forth, every control shows what a fresh page shows after the
    # one press that reaches the same setting (texts, visibility, enabled,
    # screen-reader names and descriptions).
    REFRESH_CASES = [
        # (menu item, presses back and forth, the same setting in one press)
        ("TriToutThyristors", ["BPPlus", "BPMoins", "BPPlus", "BPPlus", "BPMoins"], ["BPPlus"]),
        ("Triphase", ["BPMoins", "BPPlus", "BPMoins", "BPMoins", "BPPlus"], ["BPMoins"]),
        ("MLI", ["BPPlus", "BPMoins", "BPMoins", "BPPlus", "BPMoins"], ["BPMoins"]),
        ("MonoToutThyristors", ["BPPlus", "BPPlus", "BPMoins", "BPMoins", "BPPlus"], ["BPPlus"]),
    ]
    CONTROLS_SHOWN = """
        return [...document.querySelectorAll('.window:not(.shell) .control')].map((e) => [
          e.id, e.hidden, !!e.disabled, e.value !== undefined ? e.value : e.textContent,
          e.getAttribute('aria-label'), e.getAttribute('aria-description'), e.alt || null]);
    """

    # What the page shows against the engine's state (kestrava.state()):
    # shown or not, the display boxes' texts and names, and the settings in
    # the oscillograms' name.
    AGREES_WITH_STATE = """
        const spoken = (t) => (t || '').replace(/\\s+/g, ' ').trim();
        const view = document.querySelector('.window:not(.shell)');
        const wrong = [];
        const oscillograms = view.querySelector('#Label1').getAttribute('aria-label');
        for (const c of arguments[0]) {
          const e = view.querySelector('#' + CSS.escape(c.name));
          if (!e || c.kind === 'timer') continue;
          if ((e.closest('[hidden]') === null) !== c.visible) wrong.push(c.name + ' shown ' + !c.visible);
          if (c.kind !== 'displayBox') continue;
          const text = (c.text || '').replace(/\\r\\n/g, '\\n');
          if (e.textContent !== text) wrong.push(c.name + ' shows ' + e.textContent);
          if (text && !e.getAttribute('aria-label').endsWith(spoken(text))) wrong.push(c.name + ' named ' + e.getAttribute('aria-label'));
          if (c.visible && ['TextAngle', 'TextVitesse'].includes(c.name) && !oscillograms.includes(spoken(text)))
            wrong.push('Label1 named ' + oscillograms);
        }
        return wrong;
    """

    def test_6f_controls_show_the_state_after_steps_back_and_forth(self):
        try:
            for item, back_and_forth, once in self.REFRESH_CASES:
                shown = []
                for presses in (back_and_forth, once):
                    self.load()
                    self.script("kestrava.menu(arguments[0])", item)
                    for button in presses:
                        self.script("kestrava.press(arguments[0])", button)
                    shown.append(self.script(self.CONTROLS_SHOWN))
                    if presses is back_and_forth:
                        state = json.loads(self.script("return kestrava.state()"))
                        wrong = self.script(self.AGREES_WITH_STATE, state["controls"])
                with self.subTest(item=item):
                    self.assertTrue(shown[0])
                    self.assertEqual(shown[0], shown[1])
                    self.assertEqual(wrong, [])
        finally:
            self.load()

    def test_7_works_offline_after_the_first_visit(self):
        self.wait_for("await navigator.serviceWorker.ready;", "service worker")
        self.server.stop()
        try:
            self.load()
            self.assertEqual(self.script("return document.documentElement.dataset.engine"), "ready")
        finally:
            self.server.start()

    def test_8_a_rebuilt_site_is_served_whole_at_the_next_load(self):
        with tempfile.TemporaryDirectory() as work:
            pages = pathlib.Path(work) / "pages"
            shutil.copytree(SOURCE / "web", pages)
            site = pathlib.Path(work) / "site"
            shutil.copytree(SITE, site)
            server = Server(site)
            server.start()
            try:
                self.browser.get(server.url + "index.html")
                first = self.wait_for("return (await navigator.serviceWorker.ready).active.scriptURL && "
                                      "(await caches.keys());", "first service worker")
                # The same site with a changed page, as a new version would be.
                index = pages / "index.html"
                index.write_text(index.read_text(encoding="utf-8").replace(
                    "<head>", '<head>\n<meta name="kestrava-build" content="rebuilt">'), encoding="utf-8")
                subprocess.run([sys.executable, str(SOURCE / "web" / "make-site.py"), "--engine", str(SITE),
                                "--site", str(site), "--pages", str(pages)], check=True, stdout=subprocess.DEVNULL)
                version = (site / "version.txt").read_text().strip()
                self.assertNotIn("kestrava-" + version, first)
                self.browser.get(server.url + "index.html")
                for _ in range(600):
                    try:
                        if self.script("return !!document.querySelector('meta[name=kestrava-build]')"):
                            break
                    except WebDriverException:
                        pass  # the page was reloading
                    time.sleep(0.05)
                self.assertTrue(self.script("return !!document.querySelector('meta[name=kestrava-build]')"),
                                "the new page was not served")
                caches_now = self.wait_for("return await caches.keys();", "caches")
                self.assertEqual(caches_now, ["kestrava-" + version])
                self.wait_for("while (document.documentElement.dataset.engine !== 'ready')"
                              "  await new Promise((r) => setTimeout(r, 50));", "the engine of the new site")
            finally:
                server.stop()


    # ----- the shell: menu, splash, credits, information window, value dialog -----

    def key(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.browser).send_keys(*keys).perform()

    def focused(self):
        return self.script("return document.activeElement.id")

    def test_9a_the_splash_comes_first_then_the_main_window(self):
        self.load()
        self.assertTrue(self.script("return !!document.getElementById('window-Debut')"
                                    " && document.querySelector('.menu-bar').hidden"))
        self.wait_for("while (document.querySelector('.menu-bar').hidden) await new Promise((r) => setTimeout(r, 50));"
                      , "the main window after the splash")
        self.assertFalse(self.script("return !!document.getElementById('window-Debut')"))
        self.assertTrue(self.script("return !!document.getElementById('window-Menu')"))

    def test_9b_the_menu_is_the_engines_tree(self):
        tree = self.script("return kestrava.menuTree()")
        shown = self.script("""
            const out = [];
            for (const e of document.querySelectorAll('#menu [role=menuitem], #menu [role=separator]')) {
              const list = e.closest('[role=menu], [role=menubar]');
              const owner = list.getAttribute('role') === 'menu' ? list.previousElementSibling.dataset.item : '';
              out.push({name: e.id.slice(5), caption: e.getAttribute('role') === 'separator' ? '-' : e.textContent,
                        parent: owner});
            }
            return out;""")
        self.assertEqual(shown, [{"name": i["name"], "caption": i["caption"], "parent": i["parent"]} for i in tree])
        titles = [i["caption"] for i in tree if i["parent"] == ""]
        self.assertEqual(titles, ["Redresseur     ", "Gradateur    ", "Hacheur    ", "Onduleur     ",
                                  "A propos...     ", "Sortie du programme"])

    def test_9c_the_menu_keyboard_works_as_on_the_desktop(self):
        from selenium.webdriver.common.keys import Keys
        self.script("kestrava.menu('TriToutThyristors')")
        self.browser.find_element("id", "Imprimer").click()
        self.script("window.print = () => {}")
        self.script("document.getElementById('Imprimer').focus()")
        cases = [  # keys, then the entry that has the keyboard
            ((Keys.F10,), "menu-Redresseur"),
            ((Keys.ARROW_RIGHT,), "menu-Gradateur"),
            ((Keys.ARROW_LEFT, Keys.ARROW_LEFT), "menu-Quitte"),
            ((Keys.ARROW_RIGHT, Keys.ENTER), "menu-RedMonophase"),
            ((Keys.ARROW_DOWN,), "menu-RedTriphase"),
            ((Keys.ARROW_DOWN,), "menu-InformationRedresseur"),  # the separator is passed over
            ((Keys.ARROW_DOWN,), "menu-RedMonophase"),
            ((Keys.ARROW_RIGHT,), "menu-MonoDoubleNonCommande"),
            ((Keys.ESCAPE,), "menu-RedMonophase"),
            ((Keys.ESCAPE,), "Imprimer"),  # back to the window the keyboard came from
        ]
        for keys, expected in cases:
            self.key(*keys)
            self.assertEqual(self.focused(), expected, keys)
        self.assertFalse(self.script("return [...document.querySelectorAll('#menu [role=menu]')]"
                                     ".some((m) => !m.hidden)"))
        self.key(Keys.F10, Keys.ARROW_RIGHT, Keys.ENTER, Keys.ARROW_RIGHT, Keys.ENTER)
        self.assertEqual(self.script("return document.querySelector('.window:not(.shell)').id"), "window-Grad")
        self.assertEqual(self.focused(), "Imprimer")

    def test_9d_information_window_and_credits(self):
        self.script("kestrava.menu('Serie')")
        self.browser.find_element("id", "menu-Gradateur").click()
        self.browser.find_element("id", "menu-InformationGradateur").click()
        text = self.script("return document.querySelector('#window-Message #Texte').value")
        self.assertTrue(text.startswith("\n\tGradateur par déphasage (à angle de phase):\n\n\n\tIl fournit"))
        self.assertIn("\n\n\n\n\tCycloconvertisseur:", text)
        self.browser.find_element("id", "menu-Hacheur").click()  # opening a converter menu hides it
        self.assertFalse(self.script("return !!document.getElementById('window-Message')"))
        self.browser.find_element("id", "menu-Hacheur").click()
        self.browser.find_element("id", "menu-Apropos").click()
        self.assertTrue(self.script("return document.querySelector('.menu-bar').inert"))
        credits = self.script("return document.querySelector('#window-Debut #TexteDebut').textContent")
        self.assertEqual(len(credits.split("\n")), 7)
        self.browser.find_element("css selector", "#window-Debut #OK").click()
        self.assertFalse(self.script("return document.querySelector('.menu-bar').inert"))
        self.assertFalse(self.script("return !!document.getElementById('window-Debut')"))

    def test_9e_the_value_dialog_asks_again_and_gives_the_result(self):
        from selenium.webdriver.common.keys import Keys
        self.script("kestrava.menu('Monophase')")
        self.script("kestrava.calc('')")  # the script's way leaves nothing open
        self.browser.find_element("id", "Calcul").click()
        entry = "#valeur #TexteValeur"
        self.assertEqual(self.script(f"return document.querySelector('{entry}').value"), "230")
        self.assertEqual(self.focused(), "TexteValeur")
        self.key("49", Keys.ENTER)  # below 50 V: asked again, the default restored
        self.assertEqual(self.script(f"return document.querySelector('{entry}').value"), "230")
        self.key(Keys.ENTER, "0", Keys.ENTER)
        result = self.script("return document.querySelector('#valeur #Texte').textContent")
        self.assertTrue(result.startswith("Valeur efficace de la tension Uc :\n\n230"), result)
        self.assertTrue(self.script(f"return document.querySelector('{entry}').hidden"))
        self.key(Keys.ENTER)
        self.assertFalse(self.script("return document.getElementById('valeur').open"))

    def test_9f_every_button_has_a_24_pixel_hit_area_on_a_phone(self):
        size = self.browser.get_window_size()
        self.browser.set_window_size(360, 740)
        try:
            width = self.script("return window.innerWidth")
            self.assertLessEqual(width, 380)
            content = self.script("return document.querySelector('meta[name=viewport]').content")
            self.assertNotIn("user-scalable=no", content.replace(" ", ""))
            self.assertNotIn("maximum-scale=1", content.replace(" ", ""))
            for item in ("TriToutThyristors", "Parallele", "Reversible", "MLI", "Cycloconvertisseur"):
                self.script("kestrava.menu(arguments[0])", item)
                # Each button keeps a whole 24-pixel square of its own (not
                # necessarily centred on it): probed at its corners, edges and centre,
                # half a pixel inside, as the browser hit-tests in whole pixels.
                missed = self.script("""
                    const owns = (b, x, y) => { const hit = document.elementFromPoint(x, y);
                                                return !!hit && hit.closest('button') === b; };
                    const square = [-11.5, 0, 11.5];
                    const missed = [];
                    for (const b of document.querySelectorAll('.window:not(.shell) button.control')) {
                      if (b.offsetParent === null || b.disabled) continue;
                      const r = b.getBoundingClientRect();
                      const cx = r.left + r.width / 2, cy = r.top + r.height / 2;
                      let found = false;
                      for (let ox = -6; ox <= 6 && !found; ox += 0.5)
                        for (let oy = -6; oy <= 6 && !found; oy += 0.5)
                          found = square.every((dx) => square.every((dy) => owns(b, cx + ox + dx, cy + oy + dy)));
                      if (!found) missed.push(b.id + " " + JSON.stringify([r.left, r.top, r.width, r.height]) + " " + square.map((dx) => square.map((dy) => (document.elementFromPoint(cx + dx, cy + 0.5 + dy) || {}).id).join()).join("|"));
                    }
                    return missed;""")
                self.assertEqual(missed, [], item)
        finally:
            self.browser.set_window_size(size["width"], size["height"])

    def test_9g_axe_finds_no_serious_violation(self):
        axe = SOURCE / "tests" / "web" / "node_modules" / "axe-core" / "axe.min.js"
        if not axe.is_file():
            self.skipTest("axe-core is missing (cd tests/web && npm install --no-save axe-core)")
        self.script(axe.read_text(encoding="utf-8"))
        self.script("kestrava.menu('TriToutThyristors')")
        run = ("const r = await axe.run(document);"
               "return [r.passes.length, r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')"
               ".map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))];")
        cases = [  # what is on screen, and the clicks that put it there
            ("a study window", []),
            ("the open menu", ["menu-Redresseur", "menu-RedTriphase"]),
            ("the value dialog", ["menu-Redresseur", "Calcul"]),
        ]
        for what, clicks in cases:
            for control in clicks:
                self.browser.find_element("id", control).click()
            passed, serious = self.wait_for(run, "axe over " + what)
            self.assertGreater(passed, 10, what)  # axe did look at the page
            self.assertEqual(serious, [], what)
        self.assertTrue(self.script("return document.getElementById('valeur').open"))
        self.browser.find_element("css selector", "#valeur #Annuler").click()

    def test_9h_screen_reader_names_are_the_desktops(self):
        # The desktop's accessible names and descriptions of the same controls
        # (src/ui/accessibility.cpp: frame captions, tooltips, values).
        self.script("kestrava.menu('TriToutThyristors')")
        cases = [  # control, name, description
            ("BPPlus", "Augmenter : Retard à l'amorçage",
             "Augmente le réglage « Retard à l'amorçage », puis redessine les oscillogrammes"),
            ("BPMoinsBond", "Diminuer les bonds",
             "Diminue la valeur des bonds : le pas dont les boutons plus et moins changent le réglage"),
            ("TextAngle", "Retard à l'amorçage : x = 90°", "Réglage du retard à l'amorçage du redresseur commandé"),
            ("TextBond", "Bonds de : 10°", None),
            ("Calcul", "Calcul", "Calcul de la valeur moyenne de la tension Uc : demande les valeurs, puis donne le résultat"),
            ("Imprimer", "Imprimer", "Imprime la fenêtre sur l'imprimante par défaut"),
            ("Label1", "Oscillogrammes : V1, V2, V3, U12, U23, U31, Ud, Uc, x = 90°",
             "Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)"),
            ("ImagePD3Thyristor", "Schéma du montage", "Pont triphasé à six thyristors, la charge en récepteur"),
        ]
        for control, name, description in cases:
            shown = self.script("const e = document.querySelector('.window:not(.shell) #' + arguments[0]);"
                                "return [e.tagName === 'IMG' ? e.alt : e.getAttribute('aria-label'),"
                                "        e.getAttribute('aria-description')];", control)
            self.assertEqual(shown[0], name, control)
            if description is not None:
                self.assertEqual(shown[1], description, control)
        self.script("kestrava.press('BPPlus')")
        self.assertEqual(self.script("return document.getElementById('TextAngle').getAttribute('aria-label')"),
                         "Retard à l'amorçage : x = 100°")

    def test_9i_sortie_du_programme_closes_every_window(self):
        self.script("kestrava.menu('Serie')")
        self.browser.find_element("id", "menu-Quitte").click()
        try:
            self.assertTrue(self.script("return document.querySelector('.menu-bar').hidden"))
            self.assertEqual(self.script("return document.querySelectorAll('#stage .window').length"), 0)
            self.assertTrue(self.script("return !!document.getElementById('ended')"))
        finally:
            self.load()

    def test_9j_braking_runs_to_its_end_on_the_pages_100_ms_timer(self):
        # A user's clicks on a fresh page: no script has taken time over, so
        # the page's own timer ticks every 100 ms.
        self.load()
        self.wait_for("while (document.querySelector('.menu-bar').hidden) await new Promise((r) => setTimeout(r, 50));",
                      "the main window after the splash")
        self.browser.find_element("id", "menu-Hacheur").click()
        self.browser.find_element("id", "menu-Parallele").click()
        self.assertEqual(self.script("return document.querySelector('.window:not(.shell)').id"), "window-Hach")
        # Each duty cycle TextAngle shows, one per tick, and when the braking
        # started and ended (Recommencer shown), in the page's own clock.
        self.script("""
            const angle = document.getElementById('TextAngle');
            const again = document.getElementById('Recommencer');
            window.braking = {angles: [angle.textContent], start: 0, end: 0};
            document.getElementById('Freinage').addEventListener('click', () => {
              braking.start = performance.now(); }, {capture: true, once: true});
            new MutationObserver(() => {
              const text = angle.textContent;
              if (braking.angles[braking.angles.length - 1] !== text)
                braking.angles.push(text);
              if (!braking.end && !again.hidden)
                braking.end = performance.now();
            }).observe(document.getElementById('window-Hach'), {childList: true, characterData: true,
                                                                 subtree: true, attributes: true});""")
        self.assertFalse(self.pressable("Recommencer"))
        self.browser.find_element("id", "Freinage").click()
        self.assertTrue(self.timer_active(self.script("return kestrava.state()")))
        self.browser.set_script_timeout(180)  # generous: the machine may be busy
        try:
            braking = self.wait_for("while (!window.braking.end) await new Promise((r) => setTimeout(r, 50));"
                                    "return window.braking;", "the end of the braking")
        finally:
            self.browser.set_script_timeout(30)
        self.assertTrue(self.pressable("Recommencer"))
        self.assertFalse(self.pressable("Freinage"))
        ticks = len(braking["angles"]) - 1
        self.assertGreater(ticks, 1, braking["angles"])
        # Reading the page's state and drawing takes nothing over.
        state = self.script("return kestrava.state()")
        ops = self.script("return kestrava.ops()")
        self.assertFalse(self.timer_active(state))
        # At least the ticks' 100 ms each, however busy the machine.
        elapsed = braking["end"] - braking["start"]
        self.assertGreaterEqual(elapsed, 0.95 * ticks * 100, f"{ticks} ticks in {elapsed:.0f} ms")
        if not EXPORT or not os.path.exists(EXPORT):
            self.skipTest("kestrava-export is not built: the end of the braking was not compared")
        steps = ["--menu", "Parallele", "--press", "Freinage", "--ticks"]
        self.assertEqual([ops, state], self.export(steps + [str(ticks)], ("--ops", "--state"))[1])
        # One tick fewer and the braking still runs: the page ticked exactly
        # as many times as the braking lasts.
        self.assertTrue(self.timer_active(self.export(steps + [str(ticks - 1)], ("--state",))[1][0]))

    @staticmethod
    def timer_active(state):
        timer, = [c for c in json.loads(state)["controls"] if c["name"] == "Timer1"]
        return timer["active"]

    # ----- the measurements panel and the take-away entries -----------------------------

    # A study of each family and the presses that move it off its first setting.
    MEASURED = [
        ("TriToutThyristors", ["BPPlus", "BPPlus"]),
        ("Monophase", ["BPPlus"]),
        ("Cycloconvertisseur", []),
        ("Serie", ["BPPlus"]),
        ("Tension", ["BPPlus"]),
    ]

    def export_files(self, steps, names):
        """The files kestrava-export writes for the same steps: --measures x.json, --samples x.csv..."""
        with tempfile.TemporaryDirectory() as work:
            arguments = [EXPORT] + steps
            for option, name in names:
                arguments += [option, str(pathlib.Path(work) / name)]
            subprocess.run(arguments, check=True, capture_output=True, text=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C"))
            return [(pathlib.Path(work) / name).read_bytes().decode("utf-8") for _, name in names]

    def chord(self, modifier, key):
        """A key pressed with a modifier held, as the user does it."""
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.browser).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def test_10a_measures_and_samples_are_the_exporters(self):
        if not EXPORT or not os.path.exists(EXPORT):
            self.skipTest("kestrava-export is not built: nothing to compare the measurements with")
        for item, presses in self.MEASURED:
            with self.subTest(item=item):
                self.load()
                self.script("kestrava.menu(arguments[0])", item)
                steps = ["--menu", item]
                for button in presses:
                    self.assertTrue(self.pressable(button), f"{button} cannot be pressed in {item}")
                    self.script("kestrava.press(arguments[0])", button)
                    steps += ["--press", button]
                measures, samples = self.script("return [kestrava.measures(), kestrava.samples()]")
                self.assertTrue(measures.startswith("{"), measures[:80])
                self.assertEqual(json.loads(measures)["study"], item)
                self.assertGreater(len(samples.splitlines()), 3600)
                expected = self.export_files(steps, [("--measures", "m.json"), ("--samples", "s.csv")])
                self.assert_same_numbers_text(measures, expected[0])
                self.assert_same_numbers_text(samples, expected[1])
                # The phase of a fundamental that is not there (a constant
                # trace's) is rounding noise: compared only where there is one.
                for page, exported in zip(json.loads(measures)["traces"], json.loads(expected[0])["traces"]):
                    if exported["thd"] is not None:
                        self.assertAlmostEqual(page["phase_deg"], exported["phase_deg"], delta=1e-9)

    # The engine compiled for the browser calls the browser build's sin, cos
    # and atan2, which may differ from the desktop's C library in the last
    # bit: the texts are the same but for those bits.
    def assert_same_numbers_text(self, page, exported):
        """The same text, character for character, but for numbers within 1e-12 of each other
        (phases in degrees of absent fundamentals aside: see the caller)."""
        import re
        number = re.compile(r"-?\d+(?:\.\d+)?(?:e[-+]?\d+)?")
        self.assertEqual(number.sub("#", page), number.sub("#", exported))
        pairs = list(zip(number.findall(page), number.findall(exported)))
        key = [exported[max(0, m.start() - 20):m.start()] for m in number.finditer(exported)]
        phases = {k for k, before in enumerate(key) if before.endswith('"phase_deg":')}
        far = [(k, a, b) for k, (a, b) in enumerate(pairs)
               if k not in phases and abs(float(a) - float(b)) > 1e-12 * max(1.0, abs(float(b)))]
        self.assertEqual(far, [])
        if page != exported:
            print(f"  (same text but for {sum(a != b for a, b in pairs)} numbers' last bits)", file=sys.stderr)

    def context_menu(self, item):
        """Opens the study and its oscillograms' menu with a right click on them."""
        from selenium.webdriver.common.action_chains import ActionChains
        self.load()
        self.script("kestrava.menu(arguments[0])", item)
        area = self.browser.find_element("css selector", ".window:not(.shell) #Label1")
        ActionChains(self.browser).context_click(area).perform()
        menu = self.browser.find_element("id", "menu-oscillogrammes")
        self.assertTrue(menu.is_displayed(), "a right click on the oscillograms opened no menu")
        return menu

    def panel_rows(self):
        """The panel's table as the page shows it: per line the trace and its cells' texts and values."""
        return self.script("""
            return [...document.querySelectorAll('#mesures-table tbody tr')].map((row) => ({
              trace: row.cells[0].textContent, header: row.cells[0].tagName + ' ' + row.cells[0].scope,
              texts: [...row.cells].slice(1).map((c) => c.textContent),
              perUnit: [...row.cells].slice(2, 6).map((c) => Number(c.dataset.perUnit)),
              physical: [...row.cells].slice(2, 6).map((c) => Number(c.dataset.physical))}));""")

    def assert_panel_shows(self, measures, volts):
        rows = self.panel_rows()
        self.assertEqual([r["trace"] for r in rows], [t["name"] for t in measures["traces"]])
        for row, trace in zip(rows, measures["traces"]):
            self.assertEqual(row["header"], "TH row")
            quantities = [trace[k] for k in ("mean", "rms", "ripple", "fundamental")]
            self.assertEqual(row["perUnit"], quantities, trace["name"])
            for text, value in zip(row["texts"][1:5], quantities):
                # "325.3 V  (1.414·V)": the per-unit value to three decimals beside the volts.
                shown = float(text.split("(")[1].split("·")[0])
                self.assertAlmostEqual(shown, value, delta=0.0005 + 1e-12, msg=f"{trace['name']}: {text}")
                self.assertTrue(text.endswith("·" + trace["unit"] + ")"), text)
                if trace["unit"] in ("V", "E"):
                    self.assertAlmostEqual(float(text.split(" ")[0]), value * volts,
                                           delta=max(0.0005, abs(value * volts) * 5e-4), msg=text)
            if trace["thd"] is not None:
                self.assertAlmostEqual(float(row["texts"][6].split(" ")[0]), trace["thd"] * 100, delta=0.05)

    def test_10b_the_panel_opens_from_the_menu_and_follows_every_press(self):
        from selenium.webdriver.common.keys import Keys
        self.context_menu("TriToutThyristors")
        self.browser.find_element("id", "menu-mesures").click()
        self.assertFalse(self.script("return document.getElementById('menu-oscillogrammes').hidden === false"))
        panel = self.browser.find_element("id", "mesures")
        self.assertTrue(panel.is_displayed())
        before = json.loads(self.script("return kestrava.measures()"))
        headers = self.script("return [...document.querySelectorAll('#mesures-table thead th')]"
                              ".map((th) => th.scope + ' ' + th.textContent)")
        self.assertEqual(headers, ["col " + h for h in (
            "Courbe", "Période", "Moyenne", "Efficace", "Ondulation crête à crête", "Fondamental (crête)",
            "Phase du fondamental", "THD")])
        self.assert_panel_shows(before, 230)
        supply = self.script("return document.getElementById('mesures-power-factor').textContent")
        self.assertAlmostEqual(float(supply), before["supply"]["power_factor"], delta=0.0005)
        self.assertGreater(int(self.script("return document.getElementById('mesures-harmoniques').dataset.operations")),
                           50, "the harmonic chart drew almost nothing")
        # A real click on the window's + moves the delay: the panel follows at once.
        self.browser.find_element("css selector", ".window:not(.shell) #BPPlus").click()
        after = json.loads(self.script("return kestrava.measures()"))
        self.assertNotEqual([t["mean"] for t in after["traces"]], [t["mean"] for t in before["traces"]])
        self.assert_panel_shows(after, 230)
        # Another supply voltage: the volts follow, the per-unit values stay.
        volts = self.browser.find_element("id", "ValeurTension")
        volts.click()
        self.chord(Keys.CONTROL, "a")
        volts.send_keys("400", Keys.TAB)
        self.assert_panel_shows(after, 400)
        # Each window its own reference values, as on the desktop.
        self.script("kestrava.menu('MonoToutThyristors')")
        self.assertEqual(self.script("return document.getElementById('ValeurTension').value"), "230")
        self.assert_panel_shows(json.loads(self.script("return kestrava.measures()")), 230)
        self.script("kestrava.menu('TriToutThyristors')")
        self.assertEqual(self.script("return document.getElementById('ValeurTension').value"), "400")
        self.assert_panel_shows(json.loads(self.script("return kestrava.measures()")), 400)
        # The chosen trace's bars: choosing another line changes the chart's name.
        names = [t["name"] for t in after["traces"]]
        chart = lambda: self.script("return document.getElementById('mesures-harmoniques').getAttribute('aria-label')")
        first = chart()
        self.browser.find_element("css selector", f"#mesures-table tbody tr[data-trace='{names[-1]}'] th").click()
        self.assertEqual(self.script("return document.getElementById('ChoixCourbe').value"), names[-1])
        self.assertNotEqual(chart(), first)
        self.key(Keys.ESCAPE)
        self.assertFalse(panel.is_displayed())

    def test_10c_the_menu_works_from_the_keyboard(self):
        from selenium.webdriver.common.keys import Keys
        self.load()
        self.script("kestrava.menu('Serie')")
        self.script("document.getElementById('Imprimer').focus()")
        cases = [  # keys, then what has the keyboard
            ((Keys.SHIFT, Keys.F10), "menu-mesures"),
            ((Keys.ARROW_DOWN,), "menu-copier-image"),
            ((Keys.ARROW_UP, Keys.ARROW_UP), "menu-enregistrer-courbes"),
            ((Keys.HOME,), "menu-mesures"),
            ((Keys.ESCAPE,), "Imprimer"),
            ((Keys.SHIFT, Keys.F10, Keys.ENTER), "mesures-titre"),
        ]
        for keys, expected in cases:
            if keys[0] == Keys.SHIFT:
                self.chord(Keys.SHIFT, keys[1])
                keys = keys[2:]
            if keys:
                self.key(*keys)
            self.assertEqual(self.focused(), expected, keys)
        self.assertTrue(self.script("return document.getElementById('menu-oscillogrammes').hidden"))
        self.assertEqual(self.script("return document.getElementById('mesures-titre').textContent"),
                         "Mesures – " + self.script("return document.querySelector('.window:not(.shell)')"
                                                   ".getAttribute('aria-label')").strip())
        self.key(Keys.ESCAPE)
        self.chord(Keys.CONTROL, "m")
        self.assertTrue(self.browser.find_element("id", "mesures").is_displayed(), "Ctrl+M opened no panel")
        self.key(Keys.ESCAPE)

    def test_10d_axe_finds_no_serious_violation_with_the_panel_and_the_menu(self):
        axe = SOURCE / "tests" / "web" / "node_modules" / "axe-core" / "axe.min.js"
        if not axe.is_file():
            self.skipTest("axe-core is missing (cd tests/web && npm install --no-save axe-core)")
        from selenium.webdriver.common.action_chains import ActionChains
        self.context_menu("TriToutThyristors")
        self.browser.find_element("id", "menu-mesures").click()
        area = self.browser.find_element("css selector", ".window:not(.shell) #Label1")
        ActionChains(self.browser).context_click(area).perform()
        self.assertTrue(self.browser.find_element("id", "menu-oscillogrammes").is_displayed())
        self.assertTrue(self.browser.find_element("id", "mesures").is_displayed())
        self.script(axe.read_text(encoding="utf-8"))
        passed, serious = self.wait_for(
            "const r = await axe.run(document);"
            "return [r.passes.length, r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')"
            ".map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))];", "axe")
        self.assertGreater(passed, 10)
        self.assertEqual(serious, [])

    def downloaded(self, name_end, before):
        """The new file of the download folder that ends so, once complete."""
        folder = pathlib.Path(self.profile) / "downloads"
        for _ in range(200):
            found = [p for p in folder.glob("*" + name_end) if p not in before] if folder.is_dir() else []
            if found and not list(folder.glob("*.crdownload")):
                return found[0]
            time.sleep(0.05)
        self.fail(f"no {name_end} was downloaded")

    def download_folder(self):
        folder = pathlib.Path(self.profile) / "downloads"
        return set(folder.glob("*")) if folder.is_dir() else set()

    def test_10e_the_curves_download_is_the_samples(self):
        menu = self.context_menu("Monophase")
        before = self.download_folder()
        menu.find_element("id", "menu-enregistrer-courbes").click()
        path = self.downloaded(".csv", before)
        self.assertEqual(path.read_bytes().decode("utf-8"), self.script("return kestrava.samples()"))

    def test_10f_the_saved_figure_is_the_printed_window_at_twice_its_size(self):
        import struct
        import xml.etree.ElementTree as ElementTree
        for item, _ in self.MEASURED:
            with self.subTest(item=item):
                menu = self.context_menu(item)
                state, ops = self.script("return [kestrava.state(), kestrava.ops()]")
                width, height = self.script("const w = document.querySelector('.window:not(.shell)');"
                                            "return [parseFloat(w.style.width), parseFloat(w.style.height)]")
                before = self.download_folder()
                menu.find_element("id", "menu-enregistrer-image").click()
                self.browser.find_element("id", "enregistrer-png").click()
                png = self.downloaded(".png", before).read_bytes()
                self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", png[16:24]), (2 * width, 2 * height))
                # Printing hides some controls for the figure; the window keeps them.
                self.assertEqual(self.script("return [kestrava.state(), kestrava.ops()]"), [state, ops])
        menu = self.context_menu("TriToutThyristors")
        width, height = self.script("const w = document.querySelector('.window:not(.shell)');"
                                    "return [parseFloat(w.style.width), parseFloat(w.style.height)]")
        before = self.download_folder()
        menu.find_element("id", "menu-enregistrer-image").click()
        self.browser.find_element("id", "enregistrer-svg").click()
        svg = ElementTree.fromstring(self.downloaded(".svg", before).read_bytes())
        self.assertEqual((float(svg.get("width")), float(svg.get("height"))), (width, height))
        lines = sum(1 for line in self.script("return kestrava.ops()").splitlines() if '"op":"line"' in line)
        self.assertGreater(lines, 0)
        self.assertEqual(len(svg.findall(".//{http://www.w3.org/2000/svg}line")), lines)
        # The buttons that printing leaves out are not on the figure: fewer
        # raised buttons than the window shows.
        bevels = len(svg.findall(".//{http://www.w3.org/2000/svg}path")) // 2
        shown_buttons = self.script("return [...document.querySelectorAll('.window:not(.shell) button.control')]"
                                    ".filter((b) => b.offsetParent !== null).length")
        self.assertLess(bevels, shown_buttons)

    def test_10g_copying_the_figure_says_so_when_the_browser_refuses(self):
        from selenium.webdriver.common.keys import Keys
        self.load()
        self.script("kestrava.menu('Serie')")
        cases = [  # what the browser allows, what the page then says
            ("denied", "n'a pas permis"),
            ("granted", "dans le presse-papiers"),
        ]
        for setting, sentence in cases:
            with self.subTest(setting=setting):
                for permission in ("clipboard-write", "clipboard-read"):
                    self.browser.execute_cdp_cmd("Browser.setPermission", {
                        "origin": self.server.url.rstrip("/"), "permission": {"name": permission},
                        "setting": setting})
                self.script("document.getElementById('mesures-statut').textContent = ''")
                self.script("document.getElementById('Imprimer').focus()")
                self.chord(Keys.CONTROL, "c")
                said = self.wait_for("for (let k = 0; k < 100; ++k) {"
                                     "  const t = document.getElementById('mesures-statut').textContent;"
                                     "  if (t) return t; await new Promise((r) => setTimeout(r, 50)); }"
                                     "return '';", "the page's answer to Ctrl+C")
                self.assertIn(sentence, said)
        types = self.wait_for("const items = await navigator.clipboard.read(); return items[0].types;", "clipboard")
        self.assertIn("image/png", types)
        # Both formats, as on the desktop, where the browser's clipboard takes SVG.
        if self.script("return !!(ClipboardItem.supports && ClipboardItem.supports('image/svg+xml'))"):
            self.assertIn("image/svg+xml", types)
            svg = self.wait_for("const items = await navigator.clipboard.read();"
                                "return await (await items[0].getType('image/svg+xml')).text();", "clipboard SVG")
            self.assertTrue(svg.startswith("<svg"), svg[:80])

    def test_10h_the_panel_follows_the_braking_and_fits_a_phone(self):
        from selenium.webdriver.common.keys import Keys
        size = self.browser.get_window_size()
        self.browser.set_window_size(360, 740)
        try:
            self.load()
            self.script("kestrava.menu('Parallele')")
            self.script("document.getElementById('Imprimer').focus()")
            self.chord(Keys.CONTROL, "m")
            panel = self.browser.find_element("id", "mesures")
            self.assertTrue(panel.is_displayed())
            shown = lambda: self.script("return document.getElementById('mesures').dataset.json")
            before = shown()
            self.assertEqual(before, self.script("return kestrava.measures()"))
            self.script("kestrava.press('Freinage'); kestrava.ticks(5)")
            self.assertTrue(shown() != before, "the braking's ticks left the panel as it was")
            self.assertEqual(shown(), self.script("return kestrava.measures()"))
            # On the phone the panel and the window share the screen; only the
            # table scrolls sideways, and it takes the keyboard to do so.
            layout = self.script("""
                const panel = document.getElementById('mesures').getBoundingClientRect();
                const window = document.querySelector('.window:not(.shell)').getBoundingClientRect();
                const p = document.getElementById('mesures');
                const scroller = document.querySelector('#mesures .defilement');
                return {width: innerWidth, panelLeft: panel.left, panelRight: panel.right, panelTop: panel.top,
                        windowBottom: window.bottom, overflow: p.scrollWidth - p.clientWidth,
                        scrollerFocusable: scroller.tabIndex === 0,
                        close: document.getElementById('mesures-fermer').getBoundingClientRect().width};""")
            self.assertGreaterEqual(layout["panelLeft"], 0)
            self.assertLessEqual(layout["panelRight"], layout["width"])
            self.assertLessEqual(layout["windowBottom"], layout["panelTop"] + 1, "the panel hides the window")
            self.assertLessEqual(layout["overflow"], 0, "the panel is wider than the phone")
            self.assertTrue(layout["scrollerFocusable"])
            self.assertGreaterEqual(layout["close"], 24)
        finally:
            self.browser.set_window_size(size["width"], size["height"])

    def test_10i_a_setting_without_a_model_says_so(self):
        from selenium.webdriver.common.keys import Keys
        self.load()
        self.script("kestrava.menu('MLI')")
        # The PWM inverter stopped (its speed down to 0) has no model.
        for _ in range(40):
            if not self.script("return kestrava.measures()") or not self.pressable("BPMoins"):
                break
            self.script("kestrava.press('BPMoins')")
        self.assertEqual(self.script("return [kestrava.measures(), kestrava.samples()]"), ["", ""])
        self.script("document.getElementById('Imprimer').focus()")
        self.chord(Keys.CONTROL, "m")
        self.assertTrue(self.browser.find_element("id", "mesures-pas-de-modele").is_displayed())
        self.assertEqual(self.panel_rows(), [])
        self.assertFalse(self.browser.find_element("id", "mesures-harmoniques").is_displayed())
        # A study with a model, shown next, fills the open panel.
        self.script("kestrava.menu('Serie')")
        self.assertFalse(self.browser.find_element("id", "mesures-pas-de-modele").is_displayed())
        self.assert_panel_shows(json.loads(self.script("return kestrava.measures()")), 230)
        self.key(Keys.ESCAPE)

    def test_10j_a_long_press_on_the_oscillograms_opens_the_menu(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        from selenium.webdriver.common.actions import interaction
        self.load()
        self.script("kestrava.menu('Serie')")
        cases = [  # where the finger stays, for how long, whether the menu opens
            ("Label1", 1.0, True),
            ("Label1", 0.1, False),
            ("Calcul", 1.0, False),
        ]
        for control, seconds, opens in cases:
            with self.subTest(control=control, seconds=seconds):
                self.script("document.getElementById('menu-oscillogrammes').hidden = true")
                box = self.script("const r = document.querySelector('.window:not(.shell) #' + arguments[0])"
                                  ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]",
                                  control)
                actions = ActionBuilder(self.browser, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
                actions.pointer_action.move_to_location(int(box[0]), int(box[1])).pointer_down().pause(seconds)
                actions.pointer_action.pointer_up()
                actions.perform()
                time.sleep(0.8)
                self.assertEqual(self.script("return !document.getElementById('menu-oscillogrammes').hidden"), opens)
        self.script("document.getElementById('menu-oscillogrammes').hidden = true")

if __name__ == "__main__":
    reason = why_not()
    if reason:
        print(f"SKIP: {reason}")
        sys.exit(SKIP)
    result = unittest.main(exit=False, verbosity=2).result
    if not result.wasSuccessful():
        sys.exit(1)
    # Every test skipped (or the browser could not start at all): say skipped.
    if result.skipped and len(result.skipped) >= result.testsRun:
        sys.exit(SKIP)
