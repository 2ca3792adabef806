// Saving without losing the old file: everything is written to a temporary
// file beside the target, which replaces the target only once it is whole.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Where a save to a path lands. Symbolic links are followed to the end of
// their chain, so that saving through a link replaces the file it points to.
// A save may replace a regular file or create a new one, nothing else: a
// folder, a device, a pipe, a socket or a link to nothing is refused and
// `problem` says why ("it is ...").
struct SaveTarget {
    std::string path;
    std::string problem;
};
SaveTarget ResolveSaveTarget(const std::string& requested);

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file beside where a save to `target` lands
    // (ResolveSaveTarget); false when nothing may be saved there.
    bool Open(const std::string& target);
    std::FILE* Stream() const { return stream_; }
    // Flushes, closes and renames over the target, after looking at it
    // again. On any failure the target is left as it was and the temporary
    // file is removed.
    bool Commit();
    // Drops what was written; the target is untouched.
    void Discard();
    // Why the last Open or Commit failed.
    const std::string& Error() const { return error_; }

private:
    bool Failed(std::string why);

    std::string target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    std::string error_;
};

// Writes `content` as the whole of `target`; on failure `error`, when given,
// gets the reason.
bool WriteFileReplacing(const std::string& target, std::string_view content,
                        std::string* error = nullptr);

bool IsRegularFile(const std::string& path);
bool FileExists(const std::string& path);
