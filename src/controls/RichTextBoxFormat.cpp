// The Sel… attributes of RichTextBox: reading them over the selection (with the mixed
// value when it differs) and writing them, one undo step per write.
#include "controls/RichTextBox.h"

#include "editor/richtext/BulletLists.h"
#include "editor/richtext/OleColor.h"
#include "editor/richtext/ParagraphUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velk {

namespace {

using richtext::ParagraphIndents;

// Longer than any page: a length beyond it is a slip (arithmetic on Mixed, a typo).
constexpr int MaxTwips = 22 * 1440;
// A rich edit paragraph holds at most 32 tab stops, and so do entries.
constexpr int MaxTabStops = rtf::MaxTabStops;
// RTF keeps sizes in half points up to \fs32767.
constexpr double MaxFontSize = 1638.0;

// Answers whether a paragraph's indents can be shown: the first line starts at left, the following
// lines at left + hanging, and all three must lie between the page edge and MaxTwips. For example,
// left 720 with hanging -1080 puts the following lines at -360, so it is refused.
bool isValidIndents(const ParagraphIndents& indents)
{
    // No line may start left of the page edge or past the widest page.
    const int following = indents.left + indents.hanging;
    return indents.left >= 0 && following >= 0 && indents.right >= 0 && indents.left <= MaxTwips &&
           following <= MaxTwips && indents.right <= MaxTwips;
}

// Turns a boolean attribute into the control's on/off reading: -1 when set, 0 when clear.
int onOff(bool set)
{
    return set ? -1 : 0;
}

}  // namespace

// ---- Reading ----------------------------------------------------------------------

QFont RichTextBox::resolvedFont(const QTextCharFormat& format) const
{
    // Fills every property the run's format leaves unset from the document's default font, so a
    // run with no family of its own reads the base font's family.
    return format.font().resolve(document()->defaultFont());
}

// Gives the common value of `read` over the selected runs. With no selection it reads the typing
// format at the caret, and it stops at the first run that differs.
template <typename T, typename Read>
T RichTextBox::readChars(Read read, T mixed) const
{
    const Range range = selection();
    if (range.start == range.end)
        return read(textCursor().charFormat());
    std::optional<T> value;
    // Walks the paragraphs from the one holding the selection's start up to the one the selection
    // ends in, visiting each text run of each.
    for (QTextBlock block = document()->findBlock(range.start); block.isValid() && block.position() < range.end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();
            const int end = start + fragment.length();
            // Skips runs outside [start, end). With a selection of [5, 10), a run at [10, 15) is
            // passed over because it starts at the end.
            if (end <= range.start || start >= range.end)
                continue;
            const T v = read(fragment.charFormat());
            if (!value)
                value = v;
            else if (*value != v)
                return mixed;
        }
    }
    // Only paragraph ends selected: they carry the format typed at them.
    return value ? *value : read(textCursor().charFormat());
}

