#include "controls/PasswordBox.h"

#include <QSignalBlocker>

#include <string.h>

namespace velk {

PasswordBox::PasswordBox(QWidget* parent, const QString& objectName) : QLineEdit(parent)
{
    setObjectName(objectName);
    setEchoMode(QLineEdit::Password);
}

PasswordBox::~PasswordBox()
{
    // The window around the box is already going: nothing may hear of the emptying.
    const QSignalBlocker quiet(this);
    wipe();
}

void PasswordBox::wipe()
{
    // text() shares the box's own buffer rather than copying it: writing through the
    // shared copy reaches the characters the box holds, where a detached copy would not.
    // A text the program put there from its read-only data (no heap block) is no secret.
    const QString held = text();
    if (!held.isEmpty() && held.data_ptr().isMutable())
        ::explicit_bzero(const_cast<QChar*>(held.constData()), size_t(held.size()) * sizeof(QChar));
    clear();
}

}  // namespace velk
