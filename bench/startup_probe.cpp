// SPDX-License-Identifier: GPL-3.0-or-later
// Starts one window, ours or the plain one ("layer" or "plain" as the only
// argument), and once its first frame has been painted prints "painted N",
// N being the number of shared objects mapped then, and exits.
#include "plain_window.h"

#include "platform/ui/application.h"
#include "window/form1.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

std::size_t SharedObjectsMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            objects.insert(line.substr(path));
        }
    }
    return objects.size();
}

// Reports once the window's first paint has run to its end.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted %zu\n", SharedObjectsMapped());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    const bool layer = argc > 1 && std::strcmp(argv[1], "layer") == 0;
    FirstPaint firstPaint;
    if (layer) {
        TApplication application(argc, argv);
        Application->CreateForm(Form1);
        Form1->Edit7->installEventFilter(&firstPaint);  // the last control to paint
        Application->Run();
        return 0;
    }
    QApplication application(argc, argv);
    PlainWindow plain = BuildPlainWindow();
    plain.edits[6]->installEventFilter(&firstPaint);
    plain.window->show();
    return QApplication::exec();
}
