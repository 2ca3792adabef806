// One scratch file per fuzzing process, for the readers that take a path.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

class TempFile {
public:
    TempFile()
    {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/quillmark-fuzz-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) {
            std::perror("quillmark fuzz: mkstemp");
            std::exit(1);
        }
        ::close(fd);
    }
    ~TempFile() { ::unlink(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Replaces the file's contents; exits when the disk refuses them, which
    // says nothing about the code under test.
    const char* Hold(const std::uint8_t* data, std::size_t size)
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        const bool written = file && std::fwrite(data, 1, size, file) == size;
        if (!file || std::fclose(file) != 0 || !written) {
            std::perror("quillmark fuzz: writing the scratch file");
            std::exit(1);
        }
        return path_.c_str();
    }

private:
    std::string path_;
};
