#pragma once

class Catalogue;

// The windows Grad and TrainImp and their four menu entries.
void addControllerStudies(Catalogue &catalogue);
