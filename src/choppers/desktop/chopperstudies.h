#pragma once

class StudyRegistry;

// The window Hach and its three menu entries.
void registerChopperStudies(StudyRegistry &registry);
