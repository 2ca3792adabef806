#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

ReplacingFile::~ReplacingFile() { Discard(); }

// Saving through a symbolic link replaces the file it points to, not the link.
static std::string ResolvedTarget(const std::string& target)
{
    char* real = ::realpath(target.c_str(), nullptr);
    if (!real)
        return target;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool ReplacingFile::Open(const std::string& requested)
{
    Discard();
    const std::string target = ResolvedTarget(requested);
    target_ = target;
    std::vector<char> name(target.begin(), target.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    // Keep the permissions a plain create would give, or the old file's.
    struct stat old {};
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    temporary_ = name.data();
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        ::close(fd);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    return true;
}

bool ReplacingFile::Commit()
{
    if (!stream_)
        return false;
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok)
        ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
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

bool WriteFileReplacing(const std::string& target, std::string_view content)
{
    ReplacingFile file;
    if (!file.Open(target))
        return false;
    if (std::fwrite(content.data(), 1, content.size(), file.Stream()) != content.size())
        return false;
    return file.Commit();
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}
