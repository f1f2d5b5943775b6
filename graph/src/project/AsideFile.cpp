/*
 * AsideFile creates an empty, uniquely named file beside a target: the target's folder, a leading
 * dot, its name, a random tag and its extension. The caller writes to it and then either commits
 * it with a rename over the target or discards it, as the destructor does. An empty m_path means
 * no file is held: creation failed, or the file was already committed or discarded. When the
 * target exists as a regular file, its permission bits are copied.
 */
#include "AsideFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace graph {

namespace {

// Where the file really is: the end of a chain of symbolic links, so that
// the rename replaces the linked file and keeps the link.
std::string resolvedTarget(const std::string& target)
{
    struct stat st;
    // A missing file or a plain file is used as given.
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return target;
    // realpath resolves the whole chain, not just one link.
    char* real = realpath(target.c_str(), nullptr);
    if (!real)
        return target; // a dangling link: replaced as a name
    std::string out(real);
    std::free(real);
    return out;
}

std::string randomTag()
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Each thread has its own engine, seeded with the process id mixed into random_device.
    static thread_local std::mt19937 engine(std::random_device{}() ^ static_cast<unsigned>(getpid()));
    std::uniform_int_distribution<int> pick(0, 35);
    std::string tag(8, '0');
    for (char& c : tag) c = digits[pick(engine)];
    return tag;
}

} // namespace

AsideFile::AsideFile(const std::string& target) : m_target(resolvedTarget(target))
{
    // The folder keeps its slash; "a/model.stl" gives "a/.model.stl.", then 8 random characters,
    // then ".stl".
    const size_t slash = m_target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);

    struct stat st;
    const bool existing = stat(m_target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "." + name + "." + randomTag() + ext;
        // 0666 under the umask, as the writers would create the target.
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            std::printf("Fail To Create File Beside(%s): %s\n", m_target.c_str(), std::strerror(errno));
            return;
        }
        // The permission bits of the existing target are copied; a failure here is ignored.
        if (existing)
            (void)fchmod(fd, st.st_mode & 07777);
        // Only the name is kept; writers open the file by path.
        close(fd);
        m_path = std::move(candidate);
        return;
    }
    std::printf("Fail To Create File Beside(%s)\n", m_target.c_str());
}

AsideFile::~AsideFile() { discard(); }

bool AsideFile::commit()
{
    if (m_path.empty())
        return false;
    // std::rename replaces the target in one step when both are on the same file system; if it
    // does not, the temporary file is removed.
    if (std::rename(m_path.c_str(), m_target.c_str()) != 0) {
        std::printf("Fail To Replace File(%s): %s\n", m_target.c_str(), std::strerror(errno));
        discard();
        return false;
    }
    // Cleared, so that the destructor does not remove the renamed file.
    m_path.clear();
    return true;
}

void AsideFile::discard()
{
    if (m_path.empty())
        return;
    std::remove(m_path.c_str());
    m_path.clear();
}

} // namespace graph
