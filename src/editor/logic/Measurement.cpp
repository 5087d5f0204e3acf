#include "editor/logic/Measurement.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velk::measure {

namespace {

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The numeric prefix of a text, split into its parts.
struct NumberPrefix {
    bool negative = false;
    QStringView whole;     // digits before the point
    QStringView fraction;  // digits after the point
    qsizetype length = 0;  // characters taken
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

NumberPrefix numberPrefix(QStringView text)
{
    NumberPrefix p;
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-') {
        p.negative = true;
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    p.whole = text.mid(wholeStart, i - wholeStart);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        const qsizetype fracStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        p.fraction = text.mid(fracStart, i - fracStart);
    }
    p.length = i;
    return p;
}

}  // namespace

QString shownForm(int twips)
{
    const qint64 tenths = floorDiv(twips, TwipsPerTenth);
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    return text + InchMark;
}

QString mixedShownForm()
{
    return QString(InchMark);
}

double valueOf(QStringView text)
{
    const NumberPrefix p = numberPrefix(text);
    if (p.whole.isEmpty() && p.fraction.isEmpty())
        return 0.0;
    QByteArray number = p.negative ? QByteArray("-") : QByteArray();
    number += p.whole.isEmpty() ? QByteArray("0") : p.whole.toLatin1();
    if (!p.fraction.isEmpty())
        number += '.' + p.fraction.toLatin1();
    // strtod saturates to infinity instead of failing on a number too large to hold.
    return std::strtod(number.constData(), nullptr);
}

qint64 appliedTenths(QStringView text)
{
    const NumberPrefix p = numberPrefix(text);
    // Anything beyond the digits a length can need is far outside every limit; it is cut
    // so the arithmetic cannot overflow.
    constexpr qint64 cap = std::numeric_limits<qint32>::max() / 10;
    qint64 whole = 0;
    for (QChar c : p.whole) {
        whole = whole * 10 + (c.unicode() - u'0');
        if (whole > cap) {
            whole = cap;
            break;
        }
    }
    qint64 magnitude = whole * 10 + (p.fraction.isEmpty() ? 0 : p.fraction[0].unicode() - u'0');
    bool restNonZero = false;
    for (qsizetype i = 1; i < p.fraction.size(); ++i)
        restNonZero = restNonZero || p.fraction[i] != u'0';
    if (!p.negative)
        return magnitude;
    // Rounding down a negative value moves it away from zero.
    return -(magnitude + (restNonZero ? 1 : 0));
}

int appliedTwips(QStringView text)
{
    const qint64 twips = appliedTenths(text) * TwipsPerTenth;
    constexpr qint64 lo = std::numeric_limits<int>::min();
    constexpr qint64 hi = std::numeric_limits<int>::max();
    return int(twips < lo ? lo : twips > hi ? hi : twips);
}

QString shortForm(qint64 tenths)
{
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    if (magnitude == 0)
        text += QLatin1Char('0');
    else if (magnitude < 10)
        text += QLatin1Char('.') + QString::number(magnitude);
    else {
        text += QString::number(magnitude / 10);
        if (magnitude % 10 != 0)
            text += QLatin1Char('.') + QString::number(magnitude % 10);
    }
    return text + InchMark;
}

Verdict check(QString& text, int limit)
{
    if (!text.isEmpty() && text.endsWith(InchMark))
        text.chop(1);
    static const QString allowed = QStringLiteral("-.0123456789");
    for (QChar c : std::as_const(text))
        if (!allowed.contains(c))
            return Verdict::NotValid;
    // Rounded half to even, as the default floating-point rounding mode does.
    const double rounded = std::nearbyint(valueOf(text));
    if (!(rounded >= 0.0 && rounded <= double(limit)))
        return Verdict::OutOfRange;
    return Verdict::Accepted;
}

// Shown by the paragraph and tab stops dialogs.
QString notValidMessage()
{
    return QCoreApplication::translate("Measurement", "This is not a valid measurement.");
}

QString outOfRangeMessage(int limit)
{
    //: %1 is the largest length allowed, in inches; " is the inch mark
    return QCoreApplication::translate("Measurement", "The measurement must be between 0\" and %1\".").arg(limit);
}

}  // namespace velk::measure
