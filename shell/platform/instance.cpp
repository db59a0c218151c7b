#include "shell/platform/instance.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace velmox::platform {

namespace {

int LockDescriptor = -1;

// The user's runtime directory, or the temporary directory with the user's number in
// the file name so that users do not share a lock.
std::string LockPath(std::string_view name) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
        return std::string(runtime) + "/" + std::string(name) + ".lock";
    return "/tmp/" + std::string(name) + "-" + std::to_string(::getuid()) + ".lock";
}

} // namespace

bool ClaimSingleInstance(std::string_view name) {
    ReleaseSingleInstance();
    const int fd = ::open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true; // no place for a lock: do not keep the program from starting
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    LockDescriptor = fd;
    return true;
}

void ReleaseSingleInstance() {
    if (LockDescriptor >= 0) ::close(LockDescriptor);
    LockDescriptor = -1;
}

} // namespace velmox::platform
