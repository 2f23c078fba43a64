// The browser face of Kestrava: the engine (WebAssembly) decides everything;
// this page builds each study window's controls from the engine's layout
// table, shows the state the engine reads back after every step, replays the
// engine's drawing on a canvas sized in device pixels, forwards clicks, timer
// ticks and the value dialog's answers, and offers the same steps to scripts
// as window.kestrava (the steps of kestrava-export). Nothing here is about a
// particular study.
"use strict";

(() => {
  const stage = document.getElementById("stage");
  const dialog = document.getElementById("valeur");
  let engine = null;
  let catalogue = null;
  const windows = new Map();   // name -> shown window (built once, kept with its settings)
  let current = null;          // the shown window
  let tickTimer = 0;           // the page's 100 ms timer, while a study's timer runs

  const pixelFont = (spec) => {
    // Sizes in points at 96 dots per inch, as on the desktop; the windows'
    // default font is Liberation Sans 10 px.
    const family = spec.face === "serif" ? "\"Liberation Serif\", serif" : "\"Liberation Sans\", sans-serif";
    const px = spec.face === "windowDefault" ? 10 : Math.round(spec.points * 96 / 72);
    return (spec.bold ? "bold " : "") + px + "px " + family;
  };
  const screenText = (text) => (text || "").replace(/\r\n/g, "\n");
  const colourOf = (n) => "#" + Math.round(n).toString(16).padStart(6, "0");

  // ----- one study window -----------------------------------------------------

  class StudyView {
    constructor(name) {
      this.name = name;
      this.layout = JSON.parse(engine.layout(name));
      this.specs = this.layout.controls;
      this.byName = new Map(this.specs.map((s) => [s.name, s]));
      this.state = new Map();
      this.elements = new Map();
      this.revision = -1;
      this.build();
    }

    frameOf(name) {
      for (let spec = this.byName.get(name); spec && spec.parent;) {
        spec = this.byName.get(spec.parent);
        if (spec && spec.kind === "frame")
          return spec;
      }
      return null;
    }
    text(name) { const s = this.state.get(name); return s ? s.text : (this.byName.get(name) || {}).text || ""; }
    visible(name) { const s = this.state.get(name); return s ? s.visible : true; }

    build() {
      const root = document.createElement("section");
      root.className = "window";
      root.id = "window-" + this.name;
      root.setAttribute("aria-label", this.layout.caption);
      root.style.width = this.layout.width + "px";
      root.style.height = this.layout.height + "px";
      root.style.backgroundColor = this.layout.background;
      this.root = root;
      this.canvas = document.createElement("canvas");
      this.canvas.setAttribute("aria-hidden", "true");
      root.appendChild(this.canvas);
      for (const spec of this.specs) {
        if (spec.kind === "timer")
          continue;
        const element = this.makeControl(spec);
        element.id = spec.name;
        element.classList.add("control", spec.kind);
        const [x, y, w, h] = spec.geometry;
        Object.assign(element.style, { left: x + "px", top: y + "px", width: w + "px", height: h + "px" });
        if (spec.kind !== "picture" || !spec.picture) {
          if (spec.font.face !== "windowDefault" || spec.font.bold)
            element.style.font = pixelFont(spec.font);
        }
        if (spec.foreground)
          element.style.color = spec.foreground;
        if (spec.background)
          element.style.backgroundColor = spec.background;
        if (spec.align !== "left")
          element.style.textAlign = spec.align === "centre" ? "center" : "right";
        if (spec.toolTip)
          element.title = screenText(spec.toolTip);
        element.hidden = !spec.visible;
        const parent = spec.parent ? this.elements.get(spec.parent) : null;
        (parent || root).appendChild(element);
        this.elements.set(spec.name, element);
      }
    }

    makeControl(spec) {
      let element;
      switch (spec.kind) {
      case "button": {
        element = document.createElement("button");
        element.type = "button";
        if (spec.picture) {
          const img = document.createElement("img");
          img.alt = "";
          img.src = "pictures/" + (spec.picture === "printer" ? "icon-printer" : spec.picture) + ".svg";
          if (spec.iconSize)
            img.width = img.height = spec.iconSize;
          element.appendChild(img);
          element.appendChild(document.createElement("span"));
        }
        element.addEventListener("click", () => this.click(spec.name));
        break;
      }
      case "frame":
        element = document.createElement("div");
        element.setAttribute("role", "group");
        element.appendChild(Object.assign(document.createElement("span"), { className: "caption" }));
        break;
      case "displayFrame":
        element = document.createElement("div");
        break;
      case "displayBox":
        element = document.createElement("div");
        element.setAttribute("role", "status");
        if (!spec.multiLine)
          element.classList.add("single");
        if (spec.margin >= 0)
          element.style.padding = spec.margin + "px";
        element.style.color = spec.foreground || "#000000";
        element.style.backgroundColor = spec.background || "#C0C0C0";
        break;
      case "picture":
        element = document.createElement("img");
        element.src = "pictures/" + spec.picture + ".svg";
        element.alt = "";
        break;
      case "textEdit":
        element = document.createElement("textarea");
        element.readOnly = true;
        break;
      case "lineEdit":
        element = document.createElement("input");
        element.type = "text";
        if (spec.maxLength)
          element.maxLength = spec.maxLength;
        break;
      default:
        element = document.createElement("div");
        if (spec.boxed)
          element.classList.add("boxed");
        element.setAttribute("role", spec.boxed ? "img" : "note");
      }
      return element;
    }

    // Shows the engine's state of the window: texts, visibility, enabled,
    // caption, names for screen readers, and the drawing if it changed.
    refresh() {
      const state = JSON.parse(engine.state(this.name));
      if (!state)
        return null;
      for (const control of state.controls)
        this.state.set(control.name, control);
      this.root.setAttribute("aria-label", state.caption);
      for (const spec of this.specs) {
        const element = this.elements.get(spec.name);
        const control = this.state.get(spec.name);
        if (!element || !control)
          continue;
        element.hidden = !control.visible;
        const text = screenText(control.text);
        switch (spec.kind) {
        case "button":
          if (spec.picture)
            element.lastChild.textContent = text;
          else
            element.textContent = text.replace(/&(.)/g, "$1");
          element.disabled = !control.enabled;
          break;
        case "frame":
          element.firstChild.textContent = text;
          element.firstChild.hidden = text === "";
          break;
        case "textEdit":
        case "lineEdit":
          element.value = text;
          break;
        case "displayBox":
        case "label":
          element.textContent = text;
          break;
        default:  // pictures, display frames: no text of their own
          break;
        }
      }
      this.describe();
      if (state.revision !== this.revision) {
        this.revision = state.revision;
        this.draw();
      }
      return state;
    }

    describe() {
      const A = KestravaAccessible;
      let drawnTexts = null;
      for (const spec of this.specs) {
        const element = this.elements.get(spec.name);
        if (!element)
          continue;
        let name = "";
        if (spec.kind === "button")
          name = A.buttonName(spec, this);
        else if (spec.kind === "displayBox")
          name = A.displayBoxName(spec, this);
        else if (spec.kind === "frame")
          name = A.spokenCaption(this.text(spec.name));
        else if (spec.kind === "picture")
          name = A.pictureName(spec, this);
        else if (spec.kind === "textEdit")
          name = A.spoken(this.root.getAttribute("aria-label"));
        else if (spec.kind === "label" && spec.boxed && spec.name === "Label1") {
          drawnTexts = drawnTexts || engine.drawingTexts(this.name).split("\x1f").filter((t) => t);
          name = A.oscillogramsName(spec, this, drawnTexts);
        }
        if (name)
          element.setAttribute("aria-label", name);
        if (spec.kind === "button") {
          const description = A.buttonDescription(spec, this);
          if (description)
            element.setAttribute("aria-description", description);
        }
      }
    }

    // Scales the window to the stage, keeping its proportions, and sizes the
    // canvas in device pixels so that lines stay sharp.
    fit() {
      const room = stage.getBoundingClientRect();
      const scale = Math.min(room.width / this.layout.width, room.height / this.layout.height) || 1;
      this.scale = scale;
      this.root.style.transform = "scale(" + scale + ")";
      this.root.style.left = Math.max(0, (room.width - this.layout.width * scale) / 2) + "px";
      const ratio = window.devicePixelRatio || 1;
      this.pixels = scale * ratio;
      this.canvas.width = Math.round(this.layout.width * this.pixels);
      this.canvas.height = Math.round(this.layout.height * this.pixels);
      this.canvas.style.width = this.layout.width + "px";
      this.canvas.style.height = this.layout.height + "px";
      this.draw();
    }

    // Replays the engine's drawing operations (lines, pixels, texts).
    draw() {
      if (!this.pixels)
        return;
      const context = this.canvas.getContext("2d");
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.clearRect(0, 0, this.canvas.width, this.canvas.height);
      context.setTransform(this.pixels, 0, 0, this.pixels, 0, 0);
      const numbers = engine.drawingNumbers(this.name);
      const texts = engine.drawingTexts(this.name).split("\x1f");
      const unit = 1 / this.pixels;
      context.lineWidth = Math.max(1, this.pixels) / this.pixels;
      context.font = pixelFont({ face: "windowDefault", bold: false });
      context.textBaseline = "top";
      let textIndex = 0;
      for (let i = 0; i < numbers.length; i += 6) {
        const kind = numbers[i];
        const colour = colourOf(numbers[i + 5]);
        if (kind === 0) {
          context.strokeStyle = colour;
          context.beginPath();
          context.moveTo(numbers[i + 1] + 0.5, numbers[i + 2] + 0.5);
          context.lineTo(numbers[i + 3] + 0.5, numbers[i + 4] + 0.5);
          context.stroke();
        } else if (kind === 1) {
          context.fillStyle = colour;
          context.fillRect(numbers[i + 1], numbers[i + 2], Math.max(1, unit * this.pixels), 1);
        } else {
          context.fillStyle = colour;
          context.fillText(texts[textIndex++] || "", numbers[i + 1], numbers[i + 2]);
        }
      }
    }

    click(button) {
      if (engine.press(this.name, button))
        afterStep(this);
    }
  }

  // ----- steps ----------------------------------------------------------------

  let scriptAnswers = null;   // answers of kestrava.calc(), or null for the user
  let transcript = [];

  // After anything the engine did: show its state, then its one-off requests.
  function afterStep(view) {
    const state = view.refresh();
    for (const event of JSON.parse(engine.events(view.name))) {
      if (event.event === "show")
        show(view);
      else if (event.event === "focus") {
        const element = view.elements.get(event.control);
        if (element)
          element.focus({ preventScroll: true });
      } else if (event.event === "print")
        printWindow(view, event.shown);
      else if (event.event === "timer")
        scheduleTicks();
      else if (event.event === "calculator")
        calculator(view);
    }
    return state;
  }

  function show(view) {
    if (current === view)
      return;
    if (current)
      current.root.remove();
    current = view;
    stage.appendChild(view.root);
    view.fit();
    document.title = "Kestrava — " + KestravaAccessible.spoken(view.root.getAttribute("aria-label"));
  }

  function open(menuItem) {
    const name = engine.open(menuItem);
    if (!name)
      throw new Error("menu item '" + menuItem + "' opens no study window");
    if (!windows.has(name))
      windows.set(name, new StudyView(name));
    const view = windows.get(name);
    afterStep(view);
    show(view);
    return name;
  }

  // The timer of every window whose study's timer runs ticks every 100 ms
  // (the interval its table gives).
  function runningWindows() {
    return [...windows.values()].filter((view) => (JSON.parse(engine.state(view.name)) || {}).timer > 0);
  }
  // A script drives time itself, as kestrava-export does: once it has taken
  // over, timers tick only through kestrava.ticks(n).
  let scripted = false;
  function scheduleTicks() {
    const running = scripted ? [] : runningWindows();
    if (running.length && !tickTimer) {
      const interval = JSON.parse(engine.state(running[0].name)).timer;
      tickTimer = setInterval(tickAll, interval);
    } else if (!running.length && tickTimer) {
      clearInterval(tickTimer);
      tickTimer = 0;
    }
  }
  function tickAll() {
    for (const view of runningWindows()) {
      engine.tick(view.name);
      afterStep(view);
    }
    scheduleTicks();
  }

  function printWindow(view, shown) {
    // The page prints the window as the engine showed it at that moment.
    const keep = new Set(shown);
    const hidden = [];
    for (const [name, element] of view.elements)
      if (!keep.has(name) && !element.hidden && element.parentElement && !hidden.includes(element)) {
        element.classList.add("print-hidden");
        hidden.push(element);
      }
    setTimeout(() => {
      try {
        window.print();
      } finally {
        for (const element of hidden)
          element.classList.remove("print-hidden");
      }
    }, 0);
  }

  // ----- the value dialog -------------------------------------------------------

  const entry = document.getElementById("valeur-entry");
  function calculator(view) {
    if (scriptAnswers)
      return;  // kestrava.calc() answers
    const state = JSON.parse(engine.state(view.name)).calculator;
    if (state.step === "idle") {
      if (dialog.open)
        dialog.close();
      return;
    }
    dialog.dataset.window = view.name;
    document.getElementById("valeur-caption").textContent = state.caption;
    dialog.className = state.step === "asking" ? "asking" : "result";
    if (state.step === "asking") {
      document.getElementById("valeur-prompt").textContent = screenText(state.prompt);
      entry.value = state.default;
    } else {
      document.getElementById("valeur-result").textContent = screenText(state.result);
    }
    if (!dialog.open)
      dialog.showModal();
    if (state.step === "asking") {
      entry.focus();
      entry.select();
    } else {
      document.getElementById("valeur-ok").focus();
    }
  }
  function dialogWindow() { return windows.get(dialog.dataset.window); }
  document.getElementById("valeur-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const view = dialogWindow();
    if (dialog.className === "asking")
      engine.answer(view.name, entry.value);
    else
      engine.closeResult(view.name);
    afterStep(view);
  });
  document.getElementById("valeur-annuler").addEventListener("click", () => {
    engine.answer(dialogWindow().name, "");
    afterStep(dialogWindow());
  });
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    document.getElementById(dialog.className === "asking" ? "valeur-annuler" : "valeur-ok").click();
  });

  // The transcript of kestrava-export --calc, answered from the script.
  function block(text) { return screenText(text).split(/\r\n|\r|\n/).map((line) => "  | " + line + "\n").join(""); }
  function answerFromScript(view, state) {
    if (state.step === "asking") {
      transcript.push("Question " + (++scriptAnswers.asked) + ": " + state.caption + "\n" + block(state.prompt) +
        "  Default: " + state.default + "\n");
      const answer = scriptAnswers.list.length ? scriptAnswers.list.shift() : null;
      transcript.push(answer === null ? "  Answer: (none left: Annuler)\n"
        : answer === "" ? "  Answer: (empty: Annuler)\n" : "  Answer: " + answer + "\n");
      engine.answer(view.name, answer || "");
    } else if (state.step === "result") {
      scriptAnswers.resultShown = true;
      transcript.push("Result: " + state.caption + "\n" + block(state.result));
      engine.closeResult(view.name);
    }
  }

  // ----- the menu ---------------------------------------------------------------

  // Until the engine has the main menu's tree, the menu lists the catalogue's
  // entries, one submenu per window.
  function buildMenu() {
    const nav = document.getElementById("menu");
    const entries = new Map();
    for (const entry of catalogue.entries) {
      if (!entries.has(entry.window))
        entries.set(entry.window, []);
      entries.get(entry.window).push(entry.item);
    }
    for (const [window, items] of entries) {
      const details = document.createElement("details");
      const summary = document.createElement("summary");
      summary.textContent = window;
      details.appendChild(summary);
      const list = document.createElement("ul");
      list.setAttribute("role", "menu");
      for (const item of items) {
        const li = document.createElement("li");
        li.setAttribute("role", "none");
        const button = document.createElement("button");
        button.type = "button";
        button.id = "menu-" + item;
        button.setAttribute("role", "menuitem");
        button.textContent = item;
        button.addEventListener("click", () => {
          details.open = false;
          open(item);
        });
        li.appendChild(button);
        list.appendChild(li);
      }
      details.appendChild(list);
      nav.appendChild(details);
    }
  }

  // ----- scripting: the steps of kestrava-export --------------------------------

  function requireCurrent() {
    if (!current)
      throw new Error("no study window is open");
    return current;
  }
  function press(button) {
    const view = requireCurrent();
    const spec = view.byName.get(button);
    if (!spec || spec.kind !== "button")
      throw new Error("unknown button '" + button + "' in window " + view.name);
    const control = view.state.get(button);
    if (!engine.press(view.name, button))
      throw new Error("button '" + button + "' of window " + view.name + " is " +
        (control && !control.enabled ? "disabled" : "hidden") + " at this step");
    afterStep(view);
  }

  const script = (step) => (...args) => {
    if (!scripted) {
      scripted = true;
      scheduleTicks();
    }
    return step(...args);
  };

  window.kestrava = {
    menu: script((name) => open(name)),
    window: script((name) => {
      if (!engine.select(name) || !windows.has(name))
        throw new Error("--window '" + name + "': no --menu before it has opened that window");
      show(windows.get(name));
      return name;
    }),
    press: script(press),
    ticks: script((n) => {
      for (let i = 0; i < n; ++i)
        for (const view of runningWindows()) {
          engine.tick(view.name);
          afterStep(view);
        }
      scheduleTicks();
    }),
    calc: script((answers) => {
      const view = requireCurrent();
      transcript = [];
      scriptAnswers = { list: answers === "" ? [] : answers.split(";"), asked: 0, resultShown: false };
      try {
        press("Calcul");
        // One question at a time, as the user would, until the result is closed.
        for (let state; (state = JSON.parse(engine.state(view.name)).calculator).step !== "idle";)
          answerFromScript(view, state);
      } finally {
        const shown = scriptAnswers.resultShown;
        scriptAnswers = null;
        if (!shown)
          transcript.push("Calculation cancelled.\n");
        afterStep(view);
      }
      return transcript.join("");
    }),
    ops: () => engine.ops(requireCurrent().name),
    state: () => engine.windowState(requireCurrent().name),
    // For the page's own tests: what is loaded.
    catalogue: () => catalogue,
    ready: false,
  };

  // ----- start ------------------------------------------------------------------

  function decimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((p) => p.type === "decimal");
    return decimal ? decimal.value : ".";
  }

  // The desktop's line height of printed texts: its font's ascent and
  // descent (the font file's horizontal header), each rounded to 1/64 pixel
  // as its font engine does. The browser's own font metrics are whole pixels.
  async function lineHeight() {
    const data = new DataView(await (await fetch("fonts/LiberationSans-Regular.ttf")).arrayBuffer());
    const tables = {};
    for (let i = 0, count = data.getUint16(4); i < count; ++i) {
      const record = 12 + 16 * i;
      const tag = String.fromCharCode(...[0, 1, 2, 3].map((k) => data.getUint8(record + k)));
      tables[tag] = data.getUint32(record + 8);
    }
    const unitsPerEm = data.getUint16(tables.head + 18);
    const ascender = data.getInt16(tables.hhea + 4);
    const descender = -data.getInt16(tables.hhea + 6);
    const px = 10;
    const round64 = (units) => Math.round(units * px / unitsPerEm * 64) / 64;
    return round64(ascender) + round64(descender);
  }

  async function start() {
    await document.fonts.load(pixelFont({ face: "windowDefault", bold: false }));
    engine = await KestravaEngine();
    engine.setDecimalSeparator(decimalSeparator());
    engine.setLineHeight(await lineHeight());
    catalogue = JSON.parse(engine.catalogue());
    document.getElementById("loading").remove();
    buildMenu();
    window.addEventListener("resize", () => current && current.fit());
    window.kestrava.ready = true;
    document.documentElement.dataset.engine = "ready";
  }

  if ("serviceWorker" in navigator) {
    const hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      // A new version took over: reload it whole rather than mix files.
      if (hadController)
        location.reload();
    });
    navigator.serviceWorker.register("service-worker.js").catch((error) => console.warn(error));
  }
  start().catch((error) => {
    console.error(error);
    const loading = document.getElementById("loading");
    if (loading)
      loading.textContent = "Kestrava n'a pas pu démarrer : " + error;
  });
})();
