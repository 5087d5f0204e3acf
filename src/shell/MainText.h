#pragma once
// The editor type of the main window. Until the rich text control is in the tree the
// window uses a plain QTextEdit under the same name, so the window can be built and
// laid out on its own.
#if __has_include("editor/RichTextBox.h")
#include "editor/RichTextBox.h"
#else
#include <QTextEdit>
namespace velk {
class RichTextBox : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips) { m_rightMargin = twips; }
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 color) { m_backColor = color; }
    void setText(const QString& text) { setPlainText(text); }

private:
    int m_rightMargin = 0;
    qint32 m_backColor = 0;
};
}  // namespace velk
#endif
