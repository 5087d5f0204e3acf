/*
 * Writes one line of lightweight markup into an EntryDocument as styled runs. The walk moves left
 * to right, and at each position it tries the caller's element hook, then a bare web or mail
 * address, then the marks of rules.markers; otherwise it moves on, so plain text between matches
 * goes out as one run. A mark's content is walked again with the mark's style added, which gives
 * nesting, unless the mark is literal. Closer positions for each marker are found once per line,
 * and every later lookup is a binary search.
 */
#include "import/InlineMarkup.h"

#include <QRegularExpression>

#include <algorithm>

namespace velk::import {

namespace {

// Letters, digits and underscore count as word characters, both for the word-edge rule and for
// where an address may start.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class InlineWalk {
public:
    InlineWalk(EntryDocument& doc, QStringView line, const InlineRules& rules)
        : m_doc(doc), m_line(line), m_rules(rules)
    {
        // The closing places of each mark, found once: looking for a closer from every
        // opener would take time that grows with the square of a long line.
        for (const InlineMarker& m : rules.markers) {
            QList<qsizetype> closers;
            const qsizetype n = m.token.size();
            // The search starts at 1 because a closer needs something before it. A closer never
            // follows whitespace, a one-character token never follows itself, and with
            // marksAtWordEdges no word character may follow it: in "snake_case_name", neither "_"
            // closes.
            for (qsizetype j = line.indexOf(m.token, 1); j > 0; j = line.indexOf(m.token, j + 1)) {
                if (line[j - 1].isSpace())
                    continue;
                if (n == 1 && line[j - 1] == m.token[0])
                    continue;  // "#####" holds no mark
                if (rules.marksAtWordEdges && j + n < line.size() && isWordChar(line[j + n]))
                    continue;
                closers.append(j);
            }
            // m_closers[k] belongs to rules.markers[k] and holds its positions in ascending order.
            m_closers.append(closers);
        }
    }

    void walk(qsizetype from, qsizetype to, const RunStyle& style)
    {
        qsizetype runStart = from;
        auto flush = [&](qsizetype end) {
            if (end > runStart)
                m_doc.append(m_line.mid(runStart, end - runStart), style);
        };
        qsizetype i = from;
        while (i < to) {
            const QStringView upTo = m_line.left(to);
            if (m_rules.element) {
                const InlineElement e = m_rules.element(upTo, i);
                if (e.length > 0) {
                    flush(i);
                    e.write(m_doc, style);
                    i += e.length;
                    runStart = i;
                    continue;
                }
            }
            // An address is looked for only at the start of a word and outside any link, so the
            // text of a link already being written is left alone.
            if (style.link.isEmpty() && (i == 0 || !isWordChar(m_line[i - 1]))) {
                QString target;
                const qsizetype n = BareAddressAt(upTo, i, &target);
                if (n > 0) {
                    flush(i);
                    RunStyle link = style;
                    link.link = target;
                    m_doc.append(m_line.mid(i, n), link);
                    i += n;
                    runStart = i;
                    continue;
                }
            }
            qsizetype closer = -1;
            const int k = markAt(i, to, style, &closer);
            if (k >= 0) {
                const InlineMarker& m = m_rules.markers[k];
                const qsizetype n = m.token.size();
                flush(i);
                RunStyle inner = style;
                if (m.flag)
                    inner.*(m.flag) = true;
                // A literal mark writes its content as it stands, so marks inside it stay as
                // typed.
                if (m.literal)
                    m_doc.append(m_line.mid(i + n, closer - i - n), inner);
                else
                    walk(i + n, closer, inner);
                // Writing resumes after the closing token.
                i = closer + n;
                runStart = i;
                continue;
            }
            // Nothing starts here, so the character stays in the run being gathered.
            ++i;
        }
        flush(to);
    }

private:
    // The mark opening at i whose closer lies before to, or -1.
    int markAt(qsizetype i, qsizetype to, const RunStyle& style, qsizetype* closer) const
    {
        // The first marker in rules.markers that fits wins.
        for (int k = 0; k < m_rules.markers.size(); ++k) {
            const InlineMarker& m = m_rules.markers[k];
            const qsizetype n = m.token.size();
            if (!m_line.mid(i).startsWith(m.token) || i + n >= to)
                continue;
            // A mark that is already in force is not opened again inside itself.
            if (m.flag && style.*(m.flag))
                continue;
            const QChar first = m_line[i + n];
            // The opener must be followed by a non-space, and a one-character token must be
            // followed by something other than itself.
            if (first.isSpace() || (n == 1 && first == m.token[0]))
                continue;
            if (m_rules.marksAtWordEdges && i > 0 && isWordChar(m_line[i - 1]))
                continue;
            const QList<qsizetype>& closers = m_closers[k];
            // The closer must start at least one character after the content begins, so no mark is
            // empty, and it must end by to. For "*a*" with the token "*", the opener at 0 needs a
            // closer at 2 or later, finds 2, and "a" is written in the mark's style.
            const auto it = std::lower_bound(closers.begin(), closers.end(), i + n + 1);
            if (it == closers.end() || *it + n > to)
                continue;
            *closer = *it;
            return k;
        }
        return -1;
    }

    EntryDocument& m_doc;
    QStringView m_line;
    const InlineRules& m_rules;
    QList<QList<qsizetype>> m_closers;
};

}  // namespace

// The walk covers the whole line and starts from the base style.
void AppendInline(EntryDocument& doc, QStringView line, const InlineRules& rules, const RunStyle& base)
{
    InlineWalk walk(doc, line, rules);
    walk.walk(0, line.size(), base);
}

qsizetype BareAddressAt(QStringView line, qsizetype at, QString* target)
{
    // Returns the length of the address that starts at at, or 0, and sets target only on a match.
    // An address never begins with punctuation.
    const QChar c = line[at];
    if (!c.isLetterOrNumber())
        return 0;
    static const QRegularExpression web(QStringLiteral("(?:https?://|www\\.)[^\\s<>\"\\[\\]{}|\\\\^`]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mail(QStringLiteral("[A-Za-z0-9_.+-]+@(?:[A-Za-z0-9_-]+\\.)+[A-Za-z]{2,}"));
    if (c == QLatin1Char('h') || c == QLatin1Char('H') || c == QLatin1Char('w') || c == QLatin1Char('W')) {
        const auto m =
            web.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch()) {
            qsizetype n = m.capturedLength();
            // A full stop or bracket after an address ends the sentence, not the address.
            while (n > 0 && QStringLiteral(".,;:!?)'").contains(line[at + n - 1]))
                --n;
            const QString text = line.mid(at, n).toString();
            if (text.size() <= 7 || text.endsWith(QLatin1String("://")))
                return 0;
            *target =
                text.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QStringLiteral("http://") + text : text;
            return n;
        }
    }
    // A mail address needs its "@" close by; looking only when one follows keeps a
    // long line cheap.
    if (!line.mid(at, 65).contains(QLatin1Char('@')))
        return 0;
    // Reaching here means an "@" lies within the next 65 characters, so a local part of up to 64
    // characters can match. The whole match becomes a mailto: link.
    const auto m = mail.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return 0;
    *target = QStringLiteral("mailto:") + m.captured(0);
    return m.capturedLength();
}

}  // namespace velk::import
