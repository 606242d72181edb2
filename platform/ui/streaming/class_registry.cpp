// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/streaming/class_registry.h"

#include <QHash>

namespace {

// Maps class names to the factories that create controls; the map is built on first use, so
// registration also works during static initialisation.
QHash<QString, ControlFactory>& Registry()
{
    static QHash<QString, ControlFactory> registry;
    return registry;
}

}  // namespace

void RegisterControlClass(const QMetaObject& meta, ControlFactory factory)
{
    Registry().insert(QString::fromLatin1(meta.className()), factory);
}

QWidget* CreateControl(const QString& className, QWidget* parent)
{
    // An unknown name yields a null factory.
    const ControlFactory factory = Registry().value(className);
    return factory ? factory(parent) : nullptr;
}
