#pragma once
// Colours as the diary keeps them: a 32-bit value 0x00BBGGRR (red in the low byte), or,
// with the high bit set, the index of a system colour in the low byte. Only the two
// system colours the program stores are known by name; they follow the palette, so a
// dark desktop theme gives light text on a dark page.
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>

namespace velk {

inline constexpr quint32 OleSystemColorFlag = 0x80000000u;
inline constexpr int OleSystemWindow = 5;      // window background
inline constexpr int OleSystemWindowText = 8;  // window text

inline bool isOleSystemColor(qint32 ole)
{
    return (quint32(ole) & OleSystemColorFlag) != 0;
}

// The colour a stored value stands for, system colours taken from `palette`.
inline QColor colorFromOle(qint32 ole, const QPalette& palette)
{
    const quint32 v = quint32(ole);
    if (v & OleSystemColorFlag) {
        switch (v & 0xFFu) {
        case OleSystemWindow: return palette.color(QPalette::Base);
        case OleSystemWindowText: return palette.color(QPalette::Text);
        default: return palette.color(QPalette::Window);  // no other system colour is ever stored
        }
    }
    return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}

inline QColor colorFromOle(qint32 ole)
{
    return colorFromOle(ole, QGuiApplication::palette());
}

// The stored form of a concrete colour (alpha is dropped).
inline qint32 oleFromColor(const QColor& color)
{
    const QColor c = color.toRgb();
    return qint32(quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16));
}

}  // namespace velk
