/*
 * Steps the tip number on, starting from a random tip when it is out of range.
 */
#include "editor/logic/TipRotation.h"

#include "platform/Random.h"

namespace velk {

int nextTipIndex(int tipIndex, Random& random)
{
    if (tipIndex < 1 || tipIndex > TipCount)
        tipIndex = random.below(TipCount) + 1;
    ++tipIndex;
    return tipIndex > TipCount ? 1 : tipIndex;
}

}  // namespace velk
