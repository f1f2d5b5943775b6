#include "LoadReport.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zqmesh {

bool LoadReport::checkFile(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        if (errno == EACCES)
            set(LF_NO_PERMISSION); // a folder on the way may not be entered
        else if (errno == ENOENT || errno == ENOTDIR)
            set(LF_MISSING);
        else
            set(LF_UNREADABLE);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        set(LF_FOLDER);
        return false;
    }
    // Pipes and devices have no size to judge by; their readers say.
    if (S_ISREG(info.st_mode) && info.st_size == 0) {
        set(LF_EMPTY);
        return false;
    }
    // Opened rather than asked about: only the open knows every rule that
    // applies (modes, access lists, the superuser).
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        set(errno == EACCES || errno == EPERM ? LF_NO_PERMISSION : LF_UNREADABLE);
        return false;
    }
    close(fd);
    return true;
}

} // namespace zqmesh
