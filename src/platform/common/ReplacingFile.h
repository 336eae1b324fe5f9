// A file written under a temporary name in the target's folder and moved
// over the target only when it is complete, so that the target path never
// holds a partial file: either the old content stays or the new one is whole.
// Used for every file the control saves (metafiles, settings). A symbolic
// link at the target keeps pointing where it did (the file it names is
// replaced); a target that is no regular file (a folder, a device) is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DuzezEvivaDiroduv::platform {

class ReplacingFile {
public:
    // nullptr when the target cannot be written (the reason in error).
    static std::unique_ptr<ReplacingFile> Open(const std::string& target, std::string& error);
    // The whole file at once: true when written, else false with the reason.
    static bool WriteAll(const std::string& target, std::string_view bytes, std::string& error);
    ~ReplacingFile();  // removes the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool Append(const std::vector<uint8_t>& bytes);
    // Overwrites bytes already appended (the header, once its counts are known).
    bool WriteAt(uint64_t offset, const std::vector<uint8_t>& bytes);
    uint64_t Size() const { return size_; }
    // The temporary file, for a writer that fills it by name (the PDF
    // printer); its writes are then that writer's to check.
    const std::string& TempPath() const { return tempPath_; }
    // Flushes, syncs and renames over the target; false (and no file) on failure.
    bool Commit(std::string& error);
    void Abandon();
    const std::string& LastError() const { return error_; }

private:
    ReplacingFile(int fd, std::string tempPath, std::string target);
    bool Flush();
    bool Fail(const std::string& what);

    int fd_ = -1;
    std::string tempPath_, target_;
    std::vector<uint8_t> pending_;
    uint64_t size_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace DuzezEvivaDiroduv::platform
