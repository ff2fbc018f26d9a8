#include <os/Files.h>

#include <os/FileDescriptor.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

std::error_code writeAndFlush(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file) == 0 ? std::error_code{} : lastError();
}

/// Makes a rename last. The new file is in place already, so a failure here is not worth reporting.
void flushFolder(const std::filesystem::path& folder) {
    const FileDescriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen())
        ::fsync(handle.get());
}

} // namespace

std::error_code replaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path temporary = path.parent_path() / (".saving-" + std::to_string(::getpid()));
    ::unlink(temporary.c_str()); // Left by a killed process that had the same number.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return lastError();

    if (struct stat old{}; ::stat(path.c_str(), &old) == 0)
        ::fchmod(file, old.st_mode & 0777);
    std::error_code error = writeAndFlush(file, contents);
    if (::close(file) != 0 && !error)
        error = lastError();
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = lastError();

    if (error)
        ::unlink(temporary.c_str());
    else
        flushFolder(path.parent_path());
    return error;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

} // namespace os
