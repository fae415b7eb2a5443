/*
 * Writes to an aside file and renames it over the wanted name in commit(). The first failure sets
 * reason_, which turns ok() false and stops all later writing. Without a commit the destructor
 * closes and removes the aside file.
 */
#include "platform/host/OutputFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace host {

namespace {

// True when `path` names something other than a plain file or a folder: a device or a
// pipe, which cannot be replaced by a rename and is written in place.
bool special(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
    struct stat info {};
    if (!path_.has_filename() || (::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        errno = EISDIR;
        fail();
        return;
    }
    // "shot.png" is gathered in "shot.png.part" in the same folder, since a rename cannot cross
    // file systems.
    aside_ = special(path_) ? path_ : path_.parent_path() / (path_.filename().string() + ".part");
    const int flags = aside_ == path_ ? O_WRONLY | O_CLOEXEC : O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    fd_ = ::open(aside_.c_str(), flags, 0644);
    if (fd_ < 0) fail();
    // Stays false for a device or pipe written in place, so discard() never unlinks it.
    created_ = fd_ >= 0 && aside_ != path_;
}

OutputFile::~OutputFile() {
    if (!committed_) discard();
}

void OutputFile::fail() {
    if (reason_.empty()) reason_ = std::strerror(errno);
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(aside_.c_str());
    created_ = false;
}

bool OutputFile::write(std::string_view bytes) {
    // A write may take only part of the bytes; the loop goes on with the rest.
    while (ok() && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so fail() is given one to report.
            if (n == 0) errno = ENOSPC;
            fail();
            break;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return ok();
}

bool OutputFile::commit() {
    if (committed_) return ok();
    if (ok()) {
        // fd_ is given up before closing, so discard() cannot close the same number twice.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) fail();
    }
    if (ok() && aside_ != path_ && ::rename(aside_.c_str(), path_.c_str()) != 0) fail();
    if (!ok()) discard();
    // Set after a failure too: a second commit() only repeats the answer.
    committed_ = true;
    return ok();
}

bool OutputFile::writeWhole(const std::filesystem::path& path, std::string_view bytes, std::string& reason) {
    OutputFile file(path);
    const bool ok = file.write(bytes) && file.commit();
    reason = file.reason();
    return ok;
}

}  // namespace host
