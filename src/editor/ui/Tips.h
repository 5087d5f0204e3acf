#pragma once
// The program's home page, named by the first tip, is the about box's.
#include "platform/Version.h"