// Lists the paragraphs the selection touches, in document order, from the one holding the start to
// the one holding the end.
QList<QTextBlock> RichTextBox::selectedBlocks() const
{
    const Range range = selection();
    const QTextBlock first = document()->findBlock(range.start);
    QTextBlock last = document()->findBlock(range.end);
    // A selection ending where a paragraph begins does not reach into that paragraph.
    if (range.end > range.start && last.position() == range.end && last != first)
        last = last.previous();
    QList<QTextBlock> blocks;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

// Same rule as readChars, but per paragraph: Mixed as soon as two paragraphs differ. An empty list
// reads 0.
template <typename Read>
int RichTextBox::readBlocks(Read read) const
{
    std::optional<int> value;
    for (const QTextBlock& block : selectedBlocks()) {
        const int v = read(block);
        if (!value)
            value = v;
        else if (*value != v)
            return Mixed;
    }
    return value.value_or(0);
}

QString RichTextBox::SelFontName() const
{
    return readChars<QString>([this](const QTextCharFormat& f) { return resolvedFont(f).family(); }, QString());
}

double RichTextBox::SelFontSize() const
{
    return readChars<double>(
        [this](const QTextCharFormat& f) {
            const QFont font = resolvedFont(f);
            // A font sized in pixels has no point size, so its pixels are converted at 96 per
            // inch: 16 pixels read 12 points.
            if (font.pointSizeF() > 0)
                return font.pointSizeF();
            return font.pixelSize() * 72.0 / 96.0;
        },
        MixedSize);
}

qint32 RichTextBox::SelColor() const
{
    return readChars<qint32>(
        [this](const QTextCharFormat& f) {
            // A format without a foreground brush shows the palette's text colour, so that colour
            // is reported rather than a missing value.
            const QBrush brush = f.foreground();
            return oleFromColor(brush.style() == Qt::NoBrush ? palette().color(QPalette::Text) : brush.color());
        },
        Mixed);
}

int RichTextBox::SelBold() const
{
    // Weights heavier than Medium count as bold, so semi-bold text reads set.
    return readChars<int>([this](const QTextCharFormat& f) { return onOff(resolvedFont(f).weight() > QFont::Medium); },
                          Mixed);
}

int RichTextBox::SelItalic() const
{
    return readChars<int>([this](const QTextCharFormat& f) { return onOff(resolvedFont(f).italic()); }, Mixed);
}

int RichTextBox::SelUnderline() const
{
    return readChars<int>(
        [this](const QTextCharFormat& f) {
            // Only a run that states underlining itself answers for itself; otherwise the base
            // font decides.
            if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
                return onOff(f.fontUnderline());
            return onOff(document()->defaultFont().underline());
        },
        Mixed);
}

int RichTextBox::SelBullet() const
{
    return readBlocks([](const QTextBlock& b) { return onOff(richtext::isBulleted(b)); });
}

int RichTextBox::SelAlignment() const
{
    return readBlocks([](const QTextBlock& b) {
        const Qt::Alignment align = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Centre is tested first and trailing counts as right. Anything else, including justified,
        // reads 0.
        if (align & Qt::AlignHCenter)
            return 2;
        if (align & (Qt::AlignRight | Qt::AlignTrailing))
            return 1;
        return 0;  // left, and justified, which entries do not keep
    });
}

int RichTextBox::SelIndent() const
{
    return readBlocks([](const QTextBlock& b) { return richtext::indentsOf(b.blockFormat()).left; });
}

int RichTextBox::SelRightIndent() const
{
    return readBlocks([](const QTextBlock& b) { return richtext::indentsOf(b.blockFormat()).right; });
}

int RichTextBox::SelHangingIndent() const
{
    return readBlocks([](const QTextBlock& b) { return richtext::indentsOf(b.blockFormat()).hanging; });
}

int RichTextBox::SelTabCount() const
{
    return readBlocks([](const QTextBlock& b) { return int(richtext::tabsOf(b.blockFormat()).size()); });
}

int RichTextBox::SelTabs(int index) const
{
    return readBlocks([index](const QTextBlock& b) {
        const QList<int> tabs = richtext::tabsOf(b.blockFormat());
        // A paragraph with fewer stops than index reads Mixed, so one short paragraph makes the
        // whole answer Mixed.
        return index >= 0 && index < tabs.size() ? tabs.at(index) : Mixed;
    });
}

// ---- Writing ----------------------------------------------------------------------

void RichTextBox::mergeChars(const QTextCharFormat& format)
{
    // Quiet holds SelChange and contentChanged until the edit block is closed, and the edit block
    // makes the write a single undo step.
    Quiet quiet(*this);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    // Merges into the selected text, or into the typing format when nothing is selected.
    mergeCurrentCharFormat(format);
    // An empty paragraph keeps the format in its mark, so it stays what is typed there
    // (and is saved) after the caret has moved away and back.
    if (!cursor.hasSelection() && cursor.block().length() == 1)
        cursor.mergeBlockCharFormat(format);
    cursor.endEditBlock();
}

void RichTextBox::setSelFontName(const QString& name)
{
    // Trimming makes a name of only spaces count as empty, and the trimmed name is the one stored.
    if (name.trimmed().isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({name.trimmed()});
    mergeChars(format);
}

void RichTextBox::setSelFontSize(double points)
{
    // The negated test also refuses NaN, which fails every comparison.
    if (!(points > 0) || points > MaxFontSize)
        return;
    QTextCharFormat format;
    // Entries keep half points: what shows is what is saved.
    format.setFontPointSize(std::max(0.5, std::round(points * 2) / 2));
    mergeChars(format);
}

void RichTextBox::setSelColor(qint32 color)
{
    if (color == Mixed)
        return;
    QTextCharFormat format;
    // A system colour is one with the high bit set, and its low byte selects which system colour
    // it is.
    if (isOleSystemColor(color) && (quint32(color) & 0xFFu) == OleSystemWindowText)
        format.setForeground(QBrush());  // the window's text colour, whatever the theme
    else
        format.setForeground(colorFromOle(color, palette()));
    mergeChars(format);
}

void RichTextBox::setSelBold(int value)
{
    if (value == Mixed)
        return;
    QTextCharFormat format;
    // Any non-zero value sets bold, so both -1 and 1 give bold.
    format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    mergeChars(format);
}

void RichTextBox::setSelItalic(int value)
{
    if (value == Mixed)
        return;
    QTextCharFormat format;
    format.setFontItalic(value != 0);
    mergeChars(format);
}

int RichTextBox::SelScript() const
{
    return readChars<int>(
        [](const QTextCharFormat& f) {
            switch (f.verticalAlignment()) {
            case QTextCharFormat::AlignSuperScript: return 1;
            case QTextCharFormat::AlignSubScript: return -1;
            default: return 0;
            }
        },
        Mixed);
}

void RichTextBox::setSelScript(int value)
{
    if (value == Mixed)
        return;
    QTextCharFormat format;
    // Only the sign matters: 5 gives superscript and -3 subscript.
    format.setVerticalAlignment(value > 0   ? QTextCharFormat::AlignSuperScript
                                : value < 0 ? QTextCharFormat::AlignSubScript
                                            : QTextCharFormat::AlignNormal);
    mergeChars(format);
}

QString RichTextBox::linkAtCaret() const
{
    QTextCursor after = textCursor();
    after.clearSelection();
    // The format at a cursor position belongs to the character before it, so moving one step reads
    // the character after the caret. At a paragraph end there is no such character in the
    // paragraph.
    if (!after.atBlockEnd()) {
        after.movePosition(QTextCursor::NextCharacter);
        if (after.charFormat().isAnchor())
            return after.charFormat().anchorHref();
    }
    const QTextCharFormat before = textCursor().charFormat();
    return before.isAnchor() ? before.anchorHref() : QString();
}

QString RichTextBox::selectLinkAtCaret()
{
    const QString target = linkAtCaret();
    if (target.isEmpty())
        return {};
    // The run of characters around the caret that link to the same target.
    QTextCursor c = textCursor();
    const QTextBlock block = c.block();
    const int caret = c.position();
    int start = -1, end = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const bool same = format.isAnchor() && format.anchorHref() == target;
        const int from = fragment.position(), to = fragment.position() + fragment.length();
        // A fragment that continues the current run extends it.
        if (same && start >= 0 && from == end) {
            end = to;
        } else if (same) {
            // A new run starting after a run that already reaches the caret ends the search;
            // otherwise the new run replaces the old one.
            if (start >= 0 && end >= caret)
                break;
            start = from;
            end = to;
        } else if (start >= 0 && end >= caret) {
            break;
        } else {
            // Text that is not this link breaks the run before the caret, so the search starts
            // over.
            start = end = -1;
        }
    }
    // Covers a caret outside the run found, for example when the target came from a link that is
    // not adjacent to it.
    if (start < 0 || caret < start || caret > end)
        return {};
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
    return target;
}

void RichTextBox::setSelLink(const QString& target)
{
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    const Quiet quiet(*this);
    c.beginEditBlock();
    QTextCharFormat format;
    // An empty target clears the anchor flag and the href together. The merge changes only these
    // two properties, so fonts and colours stay as they were.
    format.setAnchor(!target.isEmpty());
    format.setAnchorHref(target);
    c.mergeCharFormat(format);
    c.endEditBlock();
}

void RichTextBox::setSelUnderline(int value)
{
    if (value == Mixed)
        return;
    QTextCharFormat format;
    format.setFontUnderline(value != 0);
    mergeChars(format);
}

void RichTextBox::changeBlocks(const std::function<bool(QTextBlockFormat&)>& change)
{
    // Every new format is worked out before anything is written, so a single refusal leaves every
    // paragraph unchanged and records no undo step.
    const QList<QTextBlock> blocks = selectedBlocks();
    QList<QTextBlockFormat> formats;
    formats.reserve(blocks.size());
    for (const QTextBlock& block : blocks) {
        QTextBlockFormat format = block.blockFormat();
        if (!change(format))
            return;
        formats.append(format);
    }
    Quiet quiet(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // Placing the cursor at a paragraph's start makes setBlockFormat change that paragraph
        // alone.
        cursor.setPosition(blocks.at(i).position());
        cursor.setBlockFormat(formats.at(i));
    }
    cursor.endEditBlock();
}

void RichTextBox::setSelBullet(int value)
{
    if (value == Mixed)
        return;
    // The list is taken before the edit, and the helpers get one cursor inside one edit block, so
    // the whole change undoes in a single step.
    const QList<QTextBlock> blocks = selectedBlocks();
    Quiet quiet(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    if (value)
        richtext::giveBullets(cursor, blocks);
    else
        richtext::takeListsOff(cursor, blocks);
    cursor.endEditBlock();
}

void RichTextBox::toggleSelBullet()
{
    // A mixed selection is left alone. If no paragraph is bulleted, every one gets a bullet; if
    // all are, the bullets go.
    const int value = SelBullet();
    if (value == Mixed)
        return;
    if (value == 0) {
        setSelBullet(-1);
        return;
    }
    const QList<QTextBlock> blocks = selectedBlocks();
    Quiet quiet(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    richtext::takeBulletsOff(cursor, blocks);
    cursor.endEditBlock();
}

void RichTextBox::setSelAlignment(int alignment)
{
    Qt::Alignment align;
    switch (alignment) {
    case 0: align = Qt::AlignLeft; break;
    case 1: align = Qt::AlignRight; break;
    case 2: align = Qt::AlignHCenter; break;
    // Any value outside 0 to 2 returns before changeBlocks, so nothing is written.
    default: return;  // Mixed, or no alignment the control knows
    }
    changeBlocks([align](QTextBlockFormat& f) {
        f.setAlignment(align);
        return true;
    });
}

namespace {

// Changes one of the three indents of a paragraph, refusing a result no line can show.
std::function<bool(QTextBlockFormat&)> indentChange(int ParagraphIndents::*member, int twips)
{
    // The member pointer picks which of the three indents changes. The other two are kept from the
    // paragraph, so each paragraph is checked with its own values.
    return [member, twips](QTextBlockFormat& f) {
        ParagraphIndents indents = richtext::indentsOf(f);
        indents.*member = twips;
        if (!isValidIndents(indents))
            return false;
        richtext::setIndents(f, indents);
        return true;
    };
}

}  // namespace

void RichTextBox::setSelIndent(int twips)
{
    changeBlocks(indentChange(&ParagraphIndents::left, twips));
}

void RichTextBox::setSelRightIndent(int twips)
{
    changeBlocks(indentChange(&ParagraphIndents::right, twips));
}

void RichTextBox::setSelHangingIndent(int twips)
{
    changeBlocks(indentChange(&ParagraphIndents::hanging, twips));
}

void RichTextBox::setSelTabCount(int count)
{
    // Out-of-range counts return at once. A count of 0 takes every stop off the selected
    // paragraphs.
    if (count < 0 || count > MaxTabStops)
        return;
    changeBlocks([count](QTextBlockFormat& f) {
        QList<int> tabs = richtext::tabsOf(f);
        // Surplus stops are cut first; missing ones follow 720 twips apart and never pass
        // MaxTwips. For example, [1440] with a count of 3 becomes [1440, 2160, 2880].
        tabs.resize(std::min<qsizetype>(tabs.size(), count));
        while (tabs.size() < count)
            tabs.append(std::min(MaxTwips, (tabs.isEmpty() ? 0 : tabs.last()) + 720));
        richtext::setTabs(f, tabs);
        return true;
    });
}

void RichTextBox::setSelTabs(int index, int twips)
{
    if (index < 0 || twips < 0 || twips > MaxTwips)
        return;
    changeBlocks([index, twips](QTextBlockFormat& f) {
        QList<int> tabs = richtext::tabsOf(f);
        // A paragraph with no stop at index keeps its stops and still answers true, so the other
        // paragraphs change anyway.
        if (index < tabs.size()) {
            tabs[index] = twips;
            richtext::setTabs(f, tabs);
        }
        return true;
    });
}

// Takes the list by value so it can be sorted. Every stop is checked before any paragraph changes,
// and an empty list clears all stops.
bool RichTextBox::setSelTabStops(QList<int> twips)
{
    if (twips.size() > MaxTabStops)
        return false;
    for (int t : twips)
        if (t < 0 || t > MaxTwips)
            return false;
    std::sort(twips.begin(), twips.end());
    changeBlocks([&twips](QTextBlockFormat& f) {
        richtext::setTabs(f, twips);
        return true;
    });
    return true;
}

}  // namespace velk
