// What a screen reader hears in the page: the same accessible names as the
// desktop's, derived the same way from what every window already has (the
// controls' names, captions, frames and tooltips), so a new window needs
// nothing here. Keep in step with the desktop's accessibility rules.
"use strict";

const KestravaAccessible = (() => {
  // What the study windows' buttons do, by their names: %1 is the caption of
  // the button's frame, %2 the button's tooltip.
  const buttonTexts = {
    BPPlus: ["Augmenter : %1", "Augmente le réglage « %1 », puis redessine les oscillogrammes"],
    BPMoins: ["Diminuer : %1", "Diminue le réglage « %1 », puis redessine les oscillogrammes"],
    BPPlusBond: ["Augmenter les bonds",
      "Augmente la valeur des bonds : le pas dont les boutons plus et moins changent le réglage"],
    BPMoinsBond: ["Diminuer les bonds",
      "Diminue la valeur des bonds : le pas dont les boutons plus et moins changent le réglage"],
    BPPlusCouple: ["Augmenter : %1", "Augmente le couple résistant du moteur, puis redessine les oscillogrammes"],
    BPMoinsCouple: ["Diminuer : %1", "Diminue le couple résistant du moteur, puis redessine les oscillogrammes"],
    Sens: ["Sens de rotation", "Inverse le sens de rotation du moteur, puis redessine les oscillogrammes"],
    Freinage: ["Freinage", "Met le hacheur en service : le moteur freine jusqu'à l'arrêt"],
    Recommencer: ["Recommencer", "Recommence le cycle de freinage : le moteur tourne de nouveau"],
    Calcul: ["Calcul", "%2 : demande les valeurs, puis donne le résultat"],
    Imprimer: ["Imprimer", "Imprime la fenêtre sur l'imprimante par défaut"],
  };

  // What the stored pictures show, by their keys.
  const pictureTexts = {
    "schematic-pd2-diode": "Pont monophasé à quatre diodes alimentant la charge",
    "schematic-pd2-symmetric": "Pont monophasé mixte symétrique : deux thyristors et deux diodes",
    "schematic-pd2-asymmetric": "Pont monophasé mixte asymétrique : deux thyristors et deux diodes",
    "schematic-pd2-thyristor": "Pont monophasé à quatre thyristors, la charge en récepteur",
    "schematic-pd2-thyristor-generator": "Pont monophasé à quatre thyristors, la charge en générateur",
    "schematic-p3-diode": "Redresseur triphasé simple alternance à trois diodes",
    "schematic-p3-thyristor": "Redresseur triphasé simple alternance à trois thyristors, la charge en récepteur",
    "schematic-p3-thyristor-generator":
      "Redresseur triphasé simple alternance à trois thyristors, la charge en générateur",
    "schematic-pd3-diode": "Pont triphasé à six diodes",
    "schematic-pd3-mixed": "Pont triphasé mixte : trois thyristors et trois diodes",
    "schematic-pd3-thyristor": "Pont triphasé à six thyristors, la charge en récepteur",
    "schematic-pd3-thyristor-generator": "Pont triphasé à six thyristors, la charge en générateur",
    "schematic-ac-controller-single-phase": "Gradateur monophasé : deux thyristors tête-bêche et la charge",
    "schematic-ac-controller-three-phase": "Gradateur triphasé : trois paires de thyristors tête-bêche",
    "schematic-cycloconverter": "Cycloconvertisseur monophasé",
    "schematic-chopper-series": "Hacheur série (dévolteur) alimentant un moteur à courant continu",
    "schematic-chopper-parallel": "Hacheur parallèle (survolteur) : le moteur freine en renvoyant son énergie",
    "schematic-chopper-reversible": "Hacheur réversible alimentant un moteur à courant continu",
    "schematic-inverter-pwm": "Onduleur à modulation de largeur d'impulsion alimentant un moteur triphasé",
    "schematic-inverter-voltage": "Onduleur de tension alimentant un moteur triphasé",
    "schematic-inverter-current": "Onduleur de courant alimentant un moteur triphasé",
    "formula-ac-single-phase": "Formule de la valeur efficace de la tension du gradateur monophasé",
    "formula-ac-three-phase-0": "Formule de la valeur efficace de la tension du gradateur triphasé",
    "formula-ac-three-phase-1": "Formule de la valeur efficace de la tension du gradateur triphasé",
    "formula-ac-three-phase-2": "Formule de la valeur efficace de la tension du gradateur triphasé",
    "splash-drive-cabinets": "Photographie d'armoires de variateurs de vitesse",
    "logo": "Logo de Kestrava",
    "main-power-semiconductors": "Photographie de composants de l'électronique de puissance",
  };

  // A text as one line: line breaks read as blanks.
  const spoken = (text) => (text || "").replace(/\r\n/g, " ").replace(/\s+/g, " ").trim();
  // "Bonds de : " reads "Bonds de".
  const spokenCaption = (caption) => {
    let text = spoken(caption);
    while (text.endsWith(":"))
      text = text.slice(0, -1).trim();
    return text;
  };

  // `win` gives: frameOf(name) -> the enclosing Frame's row or null, text(name), caption.
  function fill(pattern, row, win) {
    const frame = win.frameOf(row.name);
    return pattern.replace("%1", frame ? spokenCaption(win.text(frame.name)) : "")
      .replace("%2", spoken(row.toolTip));
  }

  function buttonName(row, win) {
    const caption = spoken(win.text(row.name).replace(/&/g, ""));
    const known = buttonTexts[row.name];
    if (known) {
      const name = fill(known[0], row, win);
      if (!name.endsWith(": "))
        return name;
    }
    const frame = win.frameOf(row.name);
    const frameCaption = frame ? spokenCaption(win.text(frame.name)) : "";
    if (caption === "+")
      return "Augmenter : " + frameCaption;
    if (caption === "-")
      return "Diminuer : " + frameCaption;
    return caption || spoken(row.toolTip);
  }

  function buttonDescription(row, win) {
    const known = buttonTexts[row.name];
    const frame = win.frameOf(row.name);
    if (known) {
      if (known[1].includes("%2") && !row.toolTip)
        return spoken(frame ? frame.toolTip : "");
      return fill(known[1], row, win);
    }
    if (row.toolTip)
      return spoken(row.toolTip);
    return frame ? spoken(frame.toolTip) : "";
  }

  function displayBoxName(row, win) {
    const frame = win.frameOf(row.name);
    let label = frame ? spokenCaption(win.text(frame.name)) : "";
    if (!label)
      label = spoken(row.toolTip);
    if (!label && row.name === "TextCommentaire")
      label = "Commentaire";
    const value = spoken(win.text(row.name));
    if (!label)
      return value;
    return value ? label + " : " + value : label;
  }

  // A display box's description: its frame's tooltip, or its own.
  function displayBoxDescription(row, win) {
    const frame = win.frameOf(row.name);
    if (frame && frame.toolTip)
      return spoken(frame.toolTip);
    return spoken(row.toolTip);
  }

  function pictureName(row, win) {
    if (row.toolTip)
      return spoken(row.toolTip);
    const frame = win.frameOf(row.name);
    const caption = frame ? spokenCaption(win.text(frame.name)) : "";
    return caption || pictureTexts[row.picture] || "";
  }

  // The oscillogram area: the traces' labels on screen and the setting shown.
  function oscillogramsName(row, win, drawnTexts) {
    const parts = [];
    for (const text of drawnTexts) {
      const label = spoken(text);
      if (label && !parts.includes(label))
        parts.push(label);
    }
    for (const box of win.rows.filter((s) => s.kind === "displayBox")) {
      const frame = win.frameOf(box.name);
      const value = spoken(win.text(box.name));
      if (!frame || frame.name === "FrameBond" || box.multiLine || !value || !win.visible(box.name))
        continue;
      parts.push(value.includes("=") ? value : spokenCaption(win.text(frame.name)) + " : " + value);
    }
    const label = spoken(row.toolTip) || "Oscillogrammes";
    return parts.length ? label + " : " + parts.join(", ") : label;
  }

  return { buttonName, buttonDescription, displayBoxName, displayBoxDescription, pictureName, oscillogramsName, pictureTexts, spoken,
    spokenCaption };
})();
