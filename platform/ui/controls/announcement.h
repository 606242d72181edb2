// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

// What a window says to screen readers alone, of something that changed away
// from the focus: a notification, which Orca reads as it comes into view.
// It has no size, draws nothing and never takes the focus.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* window);

    // Read out once, also when it repeats the last.
    void Announce(const QString& text);
};

// `text` read out once by screen readers, through the announcement of the
// window that `control` lies in (made when first needed).
void Announce(QWidget& control, const QString& text);

// "name value, name value": each field as a screen reader names it (its
// label's caption) with what it shows.
QString SpokenFields(std::initializer_list<QWidget*> fields);
