/*
 * Answers the lookups the document builder makes against what the parser has gathered: a font by
 * number with fallbacks, a colour by table index, the label style of a list paragraph and the
 * target of a HYPERLINK field instruction. Each lookup only reads the tables that the parser fills
 * while reading.
 */
#include "editor/rtf/ParserState.h"

#include <algorithm>

namespace velk::rtf::detail {

const FontEntry* ParserState::resolveFont(int number) const
{
    // A negative number, such as the -1 of CharState, skips straight to the \deff font.
    if (number >= 0) {
        const auto it = fonts_.constFind(number);
        if (it != fonts_.constEnd())
            return &*it;
    }
    auto it = fonts_.constFind(defaultFont_);
    if (it != fonts_.constEnd())
        return &*it;
    // firstFont_ stays -1 until a font is committed, so an empty table finds nothing here and
    // returns nullptr.
    it = fonts_.constFind(firstFont_);
    return it != fonts_.constEnd() ? &*it : nullptr;
}

std::optional<ColorEntry> ParserState::colour(int index) const
{
    // A negative index, one past the table, or an entry that never got \red, \green or \blue gives
    // nothing, so the caller keeps its own default.
    if (index < 0 || std::size_t(index) >= colours_.size() || colours_[index].automatic)
        return std::nullopt;
    return colours_[index];
}

QString hyperlinkTarget(const QString& instruction)
{
    QStringView rest = QStringView(instruction).trimmed();
    static constexpr QStringView kHyperlink = u"HYPERLINK";
    if (!rest.startsWith(kHyperlink, Qt::CaseInsensitive))
        return {};
    rest = rest.mid(kHyperlink.size());
    // Without this check a word that merely begins with HYPERLINK would match; the keyword must
    // end at a space or at the end.
    if (!rest.isEmpty() && !rest.front().isSpace())
        return {};
    // The arguments: a quoted or bare target, and switches (\l "place", \o "tip", ...).
    QString target, place;
    QStringView pendingSwitch;
    while (true) {
        rest = rest.trimmed();
        if (rest.isEmpty())
            break;
        QStringView token;
        // A quoted token runs to the next quote; an unclosed quote takes the rest of the
        // instruction.
        if (rest.front() == u'"') {
            const qsizetype close = rest.indexOf(u'"', 1);
            token = close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
            rest = close < 0 ? QStringView() : rest.mid(close + 1);
        } else {
            qsizetype end = 0;
            while (end < rest.size() && !rest[end].isSpace())
                ++end;
            token = rest.left(end);
            rest = rest.mid(end);
            // A switch is kept for the next token only when it is \l, \o or \t; any other switch
            // is dropped, so the token after it can still become the target.
            if (token.startsWith(u'\\')) {
                pendingSwitch = token;
                if (token == u"\\l" || token == u"\\o" || token == u"\\t")
                    continue;
                pendingSwitch = {};
                continue;
            }
        }
        // Only the first token with no switch before it becomes the target, and \o and \t
        // arguments are read and dropped. Example: HYPERLINK "a.rtf" \l "sec" gives "a.rtf#sec".
        if (pendingSwitch == u"\\l")
            place = token.toString();
        else if (pendingSwitch.isEmpty() && target.isEmpty())
            target = token.toString();
        pendingSwitch = {};
    }
    if (!place.isEmpty())
        target += QLatin1Char('#') + place;
    return target;
}

ListStyle ParserState::listStyle(const ParaState& para) const
{
    if (!para.bullet)
        return ListStyle::None;
    if (para.listOverride > 0) {
        const auto id = overrides_.constFind(para.listOverride);
        for (const ListDefinition& list : lists_) {
            // The override is looked up once, then each definition is compared with the \listid it
            // maps to; the level is clamped to 0..8 to index the nine levels.
            if (id != overrides_.constEnd() && list.id == *id)
                return list.levels[std::clamp(para.level, 0, 8)];
        }
        // A list whose definition is missing: bulleted, as the rich edit control shows it.
        return para.pnStyle == ListStyle::None ? ListStyle::Bullet : para.pnStyle;
    }
    // No \ls: the style \pn gave, which is Bullet unless a \pn word set another.
    return para.pnStyle;
}

}  // namespace velk::rtf::detail
