// SPDX-License-Identifier: GPL-3.0-or-later
// The plain window as a program of its own, to start beside ours.
#include "plain_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PlainWindow plain = BuildPlainWindow();
    plain.window->show();
    return QApplication::exec();
}
