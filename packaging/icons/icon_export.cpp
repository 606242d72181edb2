// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the 32 px application icon as the files a desktop reads:
//   icon_export MAINICON.xpm theme FOLDER NAME   the hicolor theme's PNGs
//   icon_export MAINICON.xpm ico FILE.ico        the Windows executable's icon
#include "packaging/icons/ico_file.h"
#include "packaging/icons/icon_images.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

// The sizes a desktop picks from: the theme's folders; on Windows, those that
// Explorer, the task bar and Alt+Tab ask for at 100 to 300 %.
constexpr int themeSizes[] = {32, 64, 128, 256};
constexpr int windowsSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

bool WriteTheme(const QImage& drawing, const QString& root, const QString& name)
{
    for (const int size : themeSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !IconAt(drawing, size).save(file)) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

bool WriteIco(const QImage& drawing, const QString& path)
{
    QList<QImage> images;
    for (const int size : windowsSizes) {
        images.append(IconAt(drawing, size));
    }
    const QByteArray ico = IcoFile(images);
    QFile file(path);
    if (ico.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size() || !file.flush()) {
        std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool theme = argc == 5 && std::strcmp(argv[2], "theme") == 0;
    const bool ico = argc == 4 && std::strcmp(argv[2], "ico") == 0;
    if (!theme && !ico) {
        std::fputs("usage: icon_export ICON theme OUTPUT_FOLDER NAME\n"
                   "       icon_export ICON ico OUTPUT.ico\n",
                   stderr);
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull() || drawing.size() != QSize(32, 32)) {
        std::fprintf(stderr, "icon_export: %s is not a 32 x 32 image\n", argv[1]);
        return 1;
    }
    const bool written = theme ? WriteTheme(drawing, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]))
                               : WriteIco(drawing, QString::fromLocal8Bit(argv[3]));
    return written ? 0 : 1;
}
