#pragma once
// Rich Text Format, as a rich edit control writes it and as other word processors write
// the same content: reading into a QTextDocument, writing a document (or a selection of
// it) back, and extracting the plain text straight from RTF.
//
// The reader never crashes and never hangs: on any input it returns in time linear in
// the input, within bounded memory and nesting depth, keeping what it could read.
#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace velk::rtf {

// Inserts the RTF at the cursor, in one edit block. Raw bytes above 127 are taken in
// the document's code page (\ansicpg, Windows-1252 by default).
void insert(QTextCursor& cursor, const QByteArray& rtf);
// RTF held as text (the diary stores it in a text column): characters above 127 that
// appear raw are taken as themselves.
void insert(QTextCursor& cursor, const QString& rtf);

// Replaces the whole document with the RTF.
void read(QTextDocument& document, const QByteArray& rtf);
void read(QTextDocument& document, const QString& rtf);

// The whole document as RTF in the rich edit style (ASCII only: every other
// character escaped).
QString write(const QTextDocument& document);
// The cursor's selection as RTF (an empty selection gives a document with no text).
QString writeSelection(const QTextCursor& selection);

// Exactly the text read() would put in the document (paragraphs separated by "\n",
// line breaks as U+2028 would be in the document, tabs as "\t"), without building one.
QString plainText(const QByteArray& rtf);
QString plainText(const QString& rtf);

}  // namespace velk::rtf
