#include "files/sim_file_io.h"

#include "core/host.h"
#include "core/sim_state.h"
#include "files/sim_file_format.h"
#include "files/sim_file_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace velmox {

namespace fs = std::filesystem;

SimFileProblem ReadSimFileBytes(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    bytes.assign(SimFileMaxLength, 0);
    const auto cannot = [](int error) {
        return SimFileProblem{SimFileProblem::Kind::CannotOpen, std::strerror(error)};
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return cannot(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return cannot(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {SimFileProblem::Kind::CannotOpen,
                S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file"};
    }
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return cannot(error);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return {};
}

SimFileProblem LoadSimulationFile(const fs::path& path, SimFileImage& image) {
    std::vector<std::uint8_t> bytes;
    if (SimFileProblem p = ReadSimFileBytes(path, bytes)) return p;
    return ParseSimulationFile(bytes, Sim.TagHistoryMemory != 0, image);
}

bool ReadSimulationFile(const fs::path& path, SimFileHost& host) {
    const auto image = std::make_unique<SimFileImage>();
    const SimFileProblem problem = LoadSimulationFile(path, *image);
    Host& boxes = CurrentHost();
    switch (problem.kind) {
    case SimFileProblem::Kind::None:
        ApplySimulationFile(*image, host);
        return true;
    case SimFileProblem::Kind::CannotOpen:
        boxes.ShowMessageBox(Window::Main, "Error opening file", "Open", BoxButtons::Ok,
                             BoxIcon::None);
        return false;
    case SimFileProblem::Kind::WrongVersion:
        boxes.ShowMessageBox(Window::Main,
                             "This file was saved using a\ndifferent version of VELMOX.",
                             "Retrieve error", BoxButtons::Ok, BoxIcon::None);
        return false;
    case SimFileProblem::Kind::Invalid:
        boxes.ShowMessageBox(Window::Main,
                             "This file cannot be retrieved: " + problem.text +
                                 ".\n\nThe simulation has not been changed.",
                             "Retrieve error", BoxButtons::Ok, BoxIcon::None);
        return false;
    }
    return false;
}

std::vector<std::uint8_t> SimulationFileBytes(SimFileHost& host) {
    const auto image = std::make_unique<SimFileImage>();
    CaptureSimulationFile(*image, host);
    return FormatSimulationFile(*image);
}

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// The permissions a new file gets: those of the file it replaces, or the usual ones
// less the process's mask.
mode_t ModeFor(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string WriteFileReplacing(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(path, error)) {
        const fs::path resolved = fs::weakly_canonical(path, error);
        if (!error) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ".velmox-save-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Reason(errno);

    const auto fail = [&](int e) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Reason(e);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, ModeFor(target)) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temporary.c_str());
        return Reason(e);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(temporary.c_str());
        return Reason(e);
    }
    // The new name itself on disk; a failure here loses nothing already written.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool WriteSimulationFile(const fs::path& path, SimFileHost& host) {
    const std::string reason = WriteFileReplacing(path, SimulationFileBytes(host));
    if (reason.empty()) return true;
    CurrentHost().ShowMessageBox(Window::Main, "Could not save " + path.string() + ": " + reason,
                                 "Save", BoxButtons::Ok, BoxIcon::None);
    return false;
}

} // namespace velmox
