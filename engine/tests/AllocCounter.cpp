// Replaces the global operator new and delete for the whole test binary. Counting is off but
// for the stretch between start() and stop(), so every other test is untouched.
#include "AllocCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both are atomic because any thread may allocate while counting is on.
std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_count{0};

// Counts the request even if malloc then fails. Relaxed order is enough, as the counter guards no
// other data.
void* allocate(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so at least one byte is asked
    // for.
    return std::malloc(n ? n : 1);
}

void* allocateAligned(std::size_t n, std::align_val_t al) {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(al);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc has long required:
    // 100 bytes at alignment 64 become 128.
    return std::aligned_alloc(a, (n + a - 1) / a * a);
}

}  // namespace

namespace alloc_counter {

void start() {
    // Set to zero before counting goes on, so that an allocation on another thread in between is
    // not wiped out.
    g_count = 0;
    g_counting = true;
}

std::size_t stop() {
    g_counting = false;
    return g_count;
}

}  // namespace alloc_counter

void* operator new(std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
// Goes through the single-object form, so it is counted once and throws in the same way.
void* operator new[](std::size_t n) { return operator new(n); }
// The nothrow forms hand a null straight to the caller.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t al) {
    if (void* p = allocateAligned(n, al)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t al) { return operator new(n, al); }
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept { return allocateAligned(n, al); }
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept { return allocateAligned(n, al); }

// Memory from both malloc and aligned_alloc goes back through free, so the size and alignment
// arguments are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
