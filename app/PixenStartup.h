#pragma once

// Creates the ten windows once, in the order the program relies on: the launcher first (it
// loads the question colours), the settings window after it, the others as they follow.
void createWindows();
// The nine windows after the launcher, in that order, and what crosses between the windows;
// nothing when they exist already.
void createExerciseWindows();
// Destroys them when the program ends, the last created first.
void destroyWindows();

// Everything the program does before its event loop: the launcher built, placed and shown. The
// other nine windows are built once the launcher has painted, or at once when the launcher needs
// one of them before that, so the pupil sees the launcher without waiting for windows nobody has
// opened yet.
void startPixen();

// The program: the application object, the windows, the launcher on screen and the event loop,
// inside one protected block whose failures are shown in the error box. Returns 0.
int runPixen(int argc, char** argv);
