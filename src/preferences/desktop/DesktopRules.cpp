/*
 * Translates between the stored Preferences fields and the options dialog's boxes and font choice,
 * and builds the short texts of the font sample and the tray tip; each function is a plain mapping
 * that needs no window.
 */
#include "preferences/desktop/DesktopRules.h"

namespace velk {

OptionBoxes optionBoxesFrom(const Preferences& p)
{
    OptionBoxes b;
    b.savePositions = p.SavePositions != 0;
    b.calOnTop = p.CalOnTop != 0;
    b.cursorBottom = p.CursorPos == 1;
    b.backups = p.Backup != 0;
    b.encrypt = p.Encrypt != 0;
    b.lockMin = p.LockMin != 0;
    // A negative stored value reads as 0, never.
    b.lockIdleMinutes = qMax<int>(0, p.LockIdle);
    b.autoSave = p.AutoSave != 0;
    b.confirmDelete = p.AutoDelete == 0;
    b.loadAuto = p.LoadAuto != 0;
    b.minTray = p.MinTray != 0;
    b.showTips = p.NoTip == 0;
    b.showSplash = p.NoSplashScreen == 0;
    return b;
}

void applyOptionBoxes(const OptionBoxes& b, Preferences& p)
{
    p.MinTray = b.minTray ? 1 : 0;
    p.SavePositions = b.savePositions ? 1 : 0;
    p.Encrypt = b.encrypt ? 1 : 0;
    p.LockMin = b.lockMin ? 1 : 0;
    // The value is clamped to 0..MaxLockIdleMinutes so it fits qint16: 2000 is stored as 1440.
    p.LockIdle = qint16(qBound(0, b.lockIdleMinutes, int(MaxLockIdleMinutes)));
    p.AutoSave = b.autoSave ? 1 : 0;
    p.LoadAuto = b.loadAuto ? 1 : 0;
    p.Backup = b.backups ? 1 : 0;
    p.AutoDelete = b.confirmDelete ? 0 : 1;
    p.NoSplashScreen = b.showSplash ? 0 : 1;
    p.NoTip = b.showTips ? 0 : 1;
    p.CursorPos = b.cursorBottom ? 1 : 0;
}

void applyChosenFont(const ChosenFont& font, Preferences& p)
{
    p.FontName = font.face;
    // Integer division drops the tenths: 105 becomes 10.
    p.FontSize = float(font.sizeTenths / 10);
    // Bold is stored as -1, not 1.
    p.FontBold = font.weight > 500 ? -1 : 0;
    p.FontItalic = font.italic ? 1 : 0;  // the font record's italic and underline bytes
    p.FontUnderline = font.underline ? 1 : 0;
    p.FontColor = font.color;
}

QString fontSampleText(const QString& face, int sizeTenths)
{
    // QString::number prints 100 tenths as 10 and 105 tenths as 10.5.
    return face + QStringLiteral(", ") + QString::number(sizeTenths / 10.0);
}

QString trayTip(const QString& caption)
{
    return caption.left(TrayTipLength);
}

bool releaseNotesDue(const QString& dismissedRevision, int revision)
{
    bool ok = false;
    const int dismissed = dismissedRevision.trimmed().toInt(&ok);
    // An empty or non-numeric value fails toInt and counts as due.
    return !ok || dismissed != revision;
}

}  // namespace velk
