#pragma once

class Catalogue;

// The window Hach and its three menu entries.
void addChopperStudies(Catalogue &catalogue);
