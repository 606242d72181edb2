// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <utility>

namespace Native {

namespace {

// KDE writes its settings by replacing the file, which ends the watch of the
// old one: the folder's watch sees the new one come, and the file is watched
// again.
class FileWatch : public QObject {
public:
    FileWatch(QObject* context, QString path, std::function<void()> changed)
        : QObject(context), path_(std::move(path)), changed_(std::move(changed))
    {
        connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Changed);
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Changed);
        Watch();
    }

private:
    void Watch()
    {
        if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) {
            watcher_.addPath(path_);
        }
        const QString folder = QFileInfo(path_).absolutePath();
        if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir()) {
            watcher_.addPath(folder);
        }
    }

    void Changed()
    {
        Watch();
        changed_();
    }

    QString path_;
    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
};

}  // namespace

void WatchFile(QObject* context, const QString& path, std::function<void()> changed)
{
    new FileWatch(context, path, std::move(changed));
}

}  // namespace Native
