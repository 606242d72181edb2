// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon for the hicolor theme at 32 px and at whole
// multiples of it, enlarged pixel by pixel so that the drawing stays crisp:
//   icon_export MAINICON.xpm OUTPUT_FOLDER NAME
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: icon_export ICON OUTPUT_FOLDER NAME\n", stderr);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.size() != QSize(32, 32)) {
        std::fprintf(stderr, "icon_export: %s is not a 32 x 32 image\n", argv[1]);
        return 1;
    }
    for (const int size : {32, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, QString::fromLocal8Bit(argv[3]));
        if (!QDir().mkpath(folder) ||
            !icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file)) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
