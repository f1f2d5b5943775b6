/*
 * Creates each file's stream buffer along with the file, bound to this object's read, write and
 * seek.
 */
#include "VirtualFile.h"

#include "ZQStreamBuf.h"

namespace zqslicer {

VirtualFile::VirtualFile() : m_streamBuf(new ZQStreamBuf(this)) {}

VirtualFile::~VirtualFile() = default;

std::streambuf* VirtualFile::rdbuf() const { return m_streamBuf.get(); }

} // namespace zqslicer
