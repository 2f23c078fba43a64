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

  const pixelFont = (row) => {
    // Sizes in points at 96 dots per inch, as on the desktop; the windows'
    // default font is Liberation Sans 10 px.
    const family = row.face === "serif" ? "\"Liberation Serif\", serif" : "\"Liberation Sans\", sans-serif";
    const px = row.face === "windowDefault" ? 10 : Math.round(row.points * 96 / 72);
    return (row.bold ? "bold " : "") + px + "px " + family;
  };
  const screenText = (text) => (text || "").replace(/\r\n/g, "\n");
  const colourOf = (n) => "#" + Math.round(n).toString(16).padStart(6, "0");
  // A new text in the element's own text node: the browser lays out that
  // text again, not a new node.
  function setText(element, text) {
    const node = element.firstChild;
    if (node && node === element.lastChild && node.nodeType === Node.TEXT_NODE) {
      if (node.data !== text)
        node.data = text;
    } else if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  // A text of the drawing rendered once, as the canvas would draw it at a
  // place whose device pixel is (dx, dy) past a whole one, `pixels` device
  // pixels per window pixel: its pixels go to the engine, which blends them
  // in at their turn in the drawing. Gives the engine's number for it and
  // where its top left corner lies from that whole pixel.
  const sprites = new Map();
  let spriteCanvas = null;
  let nextSprite = 0;
  // Settings come and go, and their texts with them: rather than grow, the
  // sprites start again, between two drawings.
  function forgetSpritesIfMany() {
    if (sprites.size >= 2000) {
      sprites.clear();
      engine.forgetSprites();
    }
  }
  function textSprite(text, colour, dx, dy, pixels) {
    const key = [text, colour, pixels, dx.toFixed(4), dy.toFixed(4)].join("\x1f");
    let sprite = sprites.get(key);
    if (sprite)
      return sprite;
    spriteCanvas = spriteCanvas || document.createElement("canvas");
    const context = spriteCanvas.getContext("2d", { willReadFrequently: true });
    const font = pixelFont({ face: "windowDefault", bold: false });
    context.font = font;
    context.textBaseline = "top";
    const metrics = context.measureText(text);
    // The ink's box around the place, one spare pixel each side for the
    // smoothing of the glyphs' edges.
    const left = Math.floor(dx - Math.max(0, metrics.actualBoundingBoxLeft) * pixels) - 1;
    const right = Math.ceil(dx + Math.max(metrics.width, metrics.actualBoundingBoxRight) * pixels) + 1;
    const top = Math.floor(dy - Math.max(0, metrics.actualBoundingBoxAscent) * pixels) - 1;
    const bottom = Math.ceil(dy + Math.max(0, metrics.actualBoundingBoxDescent) * pixels) + 1;
    sprite = { id: nextSprite++, left, top };
    const width = right - left;
    const height = bottom - top;
    if (text && width > 0 && height > 0) {
      spriteCanvas.width = width;
      spriteCanvas.height = height;
      context.font = font;  // resizing the canvas forgets its settings
      context.textBaseline = "top";
      context.fillStyle = colourOf(colour);
      context.setTransform(pixels, 0, 0, pixels, dx - left, dy - top);
      context.fillText(text, 0, 0);
      engine.spritePixels(sprite.id, width, height).set(context.getImageData(0, 0, width, height).data);
    } else {
      sprite.id = -1;
    }
    sprites.set(key, sprite);
    return sprite;
  }

  // ----- one study window -----------------------------------------------------

  class StudyView {
    // A study window, or with `layout` and `onClick` one of the shell's
    // windows (splash, main window, information window, value dialog).
    constructor(name, layout, onClick) {
      this.name = name;
      this.layout = layout || JSON.parse(engine.layout(name));
      this.onClick = onClick;
      this.rows = this.layout.controls;
      this.byName = new Map(this.rows.map((s) => [s.name, s]));
      this.frames = new Map();   // control name -> the frame around it (or null)
      this.state = new Map();
      this.elements = new Map();
      this.revision = -1;
      this.caption = null;
      this.wholeCanvas = true;   // the canvas was cleared: the next drawing puts all of it
      this.build();
    }

    frameOf(name) {
      if (!this.frames.has(name)) {
        let frame = null;
        for (let row = this.byName.get(name); row && row.parent;) {
          row = this.byName.get(row.parent);
          if (row && row.kind === "frame") {
            frame = row;
            break;
          }
        }
        this.frames.set(name, frame);
      }
      return this.frames.get(name);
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
      for (const row of this.rows) {
        if (row.kind === "timer")
          continue;
        const element = this.makeControl(row);
        element.id = row.name;
        element.classList.add("control", row.kind);
        const [x, y, w, h] = row.geometry;
        Object.assign(element.style, { left: x + "px", top: y + "px", width: w + "px", height: h + "px" });
        if (row.kind !== "picture" || !row.picture) {
          if (row.font.face !== "windowDefault" || row.font.bold)
            element.style.font = pixelFont(row.font);
        }
        if (row.foreground)
          element.style.color = row.foreground;
        if (row.background)
          element.style.backgroundColor = row.background;
        if (row.align !== "left")
          element.style.textAlign = row.align === "centre" ? "center" : "right";
        if (row.toolTip)
          element.title = screenText(row.toolTip);
        element.hidden = !row.visible;
        const parent = row.parent ? this.elements.get(row.parent) : null;
        (parent || root).appendChild(element);
        this.elements.set(row.name, element);
      }
    }

    makeControl(row) {
      let element;
      switch (row.kind) {
      case "button": {
        element = document.createElement("button");
        element.type = "button";
        if (row.picture) {
          const img = document.createElement("img");
          img.alt = "";
          img.src = "pictures/" + (row.picture === "printer" ? "icon-printer" : row.picture) + ".svg";
          if (row.iconSize)
            img.width = img.height = row.iconSize;
          element.appendChild(img);
          element.appendChild(document.createElement("span"));
        }
        element.addEventListener("click", () => this.click(row.name));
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
        if (!row.multiLine)
          element.classList.add("single");
        if (row.margin >= 0)
          element.style.padding = row.margin + "px";
        element.style.color = row.foreground || "#000000";
        element.style.backgroundColor = row.background || "#C0C0C0";
        break;
      case "picture":
        element = document.createElement("img");
        element.src = "pictures/" + row.picture + ".svg";
        element.alt = "";
        break;
      case "textEdit":
        element = document.createElement("textarea");
        element.readOnly = true;
        break;
      case "lineEdit":
        element = document.createElement("input");
        element.type = "text";
        if (row.maxLength)
          element.maxLength = row.maxLength;
        break;
      default:
        element = document.createElement("div");
        if (row.boxed)
          element.classList.add("boxed");
        element.setAttribute("role", row.boxed ? "img" : "note");
      }
      return element;
    }

    // Shows the engine's state of the window: texts, visibility, enabled,
    // caption, names for screen readers, and the drawing if it changed. The
    // engine tells only the controls that changed since it last told this
    // page; only those, and the names that depend on them, are touched.
    refresh() {
      const state = JSON.parse(engine.stateChanges(this.name));
      if (!state)
        return null;
      const changed = new Set();
      for (const control of state.controls) {
        this.state.set(control.name, control);
        changed.add(control.name);
      }
      const captionChanged = state.caption !== this.caption;
      if (captionChanged) {
        this.caption = state.caption;
        this.root.setAttribute("aria-label", state.caption);
      }
      for (const name of changed) {
        const row = this.byName.get(name);
        const element = this.elements.get(name);
        const control = this.state.get(name);
        if (!row || !element)
          continue;
        if (element.hidden !== !control.visible)
          element.hidden = !control.visible;
        const text = screenText(control.text);
        switch (row.kind) {
        case "button":
          setText(row.picture ? element.lastChild : element, row.picture ? text : text.replace(/&(.)/g, "$1"));
          if (element.disabled !== !control.enabled)
            element.disabled = !control.enabled;
          break;
        case "frame":
          setText(element.firstChild, text);
          element.firstChild.hidden = text === "";
          break;
        case "textEdit":
        case "lineEdit":
          if (element.value !== text)
            element.value = text;
          break;
        case "displayBox":
        case "label":
          setText(element, text);
          break;
        default:  // pictures, display frames: no text of their own
          break;
        }
      }
      const drawingChanged = state.revision !== this.revision;
      if (changed.size || captionChanged || drawingChanged)
        this.describe({ changed, captionChanged, drawingChanged });
      if (drawingChanged) {
        this.revision = state.revision;
        this.draw();
      }
      return state;
    }

    // Whether a control's screen-reader name or description can have
    // changed with `since` (the controls that changed, the caption, the
    // drawing); without `since`, every control's.
    mayHaveNewName(row, since) {
      if (!since)
        return true;
      if (since.changed.has(row.name))
        return true;
      const frame = this.frameOf(row.name);
      if (frame && since.changed.has(frame.name))
        return true;
      if (row.kind === "textEdit")
        return since.captionChanged;
      // The oscillograms' name tells the drawn texts and every setting shown.
      return row.kind === "label" && row.boxed && row.name === "Label1";
    }

    describe(since) {
      const A = KestravaAccessible;
      let drawnTexts = null;
      for (const row of this.rows) {
        const element = this.elements.get(row.name);
        if (!element || !this.mayHaveNewName(row, since))
          continue;
        let name = "";
        if (row.kind === "button")
          name = A.buttonName(row, this);
        else if (row.kind === "displayBox")
          name = A.displayBoxName(row, this);
        else if (row.kind === "frame")
          name = A.spokenCaption(this.text(row.name));
        else if (row.kind === "picture")
          name = A.pictureName(row, this);
        else if (row.kind === "textEdit")
          name = A.spoken(this.root.getAttribute("aria-label"));
        else if (row.kind === "label" && row.boxed && row.name === "Label1") {
          drawnTexts = drawnTexts || engine.drawingTexts(this.name).split("\x1f").filter((t) => t);
          name = A.oscillogramsName(row, this, drawnTexts);
        }
        if (name && element.tagName === "IMG") {
          if (element.alt !== name)
            element.alt = name;
        } else if (name && element.getAttribute("aria-label") !== name)
          element.setAttribute("aria-label", name);
        let description = "";
        if (row.kind === "button")
          description = A.buttonDescription(row, this);
        else if (row.kind === "displayBox")
          description = A.displayBoxDescription(row, this);
        else if (row.kind === "picture")
          description = A.pictureTexts[row.picture] || "";
        else if (row.kind === "label" && row.boxed && row.name === "Label1")
          description = A.spoken(this.root.getAttribute("aria-label"));  // the study's title
        if (description && element.getAttribute("aria-description") !== description)
          element.setAttribute("aria-description", description);
      }
    }

    // Scales the window to the stage, keeping its proportions, and sizes the
    // canvas in device pixels so that lines stay sharp.
    // A shell window (`largest` given) is centred both ways and grows no
    // larger than that scale.
    fit(largest) {
      const room = stage.getBoundingClientRect();
      let scale = Math.min(room.width / this.layout.width, room.height / this.layout.height) || 1;
      if (largest)
        scale = Math.min(scale, largest);
      this.scale = scale;
      this.root.style.transform = "scale(" + scale + ")";
      // 24 CSS pixels of tap target on screen, in the window's units; and
      // the scale that fits the window to a 190 mm wide printed page.
      this.root.style.setProperty("--hit", 24 / scale + "px");
      this.root.style.setProperty("--hit-half", 12 / scale + "px");
      this.root.style.setProperty("--print-scale", String(190 / 25.4 * 96 / this.layout.width));
      this.spreadHitAreas(24 / scale);
      this.root.style.left = Math.max(0, (room.width - this.layout.width * scale) / 2) + "px";
      if (largest)
        this.root.style.top = Math.max(0, (room.height - this.layout.height * scale) / 2) + "px";
      this.sharpen(scale * (window.devicePixelRatio || 1));
    }

    // Sizes the canvas in device pixels (`pixels` per window pixel) and redraws.
    sharpen(pixels) {
      this.pixels = pixels;
      this.canvas.width = Math.round(this.layout.width * this.pixels);
      this.canvas.height = Math.round(this.layout.height * this.pixels);
      this.canvas.style.width = this.layout.width + "px";
      this.canvas.style.height = this.layout.height + "px";
      this.wholeCanvas = true;
      this.draw();
    }

    // Two buttons closer than a tap target would share their enlarged hit
    // areas; each area then moves away from the other, as far as it can
    // while still covering its own button, so that both keep a whole one.
    spreadHitAreas(hit) {
      const boxes = [];
      for (const row of this.rows) {
        if (row.kind !== "button")
          continue;
        let [x, y, w, h] = row.geometry;
        for (let parent = this.byName.get(row.parent); parent; parent = this.byName.get(parent.parent)) {
          x += parent.geometry[0];
          y += parent.geometry[1];
        }
        const size = [Math.max(w, hit), Math.max(h, hit)];
        const centre = [x + w / 2, y + h / 2];
        boxes.push({ row, centre, size, slack: [(size[0] - w) / 2, (size[1] - h) / 2], shift: [0, 0] });
      }
      for (let i = 0; i < boxes.length; ++i)
        for (let j = i + 1; j < boxes.length; ++j) {
          const a = boxes[i], b = boxes[j];
          const overlap = [0, 1].map((k) => (a.size[k] + b.size[k]) / 2 - Math.abs(a.centre[k] - b.centre[k]));
          if (overlap[0] <= 0 || overlap[1] <= 0)
            continue;
          const k = overlap[0] < overlap[1] ? 0 : 1;  // part them along the shorter overlap
          const away = a.centre[k] <= b.centre[k] ? -1 : 1;
          a.shift[k] = away * Math.min(a.slack[k], Math.max(Math.abs(a.shift[k]), overlap[k] / 2));
          b.shift[k] = -away * Math.min(b.slack[k], Math.max(Math.abs(b.shift[k]), overlap[k] / 2));
        }
      for (const box of boxes) {
        const element = this.elements.get(box.row.name);
        element.style.setProperty("--hit-dx", box.shift[0] + "px");
        element.style.setProperty("--hit-dy", box.shift[1] + "px");
      }
    }

    // Puts the engine's drawing on the canvas: the engine rasterises the
    // lines and pixels at the canvas's device pixels and blends in the texts,
    // which the page renders once each (textSprite); only the parts that
    // changed go on the canvas, with putImageData.
    draw() {
      if (!this.pixels)
        return;
      const pixels = this.pixels;
      forgetSpritesIfMany();
      const places = engine.textPlaces(this.name).slice();  // a copy: the view lasts until the next call
      const texts = places.length ? engine.drawingTexts(this.name).split("\x1f") : [];
      const spots = [];
      for (let k = 0; k < places.length / 3; ++k) {
        const x = places[3 * k] * pixels;
        const y = places[3 * k + 1] * pixels;
        const left = Math.floor(x);
        const top = Math.floor(y);
        const sprite = textSprite(texts[k] || "", places[3 * k + 2], x - left, y - top, pixels);
        spots.push(sprite.id, left + sprite.left, top + sprite.top);
      }
      engine.placeSlots(spots.length / 3).set(spots);
      const width = this.canvas.width;
      const height = this.canvas.height;
      const parts = engine.paintImage(this.name, width, height, pixels, this.wholeCanvas).slice();
      this.wholeCanvas = false;
      if (!parts[0])
        return;
      const view = engine.imagePixels(this.name);
      const image = new ImageData(new Uint8ClampedArray(view.buffer, view.byteOffset, view.length), width, height);
      const context = this.canvas.getContext("2d");
      for (let k = 1; k < parts.length; k += 4)
        context.putImageData(image, 0, 0, parts[k], parts[k + 1], parts[k + 2], parts[k + 3]);
    }

    click(button) {
      if (this.onClick)
        this.onClick(button);
      else if (engine.press(this.name, button))
        afterStep(this);
    }
  }

  // ----- steps ----------------------------------------------------------------

  let scriptAnswers = null;   // answers of kestrava.calc(), or null for the user
  let transcript = [];

  // After anything the engine did: show its state, then its one-off requests.
  function afterStep(view) {
    const state = view.refresh();
    const events = engine.events(view.name);
    for (const event of events === "[]" ? [] : JSON.parse(events)) {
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
    KestravaMeasures.stepped(view);
    return state;
  }

  function show(view) {
    if (current === view)
      return;
    if (current)
      current.root.remove();
    if (mainWindow)
      mainWindow.root.remove();  // the study covers the main window
    current = view;
    stage.appendChild(view.root);
    view.fit();
    document.title = "Kestrava — " + KestravaAccessible.spoken(view.root.getAttribute("aria-label"));
    KestravaMeasures.shown(view);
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
    return [...windows.values()].filter((view) => engine.timerInterval(view.name) > 0);
  }
  // A script drives time itself, as kestrava-export does: once it has taken
  // over, timers tick only through kestrava.ticks(n).
  let scripted = false;
  function scheduleTicks() {
    const running = scripted ? [] : runningWindows();
    if (running.length && !tickTimer) {
      const interval = engine.timerInterval(running[0].name);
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
    // The drawing at 300 dots per inch on the page, as sharp as the desktop's print.
    const printScale = 190 / 25.4 * 96 / view.layout.width;
    view.sharpen(Math.max(view.pixels, printScale * 300 / 96));
    setTimeout(() => {
      try {
        window.print();
      } finally {
        for (const element of hidden)
          element.classList.remove("print-hidden");
        view.fit();
      }
    }, 0);
  }

  // ----- the value dialog -------------------------------------------------------

  // The dialog Valeur, laid out from its table: the prompt or the result in
  // Texte, the entry box TexteValeur, OK (the default button) and Annuler.
  // The engine asks, re-asks and gives the result; the page only shows them.
  let valeur = null;
  function buildValeur() {
    valeur = new StudyView("Valeur", JSON.parse(engine.shellLayout("Valeur")), (button) => {
      const view = dialogWindow();
      if (dialog.className === "asking")
        engine.answer(view.name, button === "OK" ? valeur.elements.get("TexteValeur").value : "");
      else
        engine.closeResult(view.name);
      afterStep(view);
    });
    valeur.root.classList.add("dialog-client");
    dialog.appendChild(valeur.root);
    valeur.elements.get("OK").textContent = "OK";
    valeur.elements.get("Annuler").textContent = "Annuler";
    valeur.elements.get("TexteValeur").addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        valeur.click("OK");
      }
    });
  }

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
    const entry = valeur.elements.get("TexteValeur");
    const texte = valeur.elements.get("Texte");
    entry.hidden = state.step !== "asking";
    if (state.step === "asking") {
      texte.textContent = screenText(state.prompt);
      entry.value = state.default;
      entry.setAttribute("aria-label", KestravaAccessible.spoken(state.prompt));
    } else {
      texte.textContent = screenText(state.result);
    }
    if (!dialog.open)
      dialog.showModal();
    if (state.step === "asking") {
      entry.focus();
      entry.setSelectionRange(0, state.default.length);
    } else {
      valeur.elements.get("OK").focus();
    }
  }
  function dialogWindow() { return windows.get(dialog.dataset.window); }
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    valeur.click(dialog.className === "asking" ? "Annuler" : "OK");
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

  // ----- the shell: splash, main window, information window, credits -------------

  // The shell's windows, built from their layout tables like the studies.
  const header = document.querySelector(".menu-bar");
  let splash = null;       // Debut: the splash, later the credits
  let mainWindow = null;   // Menu's client area: the photograph under the menu bar
  let message = null;      // the information window
  let splashTimer = 0;

  function shellView(name, onClick) {
    const view = new StudyView(name, JSON.parse(engine.shellLayout(name)), onClick);
    view.root.classList.add("shell");
    view.root.setAttribute("aria-label", view.layout.caption);
    for (const row of view.rows)
      if (row.text && view.elements.get(row.name) && row.kind !== "textEdit")
        view.elements.get(row.name).textContent = screenText(row.text);
    view.describe();
    return view;
  }
  // Overlays (splash, information window) sit over the study windows,
  // centred, never larger than twice their size.
  function showOverlay(view) {
    if (!view.root.isConnected)
      stage.appendChild(view.root);
    view.root.hidden = false;
    view.fit(2);
  }
  function hideOverlay(view) {
    if (view && view.root.isConnected)
      view.root.remove();
  }

  // The start: the splash for its timer's interval, then the main window.
  function startSplash() {
    splash = shellView("Debut", () => endCredits());
    splash.root.setAttribute("aria-label", splash.layout.caption);
    header.hidden = true;
    showOverlay(splash);
    const timer = splash.rows.find((row) => row.kind === "timer");
    splashTimer = setTimeout(endSplash, timer ? timer.interval : 2000);
  }
  function endSplash() {
    if (!splashTimer)
      return;
    clearTimeout(splashTimer);
    splashTimer = 0;
    mainWindow = shellView("Menu");
    mainWindow.root.setAttribute("aria-label", KestravaAccessible.spoken(mainWindow.layout.caption));
    message = shellView("Message");
    message.root.setAttribute("role", "dialog");
    message.root.setAttribute("aria-label", message.layout.caption);
    message.elements.get("Texte").setAttribute("aria-label", message.layout.caption);
    header.hidden = false;
    hideOverlay(splash);
    if (!current) {
      stage.appendChild(mainWindow.root);
      mainWindow.fit();
    }
  }

  function showInformation(item) {
    const texte = message.elements.get("Texte");
    texte.value = screenText(engine.informationText(item));
    texte.scrollTop = 0;
    showOverlay(message);
    texte.focus({ preventScroll: true });
  }

  // "A propos...": the splash window again, with the credits, OK, and the
  // menu bar disabled until OK.
  function showCredits() {
    const texte = splash.elements.get("TexteDebut");
    texte.style.fontSize = Math.round(8 * 96 / 72) + "px";
    splash.root.setAttribute("aria-label", "   Auteur".trim());
    texte.textContent = screenText(engine.credits());
    texte.hidden = false;
    splash.elements.get("OK").hidden = false;
    splash.elements.get("OK").textContent = "OK";
    showOverlay(splash);
    header.inert = true;
    splash.elements.get("OK").focus();
  }
  function endCredits() {
    header.inert = false;
    hideOverlay(splash);
    menuBar.titles()[0].focus();
  }

  // "Sortie du programme": every window closes; the page says so.
  function quit() {
    clearInterval(tickTimer);
    tickTimer = 0;
    if (dialog.open)
      dialog.close();
    header.hidden = true;
    stage.replaceChildren(Object.assign(document.createElement("p"), {
      id: "ended", role: "status", textContent: "Kestrava est terminé. Rechargez la page pour recommencer.",
    }));
    windows.clear();
    current = null;
  }

  function choose(item) {
    if (catalogue.entries.some((entry) => entry.item === item))
      open(item);
    else if (engine.informationText(item))
      showInformation(item);
    else if (item === "Apropos")
      showCredits();
    else if (item === "Quitte")
      quit();
  }

  // ----- the menu bar -------------------------------------------------------------

  // The main menu from the engine's tree: titles on the bar, submenus,
  // separators, captions as written. The keyboard works as on the desktop:
  // F10 gives the bar the keyboard, the arrows move, Enter chooses or opens,
  // Escape closes a submenu, and on a menu of the bar gives the keyboard back
  // to the control it came from.
  const menuBar = (() => {
    const bar = document.createElement("ul");
    bar.setAttribute("role", "menubar");
    bar.setAttribute("aria-label", "Menu principal");
    let cameFrom = null;
    const menus = new Map();  // item name -> its <ul role="menu">
    const buttons = new Map();

    function build(tree) {
      for (const item of tree) {
        const li = document.createElement("li");
        const parentList = item.parent ? menus.get(item.parent) : bar;
        if (item.separator) {
          li.setAttribute("role", "separator");
          li.id = "menu-" + item.name;
          parentList.appendChild(li);
          continue;
        }
        li.setAttribute("role", "none");
        const button = document.createElement("button");
        button.type = "button";
        button.id = "menu-" + item.name;
        button.dataset.item = item.name;
        button.setAttribute("role", "menuitem");
        button.tabIndex = -1;
        button.textContent = item.caption.replace(/&(.)/g, "$1");
        li.appendChild(button);
        if (item.opensMenu) {
          button.setAttribute("aria-haspopup", "menu");
          button.setAttribute("aria-expanded", "false");
          const list = document.createElement("ul");
          list.setAttribute("role", "menu");
          list.id = "menu-" + item.name + "-items";
          list.setAttribute("aria-label", KestravaAccessible.spoken(item.caption));
          list.hidden = true;
          li.appendChild(list);
          menus.set(item.name, list);
        }
        buttons.set(item.name, button);
        parentList.appendChild(li);
        button.addEventListener("click", () => activate(button, false));
        button.addEventListener("pointerenter", (event) => {
          // A mouse over an entry of an open menu opens its submenu.
          if (event.pointerType === "mouse" && !isTitle(button))
            for (const sibling of siblings(button))
              if (sibling !== button)
                close(sibling);
          if (event.pointerType === "mouse" && !isTitle(button) && menuOf(button))
            expand(button, false);
        });
      }
      titles()[0].tabIndex = 0;
      document.getElementById("menu").appendChild(bar);
    }

    const titles = () => [...bar.children].map((li) => li.firstChild);
    const isTitle = (button) => button.parentElement.parentElement === bar;
    const menuOf = (button) => menus.get(button.dataset.item) || null;
    const siblings = (button) => [...button.parentElement.parentElement.children]
      .filter((li) => li.getAttribute("role") === "none").map((li) => li.firstChild);
    // The entry whose menu holds this entry, or null for a title.
    const owner = (button) => isTitle(button) ? null : button.parentElement.parentElement.previousElementSibling;
    const anyOpen = () => titles().some((title) => title.getAttribute("aria-expanded") === "true");

    function close(button) {
      const list = menuOf(button);
      if (!list || list.hidden)
        return;
      for (const inner of siblingsIn(list))
        close(inner);
      list.hidden = true;
      button.setAttribute("aria-expanded", "false");
    }
    const siblingsIn = (list) => [...list.children].filter((li) => li.getAttribute("role") === "none")
      .map((li) => li.firstChild);
    function closeAll() {
      for (const title of titles())
        close(title);
    }
    function expand(button, focusFirst) {
      for (const sibling of siblings(button))
        if (sibling !== button)
          close(sibling);
      const list = menuOf(button);
      if (isTitle(button) && message)
        hideOverlay(message);  // opening a converter menu hides the information window
      list.hidden = false;
      button.setAttribute("aria-expanded", "true");
      if (focusFirst)
        siblingsIn(list)[0].focus();
    }
    function activate(button, byKeyboard) {
      if (menuOf(button)) {
        // A click on an open title closes its menu; an entry's submenu,
        // opened as the mouse came over it, stays open.
        if (!byKeyboard && isTitle(button) && button.getAttribute("aria-expanded") === "true")
          close(button);
        else
          expand(button, byKeyboard);
        if (!byKeyboard && isTitle(button))
          button.focus();
        return;
      }
      closeAll();
      cameFrom = null;
      choose(button.dataset.item);
    }
    function focusTitle(title) {
      for (const other of titles())
        other.tabIndex = other === title ? 0 : -1;
      title.focus();
    }
    function neighbour(list, from, step) {
      const at = list.indexOf(from);
      return list[(at + step + list.length) % list.length];
    }
    function release(giveBack) {
      closeAll();
      const back = cameFrom;
      cameFrom = null;
      if (giveBack && back && back.isConnected && back.offsetParent !== null)
        back.focus();
      else if (giveBack && current)
        current.root.focus();
    }

    function take() {
      if (header.hidden || header.inert)
        return;
      if (!bar.contains(document.activeElement))
        cameFrom = document.activeElement;
      closeAll();
      focusTitle(titles()[0]);
    }

    bar.addEventListener("keydown", (event) => {
      const button = event.target.closest("button[role=menuitem]");
      if (!button)
        return;
      const key = event.key;
      let handled = true;
      if (isTitle(button)) {
        if (key === "ArrowLeft" || key === "ArrowRight") {
          const wasOpen = anyOpen();
          closeAll();
          const next = neighbour(titles(), button, key === "ArrowLeft" ? -1 : 1);
          focusTitle(next);
          if (wasOpen && menuOf(next))
            expand(next, true);
        } else if (key === "Enter" || key === " " || key === "ArrowDown")
          activate(button, true);
        else if (key === "Escape")
          release(true);
        else if (key === "Tab") {
          release(false);
          handled = false;
        } else
          handled = false;
      } else {
        const list = siblings(button);
        const up = owner(button);
        if (key === "ArrowDown" || key === "ArrowUp")
          neighbour(list, button, key === "ArrowUp" ? -1 : 1).focus();
        else if (key === "Home" || key === "End")
          list[key === "Home" ? 0 : list.length - 1].focus();
        else if (key === "ArrowRight" && menuOf(button))
          expand(button, true);
        else if (key === "ArrowLeft" || key === "ArrowRight") {
          if (key === "ArrowLeft" && !isTitle(up)) {
            close(up);
            up.focus();
          } else {
            // From a menu of the bar, the next title's menu.
            let title = button;
            while (!isTitle(title))
              title = owner(title);
            closeAll();
            const next = neighbour(titles(), title, key === "ArrowLeft" ? -1 : 1);
            focusTitle(next);
            if (menuOf(next))
              expand(next, true);
          }
        } else if (key === "Enter" || key === " ")
          activate(button, true);
        else if (key === "Escape") {
          if (isTitle(up)) {
            release(true);
          } else {
            close(up);
            up.focus();
          }
        } else if (key === "Tab") {
          release(false);
          handled = false;
        } else
          handled = false;
      }
      if (handled) {
        event.preventDefault();
        event.stopPropagation();
      }
    });
    document.addEventListener("keydown", (event) => {
      if (event.key === "F10" && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        take();
      }
    });
    // A click elsewhere closes the menus.
    document.addEventListener("pointerdown", (event) => {
      if (!bar.contains(event.target))
        closeAll();
    });

    return { build, take, titles, closeAll };
  })();

  // ----- scripting: the steps of kestrava-export --------------------------------

  function requireCurrent() {
    if (!current)
      throw new Error("no study window is open");
    return current;
  }
  function press(button) {
    const view = requireCurrent();
    const row = view.byName.get(button);
    if (!row || row.kind !== "button")
      throw new Error("unknown button '" + button + "' in window " + view.name);
    const control = view.state.get(button);
    if (!engine.press(view.name, button))
      throw new Error("button '" + button + "' of window " + view.name + " is " +
        (control && !control.enabled ? "disabled" : "hidden") + " at this step");
    afterStep(view);
  }

  const script = (step) => (...args) => {
    endSplash();  // scripts start at once, as kestrava-export does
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
    menuTree: () => JSON.parse(engine.menuTree()),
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
    menuBar.build(JSON.parse(engine.menuTree()));
    buildValeur();
    KestravaMeasures.start({ engine, current: () => current, requireCurrent, separator: decimalSeparator() });
    startSplash();
    window.addEventListener("resize", () => {
      if (current)
        current.fit();
      else if (mainWindow && mainWindow.root.isConnected)
        mainWindow.fit();
      for (const overlay of [splash, message])
        if (overlay && overlay.root.isConnected)
          overlay.fit(2);
    });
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
