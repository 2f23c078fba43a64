#pragma once

class StudyRegistry;

// The window Ondul and its three menu entries.
void registerInverterStudies(StudyRegistry &registry);
