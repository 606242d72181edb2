// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/accessibility.h"

#include "platform/ui/controls/announcement.h"
#include "platform/ui/controls/error_box.h"
#include "platform/ui/controls/form.h"
#include "platform/ui/controls/label.h"

#include <QAccessibleWidget>

namespace {

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Label().Caption() : QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label().FocusControl()) {
            if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Label().FocusControl())) {
                related.append({control, QAccessible::Labelled});
            }
        }
        return related;
    }

private:
    [[nodiscard]] const TLabel& Label() const { return *static_cast<const TLabel*>(object()); }
};

// Matched on the most derived class name first: the controls that Qt's own
// interfaces describe well (fields, buttons) never reach it.
QAccessibleInterface* AccessibleControl(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TLabel*>(object)) {
        return new AccessibleLabel(label);
    }
    if (auto* form = qobject_cast<TForm*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);  // named by its caption
    }
    if (auto* box = qobject_cast<ErrorBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::AlertMessage);  // named by its caption, read by its text
    }
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);  // read by its name
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(AccessibleControl);
}
