#pragma once
// Labels and buttons made with the object name that tests and the accessibility pass
// find them by.
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace velk {

inline QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

inline QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace velk
