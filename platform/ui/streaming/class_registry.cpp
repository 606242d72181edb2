// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/streaming/class_registry.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/label.h"

#include <QHash>

namespace {

using ControlFactory = QWidget* (*)(QWidget* parent);

template <class Control>
QWidget* Make(QWidget* parent)
{
    return new Control(parent);
}

template <class Control>
std::pair<QString, ControlFactory> Entry()
{
    return {QString::fromLatin1(Control::staticMetaObject.className()), &Make<Control>};
}

}  // namespace

QWidget* CreateControl(const QString& className, QWidget* parent)
{
    static const QHash<QString, ControlFactory> registry{Entry<TLabel>(), Entry<TEdit>(),
                                                         Entry<TButton>()};
    const ControlFactory factory = registry.value(className);
    return factory ? factory(parent) : nullptr;
}
