#pragma once
// Counts the heap allocations made while a counter is alive (the test binary replaces the
// global operator new for this). For rules such as "an idle frame allocates nothing".
#include <cstddef>

namespace engine::test {

class AllocationCounter {
public:
    AllocationCounter();
    std::size_t count() const;

private:
    std::size_t start_;
};

}  // namespace engine::test
