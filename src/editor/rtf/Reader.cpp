// Reading RTF into a QTextDocument: the parser's stream, formatted from its state.
#include "editor/rtf/Parser.h"
#include "editor/rtf/Pictures.h"
#include "editor/rtf/Rtf.h"
#include "editor/rtf/Tables.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPointer>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

#include <climits>
#include <map>
#include <tuple>

namespace velk::rtf {

QTextListFormat bulletListFormat(int level)
{
    static constexpr QTextListFormat::Style kBullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                          QTextListFormat::ListSquare};
    QTextListFormat format;
    format.setStyle(kBullets[std::max(level, 0) % 3]);
    if (level > 0)
        format.setIndent(level + 1);
    return format;
}

namespace {

using namespace detail;

// The list format of a paragraph in a list of the style at the level.
QTextListFormat listFormat(ListStyle style, int level)
{
    QTextListFormat format = bulletListFormat(level);
    switch (style) {
    case ListStyle::Decimal: format.setStyle(QTextListFormat::ListDecimal); break;
    case ListStyle::UpperRoman: format.setStyle(QTextListFormat::ListUpperRoman); break;
    case ListStyle::LowerRoman: format.setStyle(QTextListFormat::ListLowerRoman); break;
    case ListStyle::UpperAlpha: format.setStyle(QTextListFormat::ListUpperAlpha); break;
    case ListStyle::LowerAlpha: format.setStyle(QTextListFormat::ListLowerAlpha); break;
    default: break;
    }
    format.setIndent(level + 1);
    return format;
}

bool sameList(const QTextListFormat& a, const QTextListFormat& b)
{
    return a.style() == b.style() && a.indent() == b.indent();
}

// Characters East Asian fonts are for: the CJK blocks, kana, hangul and full-width forms.
bool isEastAsian(char16_t u)
{
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasEastAsianFormat(const CharState& ch)
{
    return ch.eastFont != -2 || ch.eastHalfPoints > 0 || ch.eastBold >= 0;
}

enum class Mode {
    Replace,  // the document is being replaced: the final \par opens no paragraph
    Insert,   // inserting at a cursor: every \par splits the paragraph there
};

// Builds the document through a cursor. Text is gathered while the character state
// stays the same and inserted in one call. A paragraph takes its format when its \par
// comes (RTF gives a paragraph's properties at its end); the split that opens the next
// paragraph waits until something follows, so the last \par can be dropped.
class DocumentBuilder {
public:
    // Tables are not nested: RTF inserted into a cell gives its rows as text.
    DocumentBuilder(QTextCursor& cursor, Mode mode)
        : cursor_(cursor), mode_(mode), flatTables_(cursor.currentTable() != nullptr)
    {
    }

    // The parser whose state formats the text; it is made after its sink.
    void attach(const ParserState& state) { state_ = &state; }

    template <typename Unit>
    void ascii(const Unit* s, qsizetype n)
    {
        beforeText(false);
        if constexpr (sizeof(Unit) == 1)
            buffer_.append(QLatin1StringView(reinterpret_cast<const char*>(s), n));
        else
            buffer_.append(QStringView(s, n));
    }

    void unit(char16_t u)
    {
        // A surrogate stays with the run it is in, so that a pair is never split.
        const bool east = QChar::isSurrogate(u) ? bufferEast_ : isEastAsian(u);
        beforeText(east);
        buffer_.append(QChar(u));
    }

    void formatChanged() { formatDirty_ = true; }

    // A picture at its \picwgoal/\pichgoal size scaled by \picscalex/\picscaley, its
    // bytes kept for the writer (the images of one read share a budget; past it a
    // picture is a placeholder that keeps its bytes all the same).
    void picture(const PictureData& p)
    {
        beforeText(false);
        flush();
        QSizeF size;
        if (p.goalWidth > 0 && p.goalHeight > 0)
            size =
                QSizeF(twipsToLayout(p.goalWidth) * p.scaleX / 100.0, twipsToLayout(p.goalHeight) * p.scaleY / 100.0);
        QTextImageFormat format = pictureFormat(*cursor_.document(), p.kind, p.bytes, size, QSize(p.width, p.height));
        const QTextCharFormat& text = charFormat(bufferState_, false);
        if (text.isAnchor()) {
            format.setAnchor(true);
            format.setAnchorHref(text.anchorHref());
        }
        cursor_.insertImage(format);
        lastTextState_ = bufferState_;
        blockHasText_ = true;
    }

    // Hidden text as an object no handler draws, in the format of the text around it.
    void hidden(const QString& text)
    {
        beforeText(false);
        flush();
        QTextCharFormat format = charFormat(bufferState_, false);
        format.setObjectType(HiddenTextObject);
        format.setProperty(HiddenTextProperty, text);
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
        lastTextState_ = bufferState_;
        blockHasText_ = true;
    }

    void paragraph()
    {
        enterContent();
        flush();
        if (pendingSplit_)
            split();
        const QTextBlock block = cursor_.block();
        // What the rest of the paragraph at the cursor keeps once it is split off.
        splitFormat_ = block.blockFormat();
        splitCharFormat_ = block.charFormat();
        applyParagraph(state_->current().para, state_->current().ch);
        pendingSplit_ = true;
        blockHasText_ = false;
    }

    void finish()
    {
        flush();
        if (rowOpen_) {             // a row the RTF left unterminated keeps its cells
            pendingSplit_ = false;  // its last \par, like the document's, opens nothing
            row();
        }
        closeTable(afterRow_ && mode_ == Mode::Replace);
        if (pendingSplit_) {
            if (mode_ == Mode::Insert)
                split();
            return;
        }
        // A last paragraph without \par: in a document being replaced it takes the
        // state at the end; inserted, it joins the paragraph at the cursor as it is.
        if (mode_ == Mode::Replace)
            applyParagraph(state_->current().para, blockHasText_ ? lastTextState_ : state_->current().ch);
    }

    // A table row: the first joins the table before it when that ended with the row
    // before and has as many columns; otherwise a table of its own starts here.
    void rowStarts()
    {
        flush();
        rowOpen_ = true;
        pendingCell_ = false;
        column_ = 0;
        if (flatTables_) {
            flatRow_ = true;
            return;
        }
        const RowDefinition& def = state_->rowDefinition();
        const int columns = std::clamp(def.count, 1, MaxTableColumns);
        if (table_ && afterRow_ && columns == columns_ && usedRows_ < MaxTableRows) {
            afterRow_ = false;
            nextRow();
            return;
        }
        closeTable();
        openTable(def, columns);
    }

    // The cell's last paragraph ends here; an empty one after a \par is made when
    // something follows, in the state it ended in.
    void cell()
    {
        resolveCell();
        flush();
        if (pendingSplit_) {
            endedPara_ = state_->current().para;
            endedMark_ = state_->current().ch;
            endedInCell_ = true;
        } else if (!flatRow_) {
            applyParagraph(state_->current().para, state_->current().ch);
        }
        pendingCell_ = true;
    }

    void row()
    {
        flush();
        pendingCell_ = false;
        rowOpen_ = false;
        if (flatRow_ || !table_) {
            flatRow_ = false;
            paragraph();
            return;
        }
        splitEndedParagraph();
        if (column_ + 1 < columns_)
            shortRows_ = true;
        rowCells_.append(column_ + 1);
        // The next row's first cell: past this row's empty cells and the separator.
        nextRowStart_ = cursor_.position() + (columns_ - 1 - column_) + 1;
        afterRow_ = true;
    }

private:
    // Content after a finished row (rather than a next row) comes after its table.
    void enterContent()
    {
        if (afterRow_)
            closeTable();
        resolveCell();
    }

    // A cell's end takes effect when something follows it in the row: the cursor moves
    // into the next cell, or past the last column a tab stands for the cell's end.
    void resolveCell()
    {
        if (!pendingCell_)
            return;
        pendingCell_ = false;
        flush();
        splitEndedParagraph();
        if (table_ && !flatRow_ && column_ + 1 < columns_) {
            ++column_;
            cursor_.setPosition(cursor_.position() + 1);
            blockHasText_ = false;
            listsStartHere();
        } else {
            buffer_.append(QChar(u'\t'));
        }
    }

    // A list in a table cell, or after a table, is a list of its own.
    void listsStartHere()
    {
        openLists_.clear();
        listFloor_ = cursor_.position();
    }

    // The empty paragraph a \par opened just before a cell's or row's end.
    void splitEndedParagraph()
    {
        if (!pendingSplit_)
            return;
        split();
        if (endedInCell_)
            applyParagraph(endedPara_, endedMark_);
        else
            applyParagraph(state_->current().para, state_->current().ch);
        endedInCell_ = false;
    }

    void openTable(const RowDefinition& def, int columns)
    {
        const bool breakBefore = pendingSplit_;  // the table's start is that paragraph's end
        pendingSplit_ = false;
        QList<qreal> widths;
        for (int i = 0, edge = def.left; i < columns; ++i) {
            const int right = i < def.count ? def.cellx[i] : edge;
            widths.append(twipsToLayout(right - edge));
            edge = std::max(edge, right);
        }
        QTextTableFormat format = tableFormat(widths, twipsToLayout(def.gap));
        if (!breakBefore)
            format.setProperty(TableJoinsTextBeforeProperty, true);
        table_ = cursor_.insertTable(1, columns, format);
        listsStartHere();
        columns_ = columns;
        rows_ = 1;
        usedRows_ = 1;
        rowCells_.clear();
        shortRows_ = false;
        blockHasText_ = false;
    }

    // Rows are added in growing batches (each addition costs the whole table) and the
    // ones left over removed when the table ends.
    void nextRow()
    {
        if (usedRows_ == rows_) {
            const int more = std::min(rows_, MaxTableRows - rows_);
            table_->appendRows(more);
            rows_ += more;
        }
        ++usedRows_;
        cursor_.setPosition(nextRowStart_);
        blockHasText_ = false;
        listsStartHere();
    }

    // endsText: the document ends with the table's last row.
    void closeTable(bool endsText = false)
    {
        afterRow_ = false;
        if (!table_)
            return;
        if (rows_ > usedRows_)
            table_->removeRows(usedRows_, rows_ - usedRows_);
        if (shortRows_ || endsText) {
            QTextTableFormat format = table_->format();
            if (shortRows_)
                format.setProperty(TableRowCellsProperty, QVariant::fromValue(rowCells_));
            if (endsText)
                format.setProperty(TableEndsTextProperty, true);
            table_->setFormat(format);
        }
        cursor_.setPosition(table_->lastPosition() + 1);
        table_ = nullptr;
        blockHasText_ = false;
        listsStartHere();
    }

    void beforeText(bool eastAsian)
    {
        enterContent();
        if (pendingSplit_)
            split();
        if (formatDirty_) {
            formatDirty_ = false;
            const CharState& now = state_->current().ch;
            if (!(now == bufferState_)) {
                flush();
                bufferState_ = now;
            }
        }
        const bool east = eastAsian && hasEastAsianFormat(bufferState_);
        if (east != bufferEast_) {
            flush();
            bufferEast_ = east;
        }
    }

    void flush()
    {
        if (buffer_.isEmpty())
            return;
        cursor_.insertText(buffer_, charFormat(bufferState_, bufferEast_));
        buffer_.clear();
        lastTextState_ = bufferState_;
        blockHasText_ = true;
    }

    void split()
    {
        cursor_.insertBlock(splitFormat_, splitCharFormat_);
        pendingSplit_ = false;
    }

    void applyParagraph(const ParaState& para, const CharState& mark)
    {
        const QTextBlock block = cursor_.block();
        const ListStyle style = state_->listStyle(para);
        const bool inList = style != ListStyle::None && style != ListStyle::NoLabel;
        const QTextListFormat wanted = inList ? listFormat(style, para.level) : QTextListFormat();
        QTextList* list = block.textList();
        if (list && (!inList || !sameList(list->format(), wanted))) {
            list->remove(block);
            list = nullptr;
        }
        cursor_.setBlockFormat(blockFormat(para));  // keeps the block's list
        if (inList && !list)
            joinList(block, wanted, para.listOverride);
        else if (!inList && keptLevel(para) > 0)
            endListsBelow(keptLevel(para) + 1);  // its level's numbers run on past it
        else if (!inList)
            openLists_.clear();
        cursor_.setBlockCharFormat(charFormat(mark, false));
    }

    // The level a paragraph in no list keeps for its bullet (\ilvl without a list).
    static int keptLevel(const ParaState& para) { return para.bullet ? 0 : para.level; }

    // Lists deeper than the indent end.
    void endListsBelow(int indent)
    {
        openLists_.erase(openLists_.lower_bound(ListKey{indent + 1, INT_MIN, INT_MIN}), openLists_.end());
    }

    // A list paragraph joins the list of its style, level and \ls that the paragraphs
    // before it are in (so numbers run on past a nested level, and past a list of another
    // style at the same level), or starts one.
    void joinList(const QTextBlock& block, const QTextListFormat& wanted, int listOverride)
    {
        const int indent = wanted.indent();
        endListsBelow(indent);
        const ListKey key{indent, int(wanted.style()), listOverride};
        const int cap = wanted.style() == QTextListFormat::ListDisc || wanted.style() == QTextListFormat::ListCircle ||
                                wanted.style() == QTextListFormat::ListSquare
                            ? MaxListItems
                            : MaxNumberedItems;
        QTextList* open = nullptr;
        const auto it = openLists_.find(key);
        if (it != openLists_.end() && it->second && sameList(it->second->format(), wanted))
            open = it->second;
        // The list of the paragraph before (where RTF is inserted into a list), unless
        // this read has lists of its own at the level: another \ls is another list.
        const auto atLevel = openLists_.lower_bound(ListKey{indent, INT_MIN, INT_MIN});
        if (!open && (atLevel == openLists_.end() || std::get<0>(atLevel->first) != indent)) {
            const QTextBlock previous = block.previous();
            QTextList* previousList =
                previous.isValid() && previous.position() >= listFloor_ ? previous.textList() : nullptr;
            if (previousList && sameList(previousList->format(), wanted))
                open = previousList;
        }
        if (open && open->count() < cap) {
            open->add(block);
            openLists_[key] = open;
        } else {
            openLists_[key] = cursor_.createList(
                indent == 1 && wanted.style() == QTextListFormat::ListDisc ? bulletListFormat() : wanted);
        }
    }

    static QTextBlockFormat blockFormat(const ParaState& para)
    {
        QTextBlockFormat f;
        switch (para.align) {
        case 1: f.setAlignment(Qt::AlignHCenter); break;
        case 2: f.setAlignment(Qt::AlignRight); break;
        case 3: f.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (para.left)
            f.setLeftMargin(twipsToLayout(para.left));
        if (para.right)
            f.setRightMargin(twipsToLayout(para.right));
        if (para.first)
            f.setTextIndent(twipsToLayout(para.first));
        if (para.spaceBefore)
            f.setTopMargin(twipsToLayout(para.spaceBefore));
        if (para.spaceAfter)
            f.setBottomMargin(twipsToLayout(para.spaceAfter));
        if (para.lineSpacing > 0 && para.lineMultiple)
            f.setLineHeight(para.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (para.lineSpacing > 0)
            f.setLineHeight(twipsToLayout(para.lineSpacing), QTextBlockFormat::MinimumHeight);
        else if (para.lineSpacing < 0)
            f.setLineHeight(twipsToLayout(-para.lineSpacing), QTextBlockFormat::FixedHeight);
        if (const int level = keptLevel(para); level > 0) {
            f.setIndent(level + 1);
            f.setProperty(ListLevelProperty, level);
        }
        if (para.tabCount) {
            QList<QTextOption::Tab> tabs;
            tabs.reserve(para.tabCount);
            for (int i = 0; i < para.tabCount; ++i) {
                const TabStop& t = para.tabs[i];
                const qreal pos = twipsToLayout(t.position);
                switch (t.type) {
                case TabType::Left: tabs.append(QTextOption::Tab(pos, QTextOption::LeftTab)); break;
                case TabType::Center: tabs.append(QTextOption::Tab(pos, QTextOption::CenterTab)); break;
                case TabType::Right: tabs.append(QTextOption::Tab(pos, QTextOption::RightTab)); break;
                case TabType::Decimal:
                    tabs.append(QTextOption::Tab(pos, QTextOption::DelimiterTab, QChar(u'.')));
                    break;
                }
            }
            f.setTabPositions(tabs);
        }
        return f;
    }

    const QTextCharFormat& charFormat(const CharState& ch, bool eastAsian)
    {
        if (formatCacheValid_ && ch == formatCacheState_ && eastAsian == formatCacheEast_)
            return formatCache_;
        QTextCharFormat f;
        const FontEntry* font = state_->resolveFont(eastAsian && ch.eastFont != -2 ? ch.eastFont : ch.font);
        if (font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        int half = eastAsian && ch.eastHalfPoints > 0 ? ch.eastHalfPoints : ch.halfPoints;
        if (ch.footnote)
            half = std::max(MinHalfPoints, (half * 2 + 1) / 3);
        f.setFontPointSize(half / 2.0);
        f.setFontWeight((eastAsian && ch.eastBold >= 0 ? ch.eastBold == 1 : ch.bold) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        setUnderline(f, ch.underline);
        f.setFontStrikeOut(ch.strike);
        if (ch.script)
            f.setVerticalAlignment(ch.script > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        if (ch.offset) {
            f.setProperty(RaiseProperty, ch.offset);
            f.setBaselineOffset(100.0 * ch.offset / std::max(ch.halfPoints, 1));
        }
        if (ch.link >= 0) {
            f.setAnchor(true);
            f.setAnchorHref(state_->link(ch.link));
        }
        if (const auto c = state_->colour(ch.foreground))
            f.setForeground(QColor(c->red, c->green, c->blue));
        if (const auto c = state_->colour(ch.background))
            f.setBackground(QColor(c->red, c->green, c->blue));
        formatCache_ = f;
        formatCacheState_ = ch;
        formatCacheEast_ = eastAsian;
        formatCacheValid_ = true;
        return formatCache_;
    }

    static void setUnderline(QTextCharFormat& f, Underline kind)
    {
        switch (kind) {
        case Underline::None: f.setFontUnderline(false); return;
        case Underline::Dotted: f.setUnderlineStyle(QTextCharFormat::DotLine); return;
        case Underline::Dash: f.setUnderlineStyle(QTextCharFormat::DashUnderline); return;
        case Underline::Wave: f.setUnderlineStyle(QTextCharFormat::WaveUnderline); return;
        case Underline::Single: f.setFontUnderline(true); return;
        case Underline::Double:
        case Underline::Words:
        case Underline::Thick:
            f.setFontUnderline(true);
            f.setProperty(UnderlineKindProperty, int(kind));
            return;
        }
    }

    const ParserState* state_ = nullptr;
    QTextCursor& cursor_;
    const Mode mode_;

    QString buffer_;
    CharState bufferState_;
    bool bufferEast_ = false;
    bool formatDirty_ = true;
    CharState lastTextState_;
    bool blockHasText_ = false;

    bool pendingSplit_ = false;
    QTextBlockFormat splitFormat_;
    QTextCharFormat splitCharFormat_;

    QTextCharFormat formatCache_;
    CharState formatCacheState_;
    bool formatCacheEast_ = false;
    bool formatCacheValid_ = false;

    // Indent, style and \ls of the lists paragraphs may still join.
    using ListKey = std::tuple<int, int, int>;
    std::map<ListKey, QPointer<QTextList>> openLists_;
    int listFloor_ = 0;  // lists go on from no paragraph before this (the cell's or table's start)

    const bool flatTables_;
    bool flatRow_ = false;  // a row given as text
    bool rowOpen_ = false;
    bool pendingCell_ = false;
    bool afterRow_ = false;  // the last row ended and nothing followed yet
    QPointer<QTextTable> table_;
    int columns_ = 0;
    int rows_ = 0;
    int usedRows_ = 0;
    int column_ = 0;
    int nextRowStart_ = 0;
    QList<int> rowCells_;
    bool shortRows_ = false;
    bool endedInCell_ = false;
    ParaState endedPara_;
    CharState endedMark_;
};

template <typename Unit>
void build(QTextCursor& cursor, const Unit* data, qsizetype size, Mode mode)
{
    DocumentBuilder builder(cursor, mode);
    Parser<Unit, DocumentBuilder> parser(data, size, builder);
    builder.attach(parser);
    parser.run();
}

// Empties the document and gives its one paragraph the default formats, leaving
// nothing of the old content for the first paragraph to keep.
void clearForRead(QTextCursor& cursor)
{
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    const QTextBlock block = cursor.block();
    if (QTextList* list = block.textList())
        list->remove(block);
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
}

template <typename Unit>
void readInto(QTextDocument& document, const Unit* data, qsizetype size)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    clearForRead(cursor);
    build(cursor, data, size, Mode::Replace);
    cursor.endEditBlock();
}

template <typename Unit>
void insertAt(QTextCursor& cursor, const Unit* data, qsizetype size)
{
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    build(cursor, data, size, Mode::Insert);
    cursor.endEditBlock();
}

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}
const char16_t* units(const QString& s)
{
    return reinterpret_cast<const char16_t*>(s.constData());
}

}  // namespace

void insert(QTextCursor& cursor, const QByteArray& rtf)
{
    insertAt(cursor, bytes(rtf), rtf.size());
}
void insert(QTextCursor& cursor, const QString& rtf)
{
    insertAt(cursor, units(rtf), rtf.size());
}
void read(QTextDocument& document, const QByteArray& rtf)
{
    readInto(document, bytes(rtf), rtf.size());
}
void read(QTextDocument& document, const QString& rtf)
{
    readInto(document, units(rtf), rtf.size());
}

}  // namespace velk::rtf
