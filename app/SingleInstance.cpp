#include "app/SingleInstance.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QStandardPaths>

const char* const AlreadyRunningText = "Quillmark 4 Orvane is already running";

QString InstanceLockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("quillmark.lock"));
}

InstanceLock::InstanceLock(const QString& lockPath) : lock_(lockPath)
{
    // A running copy holds the lock however long it runs; only a lock whose
    // process is gone counts as stale.
    lock_.setStaleLockTime(0);
}

InstanceClaim InstanceLock::Claim()
{
    if (lock_.tryLock(0))
        return InstanceClaim::Claimed;
    if (lock_.error() != QLockFile::LockFailedError)
        return InstanceClaim::Unguarded;
    MessageBox(nullptr, AlreadyRunningText, "");
    return InstanceClaim::AlreadyRunning;
}
