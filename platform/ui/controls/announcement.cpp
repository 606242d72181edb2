// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/announcement.h"

#include <QAccessible>
#include <QStringList>

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Orca 43 reads a notification when it comes into view; a name that changes
// on an object already shown, or on the focused button, it keeps to itself.
void Announcement::Announce(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

void Announce(QWidget& control, const QString& text)
{
    QWidget* window = control.window();
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new Announcement(window);
    }
    announcement->Announce(text);
}

QString SpokenFields(std::initializer_list<QWidget*> fields)
{
    QStringList spoken;
    for (QWidget* field : fields) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
        spoken << read->text(QAccessible::Name) + QLatin1Char(' ') + read->text(QAccessible::Value);
    }
    return spoken.join(QStringLiteral(", "));
}
