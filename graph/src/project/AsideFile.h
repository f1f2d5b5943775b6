#pragma once

#include <string>

namespace graph {

// A file written beside its target and put in the target's place only once
// it is complete, so that a write failing half way (a full disk, an
// exception) leaves the file it was to replace as it was.
//
// The temporary file lies in the target's folder (a rename within one file
// system replaces in one step) under a hidden, unique name that keeps the
// target's extension, since the writers choose the format by it. It is made
// at once, with the target's permissions when the target exists; it is
// removed when the object goes without commit. A target that is a symbolic
// link is replaced where the link points.
class AsideFile {
public:
    explicit AsideFile(const std::string& target);
    ~AsideFile();
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    // Whether the temporary file could be made; path() is empty otherwise.
    bool isOpen() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }
    const std::string& target() const { return m_target; }

    // Renames the temporary file over the target. False (the temporary
    // removed, the target untouched) when that fails or nothing is open.
    bool commit();
    // Removes the temporary file now.
    void discard();

private:
    std::string m_target;
    std::string m_path;
};

} // namespace graph
