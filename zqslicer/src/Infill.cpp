#include "Infill.h"

namespace zqslicer {

void Infill::doCraft(slice_data_t&) {}

} // namespace zqslicer
