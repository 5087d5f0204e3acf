// Velk Diary: one instance, the real seams, the shared state, the main window.
#include "shell/Program.h"

int main(int argc, char** argv)
{
    return velk::runProgram(argc, argv);
}
