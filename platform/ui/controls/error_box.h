// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The error report's box: the message as plain text, the stop icon, one OK
// button, modal to the application. However long the message, the whole box
// lies on the screen: a text too wide or too tall for it wraps anywhere, even
// inside a word, and scrolls.
void ShowErrorBox(const QString& caption, const QString& message, QWidget* parent);
