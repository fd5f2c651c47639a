#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // close() reports delayed write errors, so a commit must check it.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    // Becomes -1 in Close, so the destructor cannot close a number that has since been given to
    // another file.
    int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (committed_) return;
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of a destructor.
        fs::remove(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    void Commit() { committed_ = true; }

private:
    fs::path path_;
    bool committed_ = false;
};

// write may take fewer bytes than asked: if 4 of 10 go out, the next turn sends the other 6. A
// signal that arrives before any byte is written gives EINTR, and the same bytes are tried again.
// On false, errno still holds the cause for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    // A bare name such as save.dat has an empty parent path, which cannot be opened or listed as a
    // folder.
    return folder.empty() ? fs::path(".") : folder;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A hidden name beside the target that no other writer (thread or process) picks.
fs::path TemporaryNameFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += target.filename().string();
    // The process id separates processes and the counter separates writes within one: the first
    // write of save.dat in process 812 uses .save.dat.tmp-812-1.
    name += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return FolderOf(target) / name;
}

// The writer's process id in a temporary name made for target, or nullopt for any other name.
std::optional<pid_t> WriterOf(const std::string& name, const fs::path& target) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string&&.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += kTemporaryMark;
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // Wants a number followed by a dash: 812-1 gives 812, while 812 alone and x-1 give nullopt.
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-') {
        return std::nullopt;
    }
    return pid;
}

// Signal 0 is not delivered and only tests whether the process exists. Failure with EPERM means it
// runs under another user, so just ESRCH counts as gone. Zero and negative ids would address
// process groups.
bool ProcessIsGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

std::string Problem(const fs::path& path, std::string_view step, int error) {
    return "WriteFileAtomically: " + std::string(step) + " for '" + path.string() + "' failed: " + std::strerror(error);
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

// The file a write to path replaces: path itself, or the end of its chain of symbolic links.
std::optional<fs::path> FollowLinks(fs::path path) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        // A path where nothing exists is no link either and is returned as it is, so a new file
        // can be created, even through a dangling link.
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TryWriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target) return Problem(path, "following the link", ELOOP);
    TemporaryFile temporary(TemporaryNameFor(*target));
    // The player's files (the save, the preferences with the server's upload secret) are the
    // user's alone, as an app's own storage is on a phone.
    FileDescriptor file(::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file) return Problem(path, "creating the temporary file", errno);
    if (!WriteAll(file.get(), bytes)) return Problem(path, "writing", errno);
    if (::fsync(file.get()) != 0) return Problem(path, "flushing", errno);
    if (!file.Close()) return Problem(path, "closing", errno);
    if (::rename(temporary.path().c_str(), target->c_str()) != 0) return Problem(path, "renaming", errno);
    temporary.Commit();
    SyncFolder(FolderOf(*target));
    return std::nullopt;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const std::optional<std::string> problem = TryWriteFileAtomically(path, bytes);
    if (problem) Log::Error(*problem);
    return !problem;
}

void RemoveStaleTemporaryFiles(const fs::path& path) {
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target) return;
    std::error_code error;
    // With an error code given, a folder that cannot be opened makes an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(*target), error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path().filename().string(), *target);
        if (!writer || !ProcessIsGone(*writer)) continue;
        std::error_code ignored;
        if (fs::remove(entry.path(), ignored)) Log::Info("removed " + entry.path().string() + ", left by an interrupted write");
    }
}

FileContent ReadFileContent(const fs::path& path) {
    const auto unreadable = [](std::string problem) {
        return FileContent{FileContent::Status::Unreadable, {}, std::move(problem)};
    };
    // Non-blocking, so a FIFO put in the file's place cannot stall the caller.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file) {
        // A default FileContent has the status Missing. Other errors may hide an existing file, so
        // they become Unreadable.
        if (errno == ENOENT) return {};
        return unreadable(std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return unreadable(std::strerror(errno));
    // Asked of the open descriptor, so the file checked is the one read, even if the path is
    // replaced meanwhile.
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    FileContent content{FileContent::Status::Read, {}, {}};
    // The size just saves reallocations; the loop reads to the real end, as the file may grow or
    // shrink meanwhile.
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0) {
            if (errno == EINTR) continue;
            return unreadable(std::strerror(errno));
        }
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> ReadFile(const fs::path& path) {
    FileContent content = ReadFileContent(path);
    if (content.status != FileContent::Status::Read) return std::nullopt;
    return std::move(content.bytes);
}

}  // namespace eng
