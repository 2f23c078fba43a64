// What a study window gives away from its oscillograms' menu, as the
// desktop's take-away entries: its figure on the clipboard (PNG at twice the
// window's size, and SVG where the browser takes it) or downloaded as PNG or
// SVG, and its curves downloaded as the CSV of kestrava-export --samples.
//
// The figure is the window as printed: the engine runs the window's own
// print routine and says which controls it leaves on the page (then puts
// every control back), so a figure leaves off what each print routine
// hides. The page draws those controls as it shows them, over the engine's
// drawing. Where the browser refuses the clipboard the page says so.
"use strict";

const KestravaTakeAway = (() => {
  let engine = null;

  // ----- small helpers -------------------------------------------------------------

  function make(tag, properties, ...children) {
    const element = Object.assign(document.createElement(tag), properties || {});
    for (const child of children)
      element.append(child);
    return element;
  }

  function say(text) {
    const status = document.getElementById("mesures-statut");
    status.textContent = "";
    // A new node, so that screen readers announce the same sentence again.
    setTimeout(() => { status.textContent = text; }, 50);
  }

  function download(name, blob) {
    const link = make("a", { href: URL.createObjectURL(blob), download: name });
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // A file name from the window's caption, as the desktop proposes it.
  function fileName(view, extension) {
    let name = (view.root.getAttribute("aria-label") || "").replace(/\s+/g, " ").trim().replace(/\//g, "-");
    return (name || view.name) + "." + extension;
  }

  // ----- the figure: the window as printed -------------------------------------------

  // Where each control is in the window, its parents' places added.
  function placeOf(view, row) {
    let [x, y, w, h] = row.geometry;
    for (let parent = view.byName.get(row.parent); parent; parent = view.byName.get(parent.parent)) {
      x += parent.geometry[0];
      y += parent.geometry[1];
    }
    return { x, y, w, h };
  }

  // The controls on the printed page, in table order: those the window's
  // print routine leaves shown (whole chains of parents), or, while the
  // window cannot print, those on screen.
  function printedRows(view) {
    const printed = JSON.parse(engine.printedControls(view.name));
    const shown = new Set(printed || view.rows.filter((row) => view.visible(row.name)).map((row) => row.name));
    const onPage = (row) => {
      for (let r = row; r; r = view.byName.get(r.parent))
        if (!shown.has(r.name))
          return false;
      return true;
    };
    return view.rows.filter((row) => row.kind !== "timer" && onPage(row));
  }

  // The figure as a list of shapes in window pixels: rectangles, lines,
  // texts and pictures, drawn in order. `drawing` puts the engine's drawing
  // at its place in the order (the canvas is under every control).
  const measuring = document.createElement("canvas").getContext("2d");
  function figureShapes(view, drawing) {
    const shapes = [{ kind: "rect", x: 0, y: 0, w: view.layout.width, h: view.layout.height,
      fill: view.layout.background || "#C0C0C0" }, drawing];
    for (const row of printedRows(view)) {
      const element = view.elements.get(row.name);
      if (!element)
        continue;
      const { x, y, w, h } = placeOf(view, row);
      const style = getComputedStyle(element);
      const font = style.font || "10px \"Liberation Sans\"";
      const colour = style.color;
      const text = (view.text(row.name) || "").replace(/\r\n/g, "\n");
      const align = row.align === "centre" ? "center" : row.align === "right" ? "right" : "left";
      const textShape = (left, top, width, lineHeight, content, textAlign, textColour) => ({
        kind: "text", x: left, y: top, w: width, lineHeight, text: content, font, colour: textColour || colour,
        align: textAlign || align });
      const lineHeight = parseFloat(style.fontSize || "10") * 1.15;
      switch (row.kind) {
      case "frame":
        shapes.push({ kind: "rect", x, y, w, h, fill: style.backgroundColor });
        shapes.push({ kind: "box", x: x + 0.5, y: y + 6.5, w: w - 1, h: h - 7, stroke: "#808080" });
        if (text) {
          const caption = textShape(x + 9, y, 0, 12, text, "left");
          measuring.font = font;
          shapes.push({ kind: "textBack", x: x + 7, y, w: measuring.measureText(text).width + 4, h: 12,
            fill: style.backgroundColor });
          shapes.push(caption);
        }
        break;
      case "displayFrame":
        break;
      case "displayBox":
        shapes.push({ kind: "rect", x, y, w, h, fill: style.backgroundColor });
        shapes.push(textShape(x + parseFloat(style.paddingLeft || "2"), y + parseFloat(style.paddingTop || "2"),
          w - 4, lineHeight, text));
        break;
      case "label":
        if (row.boxed)
          shapes.push({ kind: "box", x: x + 0.5, y: y + 0.5, w: w - 1, h: h - 1, stroke: "#000000" });
        if (text)
          shapes.push(textShape(x, y, w, lineHeight, text));
        break;
      case "button": {
        shapes.push({ kind: "rect", x, y, w, h, fill: "#C0C0C0" });
        shapes.push({ kind: "bevel", x, y, w, h });
        const img = element.querySelector("img");
        if (img) {
          const size = row.iconSize || Math.min(w, h) - 4;
          shapes.push({ kind: "picture", x: x + (w - size) / 2, y: y + (h - size) / 2, w: size, h: size,
            element: img });
        }
        const caption = row.picture ? text : text.replace(/&(.)/g, "$1");
        if (caption && !img) {
          const lines = caption.split("\n").length;
          shapes.push(textShape(x, y + (h - lines * lineHeight) / 2, w, lineHeight, caption, "center"));
        }
        break;
      }
      case "picture":
        if (row.picture)
          shapes.push({ kind: "picture", x, y, w, h, element });
        break;
      case "textEdit":
      case "lineEdit":
        shapes.push({ kind: "rect", x, y, w, h, fill: "#FFFFFF" });
        shapes.push({ kind: "box", x: x + 0.5, y: y + 0.5, w: w - 1, h: h - 1, stroke: "#808080" });
        shapes.push(textShape(x + 3, y + 3, w - 6, lineHeight, element.value || text));
        break;
      default:
        break;
      }
    }
    return shapes;
  }

  function paintText(context, shape) {
    context.font = shape.font;
    context.fillStyle = shape.colour;
    context.textBaseline = "top";
    context.textAlign = shape.align;
    const left = shape.align === "center" ? shape.x + shape.w / 2 : shape.align === "right" ? shape.x + shape.w : shape.x;
    shape.text.split("\n").forEach((line, k) => context.fillText(line, left, shape.y + k * shape.lineHeight));
  }

  function paintShapes(context, shapes, drawImage) {
    for (const shape of shapes) {
      switch (shape.kind) {
      case "rect":
        context.fillStyle = shape.fill;
        context.fillRect(shape.x, shape.y, shape.w, shape.h);
        break;
      case "box":
        context.strokeStyle = shape.stroke;
        context.lineWidth = 1;
        context.strokeRect(shape.x, shape.y, shape.w, shape.h);
        break;
      case "bevel":
        context.fillStyle = "#FFFFFF";
        context.fillRect(shape.x, shape.y, shape.w, 2);
        context.fillRect(shape.x, shape.y, 2, shape.h);
        context.fillStyle = "#808080";
        context.fillRect(shape.x, shape.y + shape.h - 2, shape.w, 2);
        context.fillRect(shape.x + shape.w - 2, shape.y, 2, shape.h);
        break;
      case "textBack":
        context.fillStyle = shape.fill;
        context.fillRect(shape.x, shape.y, shape.w, shape.h);
        break;
      case "text":
        paintText(context, shape);
        break;
      case "picture":
        if (shape.element.complete && shape.element.naturalWidth)
          context.drawImage(shape.element, shape.x, shape.y, shape.w, shape.h);
        break;
      case "drawing":
        drawImage(context);
        break;
      default:
        break;
      }
    }
  }

  // The figure as PNG at twice the window's size (two device pixels a
  // window pixel), the drawing rasterised by the engine as on screen.
  function figurePng(view) {
    const Scale = 2;
    const canvas = make("canvas", { width: view.layout.width * Scale, height: view.layout.height * Scale });
    const context = canvas.getContext("2d");
    context.scale(Scale, Scale);
    const shapes = figureShapes(view, { kind: "drawing" });
    paintShapes(context, shapes, (target) => {
      view.sharpen(Scale);
      target.drawImage(view.canvas, 0, 0, view.layout.width, view.layout.height);
    });
    view.fit();
    return new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"));
  }

  const escapeXml = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");

  // A picture file of the site inside the SVG, so that the figure stands alone.
  async function pictureData(element) {
    const source = element.getAttribute("src");
    const text = await (await fetch(source)).text();
    return "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(text)));
  }

  // The figure as SVG: the same shapes, the drawing as the engine's own
  // lines, pixels and texts.
  async function figureSvg(view) {
    const out = [];
    const width = view.layout.width;
    const height = view.layout.height;
    out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
             `viewBox="0 0 ${width} ${height}">`);
    const fontOf = (css) => {
      const probe = make("span");
      probe.style.font = css;
      return `font-family='${escapeXml(probe.style.fontFamily).replace(/'/g, "")}' ` +
             `font-size="${parseFloat(probe.style.fontSize) || 10}" font-weight="${probe.style.fontWeight || "normal"}"`;
    };
    const textSvg = (shape) => {
      const anchor = shape.align === "center" ? "middle" : shape.align === "right" ? "end" : "start";
      const left = shape.align === "center" ? shape.x + shape.w / 2 : shape.align === "right" ? shape.x + shape.w : shape.x;
      return shape.text.split("\n").map((line, k) =>
        `<text x="${left}" y="${shape.y + k * shape.lineHeight}" dominant-baseline="text-before-edge" ` +
        `text-anchor="${anchor}" fill="${shape.colour}" ${fontOf(shape.font)} xml:space="preserve">${escapeXml(line)}</text>`)
        .join("");
    };
    for (const shape of figureShapes(view, { kind: "drawing" })) {
      switch (shape.kind) {
      case "rect":
        out.push(`<rect x="${shape.x}" y="${shape.y}" width="${shape.w}" height="${shape.h}" fill="${shape.fill}"/>`);
        break;
      case "box":
        out.push(`<rect x="${shape.x}" y="${shape.y}" width="${shape.w}" height="${shape.h}" fill="none" ` +
                 `stroke="${shape.stroke}"/>`);
        break;
      case "bevel":
        out.push(`<path d="M${shape.x + 1} ${shape.y + shape.h}V${shape.y + 1}H${shape.x + shape.w}" fill="none" ` +
                 `stroke="#FFFFFF" stroke-width="2"/><path d="M${shape.x} ${shape.y + shape.h - 1}H${shape.x + shape.w - 1}` +
                 `V${shape.y}" fill="none" stroke="#808080" stroke-width="2"/>`);
        break;
      case "textBack":
        out.push(`<rect x="${shape.x}" y="${shape.y}" width="${shape.w}" height="${shape.h}" fill="${shape.fill}"/>`);
        break;
      case "text":
        out.push(textSvg(shape));
        break;
      case "picture":
        out.push(`<image x="${shape.x}" y="${shape.y}" width="${shape.w}" height="${shape.h}" ` +
                 `href="${await pictureData(shape.element)}"/>`);
        break;
      case "drawing":
        out.push(drawingSvg(view.name));
        break;
      default:
        break;
      }
    }
    out.push("</svg>\n");
    return new Blob([out.join("\n")], { type: "image/svg+xml" });
  }

  // The engine's drawing of the window as SVG: a line between pixel centres,
  // a pixel as a unit square, a text at its top-left corner.
  function drawingSvg(window) {
    const numbers = engine.drawingNumbers(window).slice();
    const texts = engine.drawingTexts(window).split("\x1f");
    const colour = (n) => "#" + Math.round(n).toString(16).padStart(6, "0");
    const parts = ['<g stroke-linecap="square" font-family="Liberation Sans" font-size="10">'];
    let text = 0;
    for (let k = 0; k + 5 < numbers.length; k += 6) {
      const [kind, x1, y1, x2, y2, c] = numbers.slice(k, k + 6);
      if (kind === 0)
        parts.push(`<line x1="${x1 + 0.5}" y1="${y1 + 0.5}" x2="${x2 + 0.5}" y2="${y2 + 0.5}" stroke="${colour(c)}"/>`);
      else if (kind === 1)
        parts.push(`<rect x="${x1}" y="${y1}" width="1" height="1" fill="${colour(c)}"/>`);
      else
        parts.push(`<text x="${x1}" y="${y1}" dominant-baseline="text-before-edge" fill="${colour(c)}" ` +
                   `xml:space="preserve">${escapeXml(texts[text++] || "")}</text>`);
    }
    parts.push("</g>");
    return parts.join("\n");
  }

  // ----- the take-away entries --------------------------------------------------------

  async function copyFigure(view) {
    if (!navigator.clipboard || !window.ClipboardItem) {
      say("Ce navigateur ne permet pas à la page de copier une image : utilisez « Enregistrer l'image… ».");
      return false;
    }
    const png = figurePng(view);
    try {
      let items;
      try {
        items = [new ClipboardItem({ "image/png": png, "image/svg+xml": figureSvg(view) })];
        await navigator.clipboard.write(items);
      } catch (error) {
        // A browser that takes no SVG on its clipboard gets the PNG alone.
        if (error && error.name === "NotAllowedError")
          throw error;
        await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
      }
      say("L'image de la fenêtre est dans le presse-papiers.");
      return true;
    } catch (error) {
      say("Le navigateur n'a pas permis de copier l'image (" + (error && error.message ? error.message : error) +
          ") : utilisez « Enregistrer l'image… ».");
      return false;
    }
  }

  let saving = null;  // the dialog that asks PNG or SVG
  function saveFigure(view) {
    if (!saving) {
      saving = make("dialog", { id: "enregistrer-image", className: "mesures-choix" });
      saving.setAttribute("aria-labelledby", "enregistrer-image-titre");
      const buttons = make("div", { className: "boutons" });
      const choice = (caption, action) => {
        const button = make("button", { type: "button", textContent: caption });
        button.addEventListener("click", () => {
          saving.close();
          action(saving.view);
        });
        buttons.append(button);
        return button;
      };
      choice("Image PNG (*.png)", async (v) => download(fileName(v, "png"), await figurePng(v))).id = "enregistrer-png";
      choice("Image vectorielle SVG (*.svg)", async (v) => download(fileName(v, "svg"), await figureSvg(v)))
        .id = "enregistrer-svg";
      choice("Annuler", () => {}).id = "enregistrer-annuler";
      saving.append(make("h2", { id: "enregistrer-image-titre", textContent: "Enregistrer l'image" }), buttons);
      document.body.appendChild(saving);
    }
    saving.view = view;
    saving.showModal();
    saving.querySelector("button").focus();
  }

  function saveCurves(view) {
    const text = engine.samplesCsv(view.name);
    if (!text) {
      say("Cette étude n'a pas de modèle à ce réglage : pas de courbes à enregistrer.");
      return;
    }
    download(fileName(view, "csv"), new Blob([text], { type: "text/csv" }));
  }

  return {
    start(lent) {
      engine = lent;
      const status = make("p", { id: "mesures-statut", className: "statut" });
      status.setAttribute("role", "status");
      document.body.appendChild(status);
    },
    copyFigure,
    saveFigure,
    saveCurves,
  };
})();
