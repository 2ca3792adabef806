/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, so a
 * reader finds either the old content or the new. Open first resolves the requested path to the
 * real file behind any links; the caller then writes to the stream, and Commit or Discard ends the
 * attempt. At most one temporary file exists per object, and the destructor removes one that was
 * not committed.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;

// Returns an empty string on failure, with errno still set for the caller to report.
std::string LinkTarget(const std::string& link)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return {};
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it. The call is then repeated with twice the room: 256 bytes, then 512.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

// The last system error, in words.
std::string Reason(int error = errno)
{
    return error ? std::strerror(error) : "it could not be written";
}

// A relative link target is relative to the link's folder.
std::string Beside(const std::string& link, const std::string& target)
{
    // The target must not be empty; the caller checks that. For the link /a/b/link, the target
    // ../c gives /a/b/../c.
    if (target.front() == '/')
        return target;
    const auto slash = link.rfind('/');
    return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

}  // namespace

SaveTarget ResolveSaveTarget(const std::string& requested)
{
    SaveTarget target{requested, {}};
    for (int links = 0;; ++links) {
        struct stat info {};
        // lstat describes the link itself, where stat would already have followed it. A missing
        // path is a new file when no link has been followed, but a dangling link after one or
        // more.
        if (::lstat(target.path.c_str(), &info) != 0) {
            if (errno != ENOENT)
                target.problem = Reason();
            else if (links > 0)
                target.problem = "it is a symbolic link to " + target.path + ", which does not exist";
            return target;  // nothing there yet: a new file
        }
        if (S_ISREG(info.st_mode))
            return target;
        if (!S_ISLNK(info.st_mode)) {
            const char* what = S_ISDIR(info.st_mode) ? "a folder" : "a device, pipe or socket";
            target.problem = links == 0 ? std::string("it is ") + what + ", not a file"
                                        : "it leads to " + target.path + ", " + what + ", not a file";
            return target;
        }
        // Also ends a circle of links, which would otherwise keep the loop running forever.
        if (links == MaxLinks) {
            target.problem = Reason(ELOOP);
            return target;
        }
        const std::string next = LinkTarget(target.path);
        if (next.empty()) {
            target.problem = Reason();
            return target;
        }
        target.path = Beside(target.path, next);
    }
}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Failed(std::string why)
{
    error_ = std::move(why);
    return false;
}

bool ReplacingFile::Open(const std::string& requested)
{
    // A second Open drops whatever an earlier one left uncommitted.
    Discard();
    error_.clear();
    const SaveTarget target = ResolveSaveTarget(requested);
    if (!target.problem.empty())
        return Failed(target.problem);
    target_ = target.path;
    // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated
    // copy. The name extends the target's own path because rename works only within one file
    // system.
    std::vector<char> name(target_.begin(), target_.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return Failed(Reason());
    // Keep the permissions a plain create would give, or the old file's.
    struct stat old {};
    mode_t mode;
    if (::stat(target_.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is set and put back at once. A mask of
        // 022 gives 0666 & ~022 = 0644; without this the file would keep the 0600 that mkstemp
        // gives it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    temporary_ = name.data();
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        // Saved first, because close and unlink may change errno.
        const int why = errno;
        ::close(fd);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return Failed(Reason(why));
    }
    return true;
}

bool ReplacingFile::Commit()
{
    if (!stream_)
        return Failed("nothing is being written");
    // fflush hands the buffered bytes to the system and fsync pushes them to the disk; both must
    // come before the rename, or a crash could leave the new name on incomplete data.
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
    // fclose stands on the left of && so that it runs even when an earlier step failed.
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    std::string why = ok ? std::string() : Reason();
    // What lies at the target may have changed since Open.
    if (ok)
        why = ResolveSaveTarget(target_).problem;
    if (why.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0)
        why = Reason();
    if (!why.empty())
        ::unlink(temporary_.c_str());
    // Cleared after success too: the file now bears the target's name, and Discard must have
    // nothing left to remove.
    temporary_.clear();
    return why.empty() || Failed(why);
}

void ReplacingFile::Discard()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool WriteFileReplacing(const std::string& target, std::string_view content, std::string* error)
{
    ReplacingFile file;
    const bool ok = file.Open(target) &&
                    std::fwrite(content.data(), 1, content.size(), file.Stream()) == content.size() &&
                    file.Commit();
    // A short fwrite leaves Error() empty, so the reason then comes from errno.
    if (!ok && error)
        *error = file.Error().empty() ? Reason() : file.Error();
    return ok;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}
