#pragma once
// The seams the program is given at start, in one bundle.
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Interaction.h"
#include "platform/Printers.h"
#include "platform/Random.h"

namespace velk {

struct Platform {
    Interaction& interaction;
    Clock& clock;
    Random& random;
    Desktop& desktop;
    Printers& printers;
};

}  // namespace velk
