#include "Raft.h"

namespace zqslicer {

void Raft::doCraft(slice_data_t&) { (void)m_opts; }

} // namespace zqslicer
