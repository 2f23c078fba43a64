// The rectifier family in the catalogue: the windows Mono and Tri and their
// nine menu entries, in the menu's order.
#pragma once

class Catalogue;

void addRectifierStudies(Catalogue &catalogue);
