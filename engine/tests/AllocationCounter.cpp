#include "AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};
}

// The other forms of new and delete in the standard library forward to these two.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::test {

AllocationCounter::AllocationCounter() : start_(g_allocations.load(std::memory_order_relaxed)) {}

std::size_t AllocationCounter::count() const { return g_allocations.load(std::memory_order_relaxed) - start_; }

}  // namespace engine::test
