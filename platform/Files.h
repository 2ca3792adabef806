// Saving without losing the old file: everything is written to a temporary
// file beside the target, which replaces the target only once it is whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file in the target's directory.
    bool Open(const std::string& target);
    std::FILE* Stream() const { return stream_; }
    // Flushes, closes and renames over the target. On any failure the target
    // is left as it was and the temporary file is removed.
    bool Commit();
    // Drops what was written; the target is untouched.
    void Discard();

private:
    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
};

bool WriteFileReplacing(const std::string& target, std::string_view content);

bool IsRegularFile(const std::string& path);
bool FileExists(const std::string& path);
