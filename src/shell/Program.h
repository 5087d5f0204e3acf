#pragma once

namespace velk {

// The whole program: the real seams, one instance only, the shared state, the main
// window and its start-up; returns when the program ends.
int runProgram(int argc, char** argv);

}  // namespace velk
