// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// The control classes a window description may name, found by class name:
// a new control of that class on `parent`, or nullptr for a class not registered.
[[nodiscard]] QWidget* CreateControl(const QString& className, QWidget* parent);
