// One running copy per user: a lock file in the user's runtime folder, held
// for the whole run. A lock left by a copy that crashed is taken over.
#pragma once

#include <QLockFile>
#include <QString>

extern const char* const AlreadyRunningText;

// The lock file in the user's runtime folder ($XDG_RUNTIME_DIR).
QString InstanceLockPath();

enum class InstanceClaim {
    Claimed,
    AlreadyRunning,  // the user has been told
    // The lock file cannot be made (no runtime folder, no permission): the
    // program runs unguarded rather than not at all.
    Unguarded,
};

class InstanceLock {
public:
    explicit InstanceLock(const QString& lockPath);
    // Held until the lock is destroyed.
    InstanceClaim Claim();

private:
    QLockFile lock_;
};
