#pragma once

#include <functional>

class Kestrava;

// Runs the program until "Sortie du programme"; returns the exit status.
// `started`, if given, is called once the main window is on screen.
int runKestrava(const std::function<void(Kestrava &)> &started = {});
