#pragma once

class StudyRegistry;

// The windows Grad and TrainImp and their four menu entries.
void registerControllerStudies(StudyRegistry &registry);
