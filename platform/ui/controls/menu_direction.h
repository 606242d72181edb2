// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// A form stays left to right under a right-to-left language (see TForm), and
// a menu that Qt opens for one of its controls (a field's context menu, a
// scroll bar's) takes the direction of the control as it pops up, while Qt
// lays its texts out in the application's: half mirrored, its shortcut
// column cut at the edge. Every menu takes the application's direction, as
// Qt's other windows (its dialogs, the error box) do. Once, when the
// application object exists.
void KeepMenusInTheLanguagesDirection(QApplication& application);
