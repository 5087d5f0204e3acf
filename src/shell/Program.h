#pragma once

namespace velk {

class EndSignals;
class MainLifecycle;

// However the program is asked to end (its last window closed, quit, a signal, the
// desktop session ending), the exit steps run once; the ends nobody is there to answer
// run them without a question.
void ConnectProgramEnds(MainLifecycle& lifecycle, EndSignals& endSignals);

// The whole program: the real seams, one instance only, the shared state, the main
// window and its start-up; returns when the program ends.
int runProgram(int argc, char** argv);

}  // namespace velk
