// The study windows' measurements panel and the menu of their oscillograms,
// as the desktop has them: a right click (a long press on a touch screen) on
// the oscillograms, the ContextMenu key or Shift+F10 opens the menu
// "Mesures et harmoniques…" (Ctrl+M), "Copier l'image" (Ctrl+C),
// "Enregistrer l'image…" and "Enregistrer les courbes (CSV)…".
//
// The engine measures and draws the harmonic bars; this file only shows
// them (the figure and the downloads are takeaway.js's). It is apart
// from kestrava.js, which calls start() once the engine is loaded and
// stepped() after every step of a window, so that the windows' own code
// knows nothing of it. Scripts get kestrava.measures() and
// kestrava.samples(), the texts kestrava-export writes with --measures x.json
// and --samples.
"use strict";

const KestravaMeasures = (() => {
  let engine = null;
  let page = null;     // what kestrava.js lends: the shown window, its steps
  let separator = ".";

  const Dash = "—";

  // ----- numbers as the desktop's window writes them ------------------------------

  function number(value, decimals) {
    if (Math.abs(value) < 0.5 * Math.pow(10, -decimals))
      value = 0;
    return value.toFixed(decimals).replace(".", separator);
  }
  // Four significant figures or so, without an exponent.
  function physicalNumber(value) {
    const size = Math.abs(value);
    return number(value, size >= 1000 ? 0 : size >= 100 ? 1 : size >= 10 ? 2 : 3);
  }
  const percent = (fraction) => (Number.isFinite(fraction) ? number(fraction * 100, 1) + " %" : Dash);

  // What one per-unit of a trace's unit is worth for the reference values
  // the user gave (as the desktop's SupplyValues), and its symbol.
  const currentReferences = ["Id", "Im", "I0", "I"];
  function scale(unit, values) {
    if (unit === "V" || unit === "E")
      return values.volts;
    if (unit === "V/R")
      return values.volts / values.ohms;
    if (currentReferences.includes(unit))
      return values.amperes;
    return null;
  }
  function symbolOf(unit) {
    if (unit === "V" || unit === "E")
      return "V";
    if (unit === "V/R" || currentReferences.includes(unit))
      return "A";
    return "";
  }
  const usesVolts = (unit) => unit === "V" || unit === "E" || unit === "V/R";
  const usesAmperes = (unit) => currentReferences.includes(unit);
  const usesOhms = (unit) => unit === "V/R";
  function referenceCaption(unit) {
    const captions = {
      "V": "Tension efficace du réseau V", "V/R": "Tension efficace du réseau V", "E": "Tension continue E",
      "Id": "Courant moyen de charge Id", "Im": "Courant moyen du moteur Im", "I0": "Courant du moteur I0",
      "I": "Courant de ligne I",
    };
    return captions[unit] || unit;
  }

  // ----- small helpers -------------------------------------------------------------

  function make(tag, properties, ...children) {
    const element = Object.assign(document.createElement(tag), properties || {});
    for (const child of children)
      element.append(child);
    return element;
  }

  // ----- the oscillograms' menu -----------------------------------------------------------

  // The desktop's entries, in its order, with its shortcuts.
  const entries = [
    { id: "menu-mesures", caption: "Mesures et harmoniques…", keys: "Control+M", act: (view) => panel.open(view) },
    { id: "menu-copier-image", caption: "Copier l'image", keys: "Control+C", act: (view) => KestravaTakeAway.copyFigure(view) },
    { id: "menu-enregistrer-image", caption: "Enregistrer l'image…", act: (view) => KestravaTakeAway.saveFigure(view) },
    { id: "menu-enregistrer-courbes", caption: "Enregistrer les courbes (CSV)…", act: (view) => KestravaTakeAway.saveCurves(view) },
  ];

  // One menu for every study window, given to the window it was opened on:
  // a list of buttons with the roles of a menu, so that screen readers and
  // the keyboard treat it as the desktop's popup.
  const menu = {
    element: null,
    view: null,
    giveBack: null,

    build() {
      const list = make("div", { id: "menu-oscillogrammes", className: "menu-oscillogrammes" });
      list.setAttribute("role", "menu");
      list.setAttribute("aria-label", "Oscillogrammes");
      list.hidden = true;
      for (const entry of entries) {
        const item = make("button", { type: "button", id: entry.id, tabIndex: -1 });
        item.setAttribute("role", "menuitem");
        item.append(make("span", { textContent: entry.caption }));
        if (entry.keys) {
          item.setAttribute("aria-keyshortcuts", entry.keys);
          item.append(make("span", { className: "raccourci", textContent: entry.keys.replace("Control", "Ctrl") }));
        }
        item.addEventListener("click", () => {
          const view = this.view;
          this.close(false);
          entry.act(view);
        });
        list.append(item);
      }
      list.addEventListener("keydown", (event) => {
        const items = [...list.querySelectorAll("[role=menuitem]")];
        const at = items.indexOf(document.activeElement);
        const go = (k) => items[(k + items.length) % items.length].focus();
        if (event.key === "ArrowDown")
          go(at + 1);
        else if (event.key === "ArrowUp")
          go(at - 1);
        else if (event.key === "Home")
          go(0);
        else if (event.key === "End")
          go(items.length - 1);
        else if (event.key === "Escape" || event.key === "Tab")
          this.close(true);
        else
          return;
        event.preventDefault();
        event.stopPropagation();
      });
      document.addEventListener("pointerdown", (event) => {
        if (!list.hidden && !list.contains(event.target))
          this.close(false);
      }, true);
      document.body.appendChild(list);
      this.element = list;
    },

    // Opens at (x, y) in the page, kept inside it.
    open(view, x, y) {
      this.view = view;
      if (this.element.hidden)
        this.giveBack = document.activeElement;
      const list = this.element;
      list.hidden = false;
      const box = list.getBoundingClientRect();
      list.style.left = Math.max(0, Math.min(x, innerWidth - box.width)) + "px";
      list.style.top = Math.max(0, Math.min(y, innerHeight - box.height)) + "px";
      list.querySelector("[role=menuitem]").focus();
    },

    close(focusBack) {
      if (this.element.hidden)
        return;
      this.element.hidden = true;
      if (focusBack && this.giveBack && this.giveBack.isConnected)
        this.giveBack.focus();
      this.giveBack = null;
    },
  };

  // The oscillograms' box of the window (the framed label), or the window.
  function oscillogramArea(view) {
    const label = view.elements.get("Label1");
    return (label || view.root).getBoundingClientRect();
  }

  function studyUnder(target) {
    const view = page.current();
    return view && view.root.contains(target) ? view : null;
  }

  function listen() {
    document.addEventListener("contextmenu", (event) => {
      const view = studyUnder(event.target);
      if (!view)
        return;
      const area = oscillogramArea(view);
      const byKeyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
      const inside = event.clientX >= area.left && event.clientX <= area.right && event.clientY >= area.top &&
                     event.clientY <= area.bottom;
      if (!byKeyboard && !inside)
        return;
      event.preventDefault();
      menu.open(view, byKeyboard ? area.left + 8 : event.clientX, byKeyboard ? area.top + 8 : event.clientY);
    });
    // A long press of a finger on the oscillograms, for the browsers that
    // do not make it a context menu themselves.
    let press = null;
    const forget = () => {
      if (press)
        clearTimeout(press.timer);
      press = null;
    };
    document.addEventListener("pointerdown", (event) => {
      forget();
      const view = event.pointerType === "touch" ? studyUnder(event.target) : null;
      if (!view)
        return;
      const area = oscillogramArea(view);
      if (event.clientX < area.left || event.clientX > area.right || event.clientY < area.top ||
          event.clientY > area.bottom)
        return;
      const x = event.clientX, y = event.clientY;
      press = { x, y, timer: setTimeout(() => {
        press = null;
        if (menu.element.hidden)
          menu.open(view, x, y);
      }, 600) };
    });
    document.addEventListener("pointermove", (event) => {
      if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10)
        forget();
    });
    for (const type of ["pointerup", "pointercancel", "contextmenu"])
      document.addEventListener(type, forget);
    // Before the menu bar's own F10, which Shift+F10 is not.
    window.addEventListener("keydown", (event) => {
      const view = page.current();
      if (!view || !view.root.isConnected || document.querySelector("dialog[open]:modal") || !menu.element.hidden &&
          menu.element.contains(event.target))
        return;
      const inPanel = panel.element && panel.element.contains(event.target);
      const editing = /^(INPUT|TEXTAREA|SELECT)$/.test(event.target.tagName) || event.target.isContentEditable;
      const plain = !event.altKey && !event.metaKey;
      if (!inPanel && (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey && !event.ctrlKey))) {
        const area = oscillogramArea(view);
        menu.open(view, area.left + 8, area.top + 8);
      } else if (plain && event.ctrlKey && !event.shiftKey && event.key.toLowerCase() === "m" && !editing) {
        panel.open(view);
      } else if (plain && event.ctrlKey && !event.shiftKey && event.key.toLowerCase() === "c" && !editing &&
                 !inPanel && String(getSelection()) === "") {
        KestravaTakeAway.copyFigure(view);
      } else
        return;
      event.preventDefault();
      event.stopPropagation();
    }, true);
  }

  // ----- the measurements panel ------------------------------------------------------------

  const columns = ["Période", "Moyenne", "Efficace", "Ondulation crête à crête", "Fondamental (crête)",
    "Phase du fondamental", "THD"];

  // One panel, showing the study window on screen: built once, filled again
  // from the engine's JSON at every step, its rows kept while the traces stay
  // the same so that the chosen line stays chosen. Each study window keeps
  // its own reference values, as on the desktop.
  const panel = {
    element: null,
    view: null,
    measures: null,
    chosen: "",
    valuesOfWindows: new Map(),   // window name -> its reference values
    get values() {
      const name = this.view ? this.view.name : "";
      if (!this.valuesOfWindows.has(name))
        this.valuesOfWindows.set(name, { volts: 230, amperes: 10, ohms: 23 });
      return this.valuesOfWindows.get(name);
    },

    build() {
      const root = make("section", { id: "mesures", className: "mesures" });
      root.setAttribute("role", "dialog");
      root.setAttribute("aria-labelledby", "mesures-titre");
      root.hidden = true;
      const close = make("button", { type: "button", id: "mesures-fermer", className: "fermer", textContent: "×" });
      close.setAttribute("aria-label", "Fermer les mesures");
      close.addEventListener("click", () => this.close());
      const title = make("h2", { id: "mesures-titre", tabIndex: -1 });

      const references = make("fieldset", { id: "mesures-references" }, make("legend", { textContent: "Valeurs de référence" }));
      this.boxes = {};
      for (const [key, id, low, unit] of [["volts", "ValeurTension", 1, "V"], ["amperes", "ValeurCourant", 0.1, "A"],
        ["ohms", "ValeurResistance", 0.1, "Ω"]]) {
        const input = make("input", { type: "number", id, min: String(low), step: "any", value: String(this.values[key]) });
        const caption = make("span", { className: "legende" });
        const label = make("label", { className: "reference" }, caption, input, make("span", { textContent: " " + unit }));
        input.addEventListener("change", () => {
          const value = Number(input.value);
          if (Number.isFinite(value) && value >= low) {
            this.values[key] = value;
            this.refresh();
          } else
            input.value = String(this.values[key]);
        });
        this.boxes[key] = { input, caption, label };
        references.append(label);
      }
      this.boxes.ohms.caption.textContent = "Résistance de charge R";

      const supply = make("fieldset", { id: "mesures-reseau" }, make("legend", { textContent: "Côté réseau (courant de ligne)" }));
      const list = make("dl");
      this.supplyValues = {};
      for (const [key, caption] of [["line_current_thd", "THD du courant de ligne"],
        ["displacement_factor", "Facteur de déplacement (cos φ1)"], ["distortion_factor", "Facteur de distorsion"],
        ["power_factor", "Facteur de puissance"]]) {
        const value = make("dd", { id: "mesures-" + key.replace(/_/g, "-") });
        list.append(make("dt", { textContent: caption + " :" }), value);
        this.supplyValues[key] = value;
      }
      supply.append(list);
      this.supply = supply;

      this.noModel = make("p", { id: "mesures-pas-de-modele",
        textContent: "Cette étude n'a pas de modèle à ce réglage : pas de mesure." });
      this.noModel.hidden = true;

      const table = make("table", { id: "mesures-table" });
      table.append(make("caption", { textContent: "Mesures des courbes" }));
      table.setAttribute("aria-describedby", "mesures-lecture");
      const head = make("tr", {}, make("th", { scope: "col", textContent: "Courbe" }));
      for (const caption of columns)
        head.append(make("th", { scope: "col", textContent: caption }));
      table.append(make("thead", {}, head));
      this.body = make("tbody");
      table.append(this.body);
      const scroller = make("div", { className: "defilement", tabIndex: 0 }, table);
      scroller.setAttribute("role", "region");
      scroller.setAttribute("aria-label", "Tableau des mesures");
      this.body.addEventListener("click", (event) => {
        const row = event.target.closest("tr");
        if (row && row.dataset.trace)
          this.choose(row.dataset.trace);
      });

      this.chooser = make("select", { id: "ChoixCourbe" });
      this.chooser.addEventListener("change", () => this.choose(this.chooser.value));
      const chooserRow = make("label", { className: "choix" }, "Harmoniques de la courbe : ", this.chooser);
      this.chooserRow = chooserRow;
      this.scroller = scroller;

      this.chart = make("canvas", { id: "mesures-harmoniques" });
      this.chart.setAttribute("role", "img");

      const reading = make("p", { id: "mesures-lecture", className: "lecture",
        textContent: "Valeurs pour les références choisies ; valeur réduite entre parenthèses." });
      root.append(make("div", { className: "entete" }, title, close), make("div", { className: "haut" }, references, supply),
        this.noModel, reading, scroller, chooserRow, this.chart);
      root.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
          event.preventDefault();
          this.close();
        }
      });
      document.body.appendChild(root);
      this.element = root;
      this.title = title;
    },

    open(view) {
      this.view = view;
      const wasHidden = this.element.hidden;
      this.element.hidden = false;
      document.body.classList.add("avec-mesures");
      if (wasHidden)
        window.dispatchEvent(new Event("resize"));  // the window makes room for the panel
      this.refresh();
      this.title.focus();
    },

    close() {
      if (this.element.hidden)
        return;
      this.element.hidden = true;
      document.body.classList.remove("avec-mesures");
      window.dispatchEvent(new Event("resize"));
      const view = page.current();
      if (view && view.root.isConnected) {
        const label = view.elements.get("Imprimer");
        (label && !label.hidden ? label : view.root).focus();
      }
    },

    isOpen() { return this.element && !this.element.hidden; },

    choose(trace) {
      this.chosen = trace;
      if (this.chooser.value !== trace)
        this.chooser.value = trace;
      for (const row of this.body.rows)
        row.setAttribute("aria-selected", String(row.dataset.trace === trace));
      this.drawChart();
    },

    refresh() {
      const view = this.view;
      const caption = view.root.getAttribute("aria-label") || view.name;
      this.title.textContent = "Mesures – " + caption.replace(/\s+/g, " ").trim();
      const text = engine.measuresJson(view.name);
      this.measures = text ? JSON.parse(text) : null;
      this.element.dataset.json = text;
      this.noModel.hidden = !!this.measures;
      this.chooserRow.hidden = this.scroller.hidden = !this.measures;
      const traces = this.measures ? this.measures.traces : [];
      this.showReferences(traces);
      this.fillTable(traces);
      this.fillSupply(this.measures ? this.measures.supply : null);
      this.drawChart();
    },

    showReferences(traces) {
      for (const [key, box] of Object.entries(this.boxes))
        if (Number(box.input.value) !== this.values[key] && document.activeElement !== box.input)
          box.input.value = String(this.values[key]);
      const voltage = traces.find((t) => usesVolts(t.unit));
      const current = traces.find((t) => usesAmperes(t.unit));
      const ohms = traces.some((t) => usesOhms(t.unit));
      if (voltage)
        this.boxes.volts.caption.textContent = referenceCaption(voltage.unit);
      if (current)
        this.boxes.amperes.caption.textContent = referenceCaption(current.unit);
      this.boxes.volts.label.hidden = !voltage;
      this.boxes.amperes.label.hidden = !current;
      this.boxes.ohms.label.hidden = !ohms;
    },

    quantity(cell, perUnit, unit) {
      const factor = scale(unit, this.values);
      const reduced = "(" + number(perUnit, 3) + "·" + unit + ")";
      const physical = factor === null ? NaN : perUnit * factor;
      cell.textContent = factor === null ? reduced : physicalNumber(physical) + " " + symbolOf(unit) + "  " + reduced;
      cell.dataset.perUnit = String(perUnit);
      cell.dataset.physical = String(physical);
    },

    fillTable(traces) {
      const names = traces.map((t) => t.name);
      const shown = [...this.body.rows].map((row) => row.dataset.trace);
      if (names.join("\n") !== shown.join("\n")) {
        this.body.replaceChildren();
        this.chooser.replaceChildren();
        for (const name of names) {
          const row = make("tr", {}, make("th", { scope: "row", textContent: name }));
          row.dataset.trace = name;
          for (let k = 0; k < columns.length; ++k)
            row.append(make("td"));
          this.body.append(row);
          this.chooser.append(make("option", { value: name, textContent: name }));
        }
        if (!names.includes(this.chosen) && names.length)
          this.chosen = names.includes("Uc") ? "Uc" : names[0];
      }
      traces.forEach((trace, k) => {
        const cells = this.body.rows[k].cells;
        const period = trace.period_ms;
        cells[1].textContent = Number.isFinite(period) ? number(period, 2) + " ms" : Dash;
        this.quantity(cells[2], trace.mean, trace.unit);
        this.quantity(cells[3], trace.rms, trace.unit);
        this.quantity(cells[4], trace.ripple, trace.unit);
        this.quantity(cells[5], trace.fundamental, trace.unit);
        const hasFundamental = Number.isFinite(trace.thd);
        cells[6].textContent = hasFundamental ? number(trace.phase_deg, 1) + "°" : Dash;
        cells[7].textContent = percent(trace.thd);
      });
      if (this.chosen)
        this.choose(this.chosen);
    },

    fillSupply(supply) {
      this.supply.hidden = !supply;
      if (!supply)
        return;
      this.supplyValues.line_current_thd.textContent = percent(supply.line_current_thd);
      for (const key of ["displacement_factor", "distortion_factor", "power_factor"])
        this.supplyValues[key].textContent = Number.isFinite(supply[key]) ? number(supply[key], 3) : Dash;
    },

    // The engine's bar chart of the chosen trace, replayed on the canvas in
    // device pixels; its name for screen readers says the bars in words.
    drawChart() {
      const canvas = this.chart;
      const trace = this.measures && this.measures.traces.find((t) => t.name === this.chosen);
      canvas.hidden = !trace;
      if (!trace)
        return;
      const room = getComputedStyle(this.element);
      const width = Math.max(200, Math.floor(this.element.clientWidth - parseFloat(room.paddingLeft) -
                                             parseFloat(room.paddingRight) - 2));
      const height = Math.round(Math.max(220, Math.min(420, width * 0.55)));
      const pixels = window.devicePixelRatio || 1;
      canvas.width = Math.round(width * pixels);
      canvas.height = Math.round(height * pixels);
      canvas.style.width = width + "px";
      canvas.style.height = height + "px";
      const textHeight = 15;
      const numbers = engine.chartNumbers(this.view.name, trace.name, width, height, textHeight).slice();
      const texts = engine.chartTexts().split("\x1f");
      const context = canvas.getContext("2d");
      context.setTransform(pixels, 0, 0, pixels, 0, 0);
      context.fillStyle = "#FFFFFF";
      context.fillRect(0, 0, width, height);
      context.font = "13px \"Liberation Sans\", sans-serif";
      context.textBaseline = "top";
      const colour = (n) => "#" + Math.round(n).toString(16).padStart(6, "0");
      let text = 0;
      for (let k = 0; k + 5 < numbers.length; k += 6) {
        const [kind, x1, y1, x2, y2, c] = numbers.slice(k, k + 6);
        context.fillStyle = context.strokeStyle = colour(c);
        if (kind === 0 && (x1 === x2 || y1 === y2))
          context.fillRect(Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1) + 1, Math.abs(y2 - y1) + 1);
        else if (kind === 0) {
          context.beginPath();
          context.moveTo(x1 + 0.5, y1 + 0.5);
          context.lineTo(x2 + 0.5, y2 + 0.5);
          context.stroke();
        } else if (kind === 1)
          context.fillRect(x1, y1, 1, 1);
        else
          context.fillText(texts[text++] || "", x1, y1);
      }
      const shown = [];
      const fundamental = trace.harmonics[0];
      trace.harmonics.forEach((amplitude, k) => {
        if (fundamental > 0 && amplitude / fundamental >= 0.001)
          shown.push("rang " + (k + 1) + " : " + number(amplitude / fundamental * 100, 1) + " %");
      });
      canvas.setAttribute("aria-label", texts.filter((t) => t).slice(-1)[0] + (shown.length ? ". " + shown.join(", ") : ""));
      canvas.dataset.operations = String(numbers.length / 6);
    },
  };

  // ----- with the page ------------------------------------------------------------------

  return {
    // `lent`: the engine, the shown window (current()), the decimal separator.
    start(lent) {
      engine = lent.engine;
      page = lent;
      separator = lent.separator || ".";
      KestravaTakeAway.start(engine);
      menu.build();
      panel.build();
      listen();
      window.addEventListener("resize", () => {
        if (panel.isOpen())
          panel.drawChart();
      });
      Object.assign(window.kestrava, {
        measures: () => engine.measuresJson(page.requireCurrent().name),
        samples: () => engine.samplesCsv(page.requireCurrent().name),
      });
    },

    // After every step of a window (press, tick, answer): the panel follows
    // the shown window.
    stepped(view) {
      if (panel.isOpen() && view === page.current())
        panel.refresh();
    },

    // Another study window is shown: the panel and the menu are now its.
    shown(view) {
      menu.close(false);
      if (panel.isOpen() && panel.view !== view) {
        panel.view = view;
        panel.refresh();
      }
    },
  };
})();
