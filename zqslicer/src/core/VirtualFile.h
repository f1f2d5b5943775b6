#pragma once

#include <memory>

#include "IVirtualFile.h"

namespace zqslicer {

class ZQStreamBuf;

// Base of the concrete files: owns the stream buffer over the file's own
// read, write and seek operations.
class VirtualFile : public IVirtualFile {
public:
    ~VirtualFile() override;
    std::streambuf* rdbuf() const override;

protected:
    VirtualFile();

private:
    std::unique_ptr<ZQStreamBuf> m_streamBuf;
};

} // namespace zqslicer
