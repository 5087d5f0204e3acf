/*
 * Adds a CSS generic family to each font-family list that has none, picked from the list's first
 * face. withGenericFamiliesInHtml finds every style="…" attribute and passes only its value to
 * withGenericFamilies. withGenericFamilies rewrites each font-family list in place and copies all
 * text between matches unchanged. genericFamilyOf tests the lowercased, unquoted name against
 * monospace words first, then "sans", then serif words, and falls back to sans-serif.
 */
#include "export/FontFamilies.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace velk::exporting {

namespace {

// A list that already names any of these, in any case and with or without quotes, is left as it
// is.
const QStringList Generic{QStringLiteral("serif"),   QStringLiteral("sans-serif"), QStringLiteral("monospace"),
                          QStringLiteral("cursive"), QStringLiteral("fantasy"),    QStringLiteral("system-ui")};

// Trims the name, then drops its first and last characters when it starts with a quote, so "
// 'Times New Roman' " becomes "Times New Roman".
QString unquoted(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && (name.front() == QLatin1Char('\'') || name.front() == QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name.trimmed();
}

}  // namespace

QString genericFamilyOf(const QString& family)
{
    const QString name = unquoted(family).toLower();
    static const QStringList monospace{
        QStringLiteral("mono"),     QStringLiteral("courier"),  QStringLiteral("console"),   QStringLiteral("consolas"),
        QStringLiteral("fixedsys"), QStringLiteral("terminal"), QStringLiteral("typewriter")};
    // The order of the tests decides mixed names: "Lucida Sans Typewriter" is monospace, because
    // "typewriter" is tested before "sans".
    for (const QString& word : monospace)
        if (name.contains(word))
            return QStringLiteral("monospace");
    // "MS Sans Serif" contains both "sans" and "serif", and testing "sans" before the serif words
    // makes it sans-serif.
    if (name.contains(QLatin1String("sans")))
        return QStringLiteral("sans-serif");
    static const QStringList serif{
        QStringLiteral("serif"),    QStringLiteral("times"),       QStringLiteral("roman"), QStringLiteral("georgia"),
        QStringLiteral("garamond"), QStringLiteral("palatino"),    QStringLiteral("book"),  QStringLiteral("cambria"),
        QStringLiteral("century"),  QStringLiteral("baskerville"), QStringLiteral("didot"), QStringLiteral("bodoni")};
    for (const QString& word : serif)
        if (name.contains(word))
            return QStringLiteral("serif");
    // A name that matches nothing, such as "Arial", becomes sans-serif.
    return QStringLiteral("sans-serif");
}

QString withGenericFamilies(const QString& css)
{
    // A font-family list ends at ';' or at the quote that closes the style attribute
    // (the names inside are single-quoted).
    static const QRegularExpression list(QStringLiteral("font-family:([^;\"]*)"));
    QString out;
    qsizetype at = 0;
    for (auto it = list.globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies everything before the capture, which includes the "font-family:" that was
        // matched.
        out += QStringView(css).mid(at, m.capturedStart(1) - at);
        QString names = m.captured(1);
        const QStringList faces = names.split(QLatin1Char(','));
        const bool hasGeneric = std::any_of(
            faces.begin(), faces.end(), [](const QString& face) { return Generic.contains(unquoted(face).toLower()); });
        // Nothing is added to an empty list such as "font-family:;". Otherwise "font-family:
        // 'Times New Roman'" becomes "font-family:'Times New Roman',serif", because trimming also
        // drops the blank after the colon.
        if (!hasGeneric && !unquoted(faces.first()).isEmpty())
            names = names.trimmed() + QLatin1Char(',') + genericFamilyOf(faces.first());
        out += names;
        // The ';' or quote that ended the list lies past the capture, so it is copied with the
        // next stretch of text.
        at = m.capturedEnd(1);
    }
    // The rest after the last list; when nothing matches, the whole text is copied unchanged.
    out += QStringView(css).mid(at);
    return out;
}

QString withGenericFamiliesInHtml(const QString& html)
{
    // Only inside style attributes: the entries' words are left as they are.
    static const QRegularExpression style(QStringLiteral("style=\"([^\"]*)\""));
    QString out;
    qsizetype at = 0;
    for (auto it = style.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(html).mid(at, m.capturedStart(1) - at);
        // Only the attribute's value is rewritten; the quotes around it and all text outside them
        // are copied as they are.
        out += withGenericFamilies(m.captured(1));
        at = m.capturedEnd(1);
    }
    out += QStringView(html).mid(at);
    return out;
}

}  // namespace velk::exporting
