#include "MakeHole.h"

namespace zqslicer {

void MakeHole::doCraft(slice_data_t&) { (void)m_opts; }

} // namespace zqslicer
