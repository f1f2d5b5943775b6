#pragma once

namespace graphtest {

// While one lives, every plain operator new on this thread throws
// std::bad_alloc: a real allocation failure, as when memory runs out while a
// draw builds its display lists. The test program's operator new and delete
// forward to malloc and free otherwise.
class FailingAllocation {
public:
    FailingAllocation();
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};

} // namespace graphtest
