/*
 * Empties the links of each non-null structure, or of every list in a result, breaking the
 * reference cycles so that the structures can be freed.
 */
#include "SupportRecords.h"

namespace support {

void releaseLinks(const std::vector<SupportStructurePtr>& structures)
{
    for (const SupportStructurePtr& s : structures)
        if (s)
            s->links.clear();
}

void releaseLinks(const std::vector<std::vector<SupportStructurePtr>>& result)
{
    for (const auto& list : result) releaseLinks(list);
}

} // namespace support
