// A study window's state as JSON, the text of kestrava-export --state: its
// name and caption, the window's own simulation settings, and every control
// with its kind, visibility, text, picture, tooltip and place in the window.
//
// It is written from the layout table and the window model alone, so that a
// face without widgets (the browser page) gives the same text as the
// desktop's windows for the same steps.
#pragma once

#include <string>

class Study;

std::string windowStateJson(const Study &study);

// The simulation settings part ({"Pi":...,"Saisie":...,...}) of a study.
std::string settingsJson(const Study &study);
