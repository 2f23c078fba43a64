#pragma once

class StudyRegistry;

// The windows Mono and Tri and their nine menu entries.
void registerRectifierStudies(StudyRegistry &registry);
