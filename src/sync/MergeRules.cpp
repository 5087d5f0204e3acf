/*
 * Decides one page's merge from both sides' hashes (0 meaning no page) and the hashes each side's
 * page held earlier.
 */
#include "sync/MergeRules.h"

namespace velk::sync {

PageOutcome DecidePage(qint64 ours, const QSet<qint64>& oursEarlier, qint64 theirs, const QSet<qint64>& theirsEarlier)
{
    if (ours == theirs)
        return PageOutcome::Same;
    const bool oursMovedOn = theirs != 0 && oursEarlier.contains(theirs);
    const bool theirsMovedOn = ours != 0 && theirsEarlier.contains(ours);
    // Example: ours 5, oursEarlier {7}, theirs 7 gives KeepOurs; when both or neither moved on,
    // the checks below decide.
    if (oursMovedOn != theirsMovedOn)
        return oursMovedOn ? PageOutcome::KeepOurs : PageOutcome::TakeTheirs;
    if (ours == 0)
        return PageOutcome::TakeTheirs;
    if (theirs == 0)
        return PageOutcome::KeepOurs;
    return PageOutcome::KeepBoth;
}

}  // namespace velk::sync
