#pragma once
// The rule that merges one page of two copies of a diary, three ways: each side's page
// (its hash, 0 when the side has no such page) and the texts each side's page held
// before (the agreed state, AgreedState.h).
//
// A side whose page the other side has left behind (the other's earlier texts hold it)
// is the older one, and the other side wins: a change on one side only, a deletion of an
// unchanged page. Where neither side left the other's page behind (both changed it, or
// the copies were never merged), a page on one side only is taken, and two different
// texts are both kept. Where each claims to have left the other behind (a page turned
// back to an earlier text), both texts are kept too: nothing is lost on a guess.
#include <QSet>
#include <QtGlobal>

namespace velk::sync {

enum class PageOutcome {
    Same,        // both sides hold the same
    KeepOurs,    // ours is the newer (or the only) text
    TakeTheirs,  // theirs is the newer (or the only) text, or theirs deleted an unchanged page
    KeepBoth     // both texts stay on the page, ours first
};

PageOutcome DecidePage(qint64 ours, const QSet<qint64>& oursEarlier, qint64 theirs, const QSet<qint64>& theirsEarlier);

}  // namespace velk::sync
