// Reading RTF into a QTextDocument: the parser's stream, formatted from its state.
#include "editor/rtf/Parser.h"
#include "editor/rtf/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace velk::rtf {

QTextListFormat bulletListFormat()
{
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    return format;
}

namespace {

using namespace detail;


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
    DocumentBuilder(QTextCursor& cursor, Mode mode) : cursor_(cursor), mode_(mode) {}

    // The parser whose state formats the text; it is made after its sink.
    void attach(const ParserState& state) { state_ = &state; }

    template <typename Unit>
    void ascii(const Unit* s, qsizetype n)
    {
        beforeText();
        if constexpr (sizeof(Unit) == 1)
            buffer_.append(QLatin1StringView(reinterpret_cast<const char*>(s), n));
        else
            buffer_.append(QStringView(s, n));
    }

    void unit(char16_t u)
    {
        beforeText();
        buffer_.append(QChar(u));
    }

    void formatChanged() { formatDirty_ = true; }

    void paragraph()
    {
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

private:
    void beforeText()
    {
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
    }

    void flush()
    {
        if (buffer_.isEmpty())
            return;
        cursor_.insertText(buffer_, charFormat(bufferState_));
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
        QTextList* list = block.textList();
        if (list && !para.bullet)
            list->remove(block);
        cursor_.setBlockFormat(blockFormat(para));  // keeps the block's list
        if (para.bullet && !list) {
            const QTextBlock previous = block.previous();
            QTextList* previousList = previous.isValid() ? previous.textList() : nullptr;
            if (previousList && previousList->format().style() == QTextListFormat::ListDisc
                && previousList->count() < MaxListItems)
                previousList->add(block);
            else
                cursor_.createList(bulletListFormat());
        }
        cursor_.setBlockCharFormat(charFormat(mark));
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

    const QTextCharFormat& charFormat(const CharState& ch)
    {
        if (formatCacheValid_ && ch == formatCacheState_)
            return formatCache_;
        QTextCharFormat f;
        const FontEntry* font = state_->resolveFont(ch.font);
        if (font && !font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        f.setFontPointSize(ch.halfPoints / 2.0);
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline);
        f.setFontStrikeOut(ch.strike);
        if (const auto c = state_->colour(ch.foreground))
            f.setForeground(QColor(c->red, c->green, c->blue));
        if (const auto c = state_->colour(ch.background))
            f.setBackground(QColor(c->red, c->green, c->blue));
        formatCache_ = f;
        formatCacheState_ = ch;
        formatCacheValid_ = true;
        return formatCache_;
    }

    const ParserState* state_ = nullptr;
    QTextCursor& cursor_;
    const Mode mode_;

    QString buffer_;
    CharState bufferState_;
    bool formatDirty_ = true;
    CharState lastTextState_;
    bool blockHasText_ = false;

    bool pendingSplit_ = false;
    QTextBlockFormat splitFormat_;
    QTextCharFormat splitCharFormat_;

    QTextCharFormat formatCache_;
    CharState formatCacheState_;
    bool formatCacheValid_ = false;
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

const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
const char16_t* units(const QString& s) { return reinterpret_cast<const char16_t*>(s.constData()); }

}  // namespace

void insert(QTextCursor& cursor, const QByteArray& rtf) { insertAt(cursor, bytes(rtf), rtf.size()); }
void insert(QTextCursor& cursor, const QString& rtf) { insertAt(cursor, units(rtf), rtf.size()); }
void read(QTextDocument& document, const QByteArray& rtf) { readInto(document, bytes(rtf), rtf.size()); }
void read(QTextDocument& document, const QString& rtf) { readInto(document, units(rtf), rtf.size()); }

}  // namespace velk::rtf
