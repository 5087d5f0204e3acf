#include "sync/BothTexts.h"

#include "editor/rtf/Rtf.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

namespace velk::sync {

QString OtherCopyLine(const QString& otherName, const QDateTime& otherChanged)
{
    //: The line between the two texts of an entry both copies changed. %1 is the other copy's file name, %2 when it
    //: was last changed (2026-12-14 10:15).
    return QCoreApplication::translate("DiaryMerge", "From the other copy, %1, changed %2:")
        .arg(otherName, otherChanged.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString JoinBothTexts(const QString& oursRtf, const QString& theirsRtf, const QString& otherLine)
{
    QTextDocument document;
    rtf::read(document, oursRtf);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // The line starts a paragraph of its own in plain text, whatever ours ended with.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(otherLine, bold);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    rtf::insert(cursor, theirsRtf);
    return rtf::write(document);
}

}  // namespace velk::sync
