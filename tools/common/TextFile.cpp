// Reading a whole text file with a size limit; writing a whole file by rename.
#include "tools/common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "tools/common/ErrnoText.h"

namespace vqtool {
namespace {

// Names a size for messages: whole mebibytes as MiB, anything else in bytes, so 4194304 gives "4
// MiB" and 1000 gives "1000 bytes".
std::string Size(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

TextFileStatus ReadTextFile(const std::string& path, std::size_t limit, std::string* text,
                            std::string* reason) {
    // Clearing first means no text from an earlier call is left behind; the size and zero-byte
    // failures below clear it again, since they fail after data was appended.
    text->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::string("cannot open: ") + ErrnoText(errno);
        return TextFileStatus::kCannotOpen;
    }
    struct stat st;
    // A directory is refused before any read, with a reason of its own.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        *reason = "is a directory, not a text file";
        return TextFileStatus::kNotText;
    }
    // One byte more than the limit tells a file at the limit from a longer one (a device such
    // as /dev/zero never ends).
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *reason = std::string("cannot read: ") + ErrnoText(errno);
            ::close(fd);
            return TextFileStatus::kNotText;
        }
        if (n == 0) break;
        text->append(chunk, static_cast<std::size_t>(n));
        // The check runs after each chunk, so at most one chunk past the limit is held before the
        // text is dropped.
        if (text->size() > limit) {
            ::close(fd);
            text->clear();
            *reason = "larger than " + Size(limit) + ", too large for this kind of file";
            return TextFileStatus::kNotText;
        }
    }
    ::close(fd);
    if (text->find('\0') != std::string::npos) {
        text->clear();
        *reason = "holds a zero byte: not a text file";
        return TextFileStatus::kNotText;
    }
    return TextFileStatus::kRead;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string* reason) {
    // As `vilk make` writes a Vilk file: a temporary file in the target's folder, so that the
    // rename stays within one file system and replaces the target in one step.
    struct stat st;
    // A path that does not exist fails stat and is created below; one that exists must be a
    // regular file. Since stat follows a symbolic link, a link to a regular file passes, and the
    // rename then replaces the link itself.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *reason = "not a regular file: only a new path or a regular file can be written";
        return false;
    }
    // Example: "out/r.csv" gives folder "out/", base "r.csv" and pattern "out/.r.csv.tmpXXXXXX";
    // "r.csv" gives folder "." (used only in messages) and ".r.csv.tmpXXXXXX"; "out/" has no base.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) {
        *reason = "no file name";
        return false;
    }
    const std::string pattern =
        (slash == std::string::npos ? std::string() : folder) + "." + base + ".tmpXXXXXX";
    // mkstemp overwrites the six X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        *reason = "cannot create a file in " + folder + ": " + ErrnoText(errno);
        return false;
    }
    const std::string temp = name.data();
    // The umask can only be read by setting it, so it is set and put back at once; a umask of 022
    // gives 0644, one of 077 gives 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0644 & ~mask);
    // The reason is built before close and unlink run, so errno still names the call that failed.
    auto fail = [&](const std::string& what) {
        *reason = what + ": " + ErrnoText(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot write");
        at += static_cast<std::size_t>(n);
    }
    // fsync comes before the rename so that the name never points at data not yet on the disk.
    if (::fsync(fd) != 0) return fail("cannot write");
    if (::close(fd) != 0) {
        *reason = "cannot write: " + ErrnoText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        *reason = "cannot rename the written file to its name: " + ErrnoText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace vqtool
