#pragma once
// The window flags of the program's non-modal tables and modal dialogs.

#include <Qt>

// A non-modal table that stays on top with a system menu only.
inline constexpr Qt::WindowFlags kFlagTabella = Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// A modal dialog with a title and a close box.
inline constexpr Qt::WindowFlags kFlagDialogo =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
