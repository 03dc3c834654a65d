#pragma once
// Counts calls of the global operator new in this test binary while counting is on.
#include <cstddef>

namespace alloc_counter {

void start();
// Stops counting; the number of allocations since start().
std::size_t stop();

}  // namespace alloc_counter
