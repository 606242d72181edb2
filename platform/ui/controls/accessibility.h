// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers are told of the controls that Qt does not know: a label
// is a static text named by its caption, which labels its focus control; a
// form is a window (Qt would take both for unnamed fillers), the error box
// an alert, as a desktop's message box is, and a window's announcement a
// notification. Once, when the application object
// exists.
void InstallAccessibleControls();
