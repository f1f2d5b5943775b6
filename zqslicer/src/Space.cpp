#include "Space.h"

namespace zqslicer {

void Space::doCraft(slice_data_t&) {}

} // namespace zqslicer
