#pragma once

class Catalogue;

// The window Ondul and its three menu entries.
void addInverterStudies(Catalogue &catalogue);
