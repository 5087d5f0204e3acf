#pragma once
// The frame of a dialog that cannot change size: a caption with a close button and
// nothing else. The flags name that button on purpose: a dialog whose flags name no
// button at all lets the X11 platform offer the window manager every function, and it
// then draws minimise and maximise buttons on a window that cannot change size.
#include <Qt>

namespace velk {

inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                    Qt::MSWindowsFixedSizeDialogHint;

}  // namespace velk
