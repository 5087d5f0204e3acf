#pragma once
// The entry's text as the rest of the program sees it (search, replace, printing by
// position), and the translation between its positions and the document's.
//
// That text is QTextDocument::toPlainText() with the tables read as the plain-text
// extraction from RTF gives them: a line per row, cells separated by tabs (see
// rtf/Tables.h). Without a table the two are the same and the translation costs
// nothing.
#include <QString>

#include <vector>

class QTextDocument;

namespace velk::richtext {

class TextPositions {
public:
    TextPositions() = default;
    explicit TextPositions(const QTextDocument& document);

    bool isIdentity() const { return dropped_.empty() && tabs_.empty(); }

    // The text of the document the positions were taken from.
    QString text(const QTextDocument& document) const;

    int toText(int documentPosition) const;
    // Where a text position lies in the document. Where document characters with no
    // text of their own sit at the position, `Edge::Start` answers the place after them
    // (where text starting there begins), `Edge::End` the place before them (where text
    // ending there ends).
    enum class Edge { Start, End };
    int toDocument(int textPosition, Edge edge) const;

private:
    std::vector<int> dropped_;  // document positions of characters with no text, ascending
    std::vector<int> tabs_;     // document positions of characters that read "\t"
};

// The document's text (TextPositions(document).text(document)).
QString documentText(const QTextDocument& document);

}  // namespace velk::richtext
