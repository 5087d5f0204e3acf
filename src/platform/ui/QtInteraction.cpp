/*
 * Shows the program's dialogs with Qt's standard widgets, each modal over m_parent, and turns
 * their results into the Interaction types: a cancelled or closed dialog becomes std::nullopt,
 * false or a fallback answer. The file dialogs share prepare(), which turns the pipe-separated
 * filter into Qt's name filters through qtFilters(). The message boxes share PrepareMessageBox(),
 * which also gives them the FixedDialogFlags frame.
 */
#include "platform/ui/QtInteraction.h"

#include "platform/ui/FixedDialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

namespace velk {

QStringList qtFilters(const QString& pipeFilter)
{
    // Parts alternate label and patterns, and an odd trailing part has no partner, so the loop
    // stops before it. "A (*.a)|*.a;*.b" gives "A (*.a *.b)": the label's own parenthesis is
    // dropped and the patterns, with ';' turned into blanks, take its place.
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i];
        const int paren = label.indexOf(QLatin1Char('('));
        if (paren >= 0)
            label = label.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return out;
}

void PrepareMessageBox(QMessageBox& box, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    box.setWindowFlags(FixedDialogFlags);
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    // These are the same buttons as YesNo; only the default button, the one Enter presses, changes
    // to No.
    case MsgButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
}

MsgAnswer QtInteraction::messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(m_parent);
    PrepareMessageBox(box, text, title, buttons, icon);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    // Any result without a button of its own, such as closing the box without choosing, counts as
    // the safe answer: No where the box offers no Cancel, Cancel otherwise.
    default:
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo ? MsgAnswer::No
                                                                                     : MsgAnswer::Cancel;
    }
}

static void prepare(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    const QStringList filters = qtFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 0 or a number past the end of the list leaves the dialog on
    // its first filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

std::optional<QString> QtInteraction::openFile(const FileDialogRequest& request)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An accepted dialog with no selection is treated as cancelled, so first() is never called on
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtInteraction::saveFile(const FileDialogRequest& request)
{
    QFileDialog dialog(m_parent);
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is inverted: overwritePrompt true clears DontConfirmOverwrite, so Qt asks before
    // replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtInteraction::chooseFolder(const QString& title, const QString& startDir)
{
    const QString dir = QFileDialog::getExistingDirectory(m_parent, title, startDir);
    // getExistingDirectory returns an empty string when the user cancels.
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

std::optional<FontChoice> QtInteraction::chooseFont(const FontChoice& initial)
{
    QFont font(initial.face);
    font.setPointSizeF(initial.sizeTenths / 10.0);
    // Only two weights survive the round trip. 700 or more becomes bold, and the answer writes
    // back 700 or 400, so a 600 comes back as 400 unless the user picks bold.
    font.setWeight(initial.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, m_parent);
    if (!ok)
        return std::nullopt;
    // Starting from initial keeps every FontChoice field that the dialog does not touch.
    FontChoice out = initial;
    out.face = chosen.family();
    // The size is rounded back to tenths: 10.5 points gives 105.
    out.sizeTenths = qRound(chosen.pointSizeF() * 10);
    out.weight = chosen.bold() ? 700 : 400;
    out.italic = chosen.italic();
    out.underline = chosen.underline();
    out.strikeOut = chosen.strikeOut();
    return out;
}

std::optional<QColor> QtInteraction::chooseColor(const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, m_parent);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtInteraction::pageSetup(QPageLayout& layout)
{
    QPrinter printer;
    // The layout goes in and comes out through a QPrinter, because QPageSetupDialog works on a
    // printer. layout is changed only when the user accepts.
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}

int QtInteraction::exec(QDialog& dialog)
{
    // Runs the given dialog modally and returns its result code, so callers also run their own
    // dialogs through the Interaction interface.
    return dialog.exec();
}

}  // namespace velk
