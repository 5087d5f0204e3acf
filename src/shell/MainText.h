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
    void setRightMargin(int) {}
};
}  // namespace velk
#endif
