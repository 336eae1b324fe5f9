/*
 * Collects a file's bytes in a hidden temporary file beside the target and renames it into place
 * at the end. Open checks the target and creates the temporary file, Append gathers bytes in
 * pending_ until Flush writes them out, and WriteAt patches bytes in place. Commit flushes, syncs,
 * closes and renames, in that order. The first error sets failed_ and its message; from then on
 * Append and WriteAt refuse to work and Commit only cleans up.
 */
#include "platform/common/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace DuzezEvivaDiroduv::platform {

namespace {

constexpr size_t kFlushThreshold = 1 << 16;

// The temporary file goes into this folder because rename works only within one file system.
// /a/b.emf gives /a, /b.emf gives / and b.emf gives the current folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a newly created file would get (the temporary file starts
// private, and the renamed file should not stay so).
mode_t NewFileMode() {
    // umask can only be read by setting it, so the second call puts the old mask back. A mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::unique_ptr<ReplacingFile> ReplacingFile::Open(const std::string& path, std::string& error) {
    if (NameOf(path).empty() || NameOf(path) == "." || NameOf(path) == "..") {
        error = "Bad file name";
        return nullptr;
    }
    // Renaming over a link would replace the link; the file it names is meant.
    std::string target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (ec) {
            error = "The link cannot be followed: " + path;
            return nullptr;
        }
        target = resolved.string();
    }
    const std::string name = NameOf(target);
    struct stat st {};
    mode_t mode = NewFileMode();
    // If stat fails, the target counts as new and keeps the default mode; a missing folder then
    // shows up as an mkstemp error.
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = "Path is a folder: " + target;
            return nullptr;
        }
        if (!S_ISREG(st.st_mode)) {
            error = "Not a regular file: " + target;
            return nullptr;
        }
        // rename asks for write permission on the folder, not on the file, so without this test a
        // read-only target would be replaced.
        if (access(target.c_str(), W_OK) != 0) {
            error = std::strerror(errno);
            return nullptr;
        }
        mode = st.st_mode & 07777;
    }
    std::string temp = FolderOf(target) + "/." + name + ".XXXXXX";
    // mkstemp fills in the six X's within temp itself, so temp holds the real name from here on.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    fchmod(fd, mode);
    return std::unique_ptr<ReplacingFile>(new ReplacingFile(fd, temp, target));
}

bool ReplacingFile::WriteAll(const std::string& target, std::string_view bytes, std::string& error) {
    auto file = Open(target, error);
    if (!file) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!file->Append(std::vector<uint8_t>(data, data + bytes.size()))) {
        error = file->LastError();
        return false;
    }
    return file->Commit(error);
}

ReplacingFile::ReplacingFile(int fd, std::string tempPath, std::string target)
    : fd_(fd), tempPath_(std::move(tempPath)), target_(std::move(target)) {}

ReplacingFile::~ReplacingFile() { Abandon(); }

// Reads errno, so it must be called straight after the system call that failed. Only the first
// message is kept.
bool ReplacingFile::Fail(const std::string& what) {
    if (!failed_) error_ = what + ": " + std::strerror(errno);
    failed_ = true;
    return false;
}

bool ReplacingFile::Append(const std::vector<uint8_t>& bytes) {
    if (failed_ || fd_ < 0) return false;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    // Counts bytes still waiting in pending_, so Size() is the full length even before a flush.
    size_ += bytes.size();
    // Below 65,536 pending bytes nothing is written, so a write error may only come to light in a
    // later call.
    return pending_.size() < kFlushThreshold || Flush();
}

bool ReplacingFile::Flush() {
    size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("Writing the file failed");
        done += static_cast<size_t>(n);
    }
    pending_.clear();
    return true;
}

// Flushes first so that the bytes to overwrite are already in the file. pwrite leaves the file
// position alone, so later appends still go to the end, and size_ does not change.
bool ReplacingFile::WriteAt(uint64_t offset, const std::vector<uint8_t>& bytes) {
    if (failed_ || fd_ < 0 || !Flush()) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("Writing the file failed");
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReplacingFile::Commit(std::string& error) {
    bool ok = !failed_ && fd_ >= 0 && Flush();
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    if (ok && fsync(fd_) != 0) ok = Fail("Saving the file failed");
    if (fd_ >= 0 && close(fd_) != 0 && ok) ok = Fail("Saving the file failed");
    fd_ = -1;
    if (ok && rename(tempPath_.c_str(), target_.c_str()) != 0) ok = Fail("Replacing the file failed");
    if (!ok) {
        unlink(tempPath_.c_str());
        error = error_.empty() ? "The file could not be written" : error_;
    }
    // With fd_ at -1 and no path left, the destructor's Abandon finds nothing to close or remove.
    tempPath_.clear();
    return ok;
}

// Can be called repeatedly, and also after Commit; setting failed_ makes later writes fail.
void ReplacingFile::Abandon() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) unlink(tempPath_.c_str());
    tempPath_.clear();
    failed_ = true;
}

}  // namespace DuzezEvivaDiroduv::platform
