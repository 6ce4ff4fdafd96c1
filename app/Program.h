#pragma once
// What the program does from the self-test to the end of the event loop:
// the self-test, the data folder, its lock, the main window. The entry
// (main.cpp) only makes the application object and calls it; tests call it
// under their own application object.

// The process's exit code: 0 after a normal close, and also when another
// running program has the data folder (it is told in the platform's box and
// nothing is read or written); 1 when the self-test fails or the data file
// cannot be loaded.
int RunProgram();
