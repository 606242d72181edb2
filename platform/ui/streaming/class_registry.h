// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>

// The control classes a window description may name, each registered by the
// controls themselves under its class name.
using ControlFactory = QWidget* (*)(QWidget* parent);
void RegisterControlClass(const QMetaObject& meta, ControlFactory factory);

template <class Control>
void RegisterControlClass()
{
    RegisterControlClass(Control::staticMetaObject, [](QWidget* parent) -> QWidget* { return new Control(parent); });
}

// A new control of the class named on `parent`, or nullptr for a class not registered.
[[nodiscard]] QWidget* CreateControl(const QString& className, QWidget* parent);
