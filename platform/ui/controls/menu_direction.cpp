// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/menu_direction.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace {

// A menu is polished as it pops up, after it has copied its control's
// direction and before it lays its items out.
class MenuDirection : public QObject {
public:
    explicit MenuDirection(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            auto* menu = qobject_cast<QMenu*>(watched);
            if (menu && !menu->testAttribute(Qt::WA_SetLayoutDirection)) {
                menu->setLayoutDirection(QGuiApplication::layoutDirection());
            }
        }
        return false;
    }
};

}  // namespace

void KeepMenusInTheLanguagesDirection(QApplication& application)
{
    application.installEventFilter(new MenuDirection(&application));
}
