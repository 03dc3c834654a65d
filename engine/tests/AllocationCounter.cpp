/*
 * Replaces the global operator new and delete so that each allocation adds one to a running total
 * for the whole process. The total is never set back: an AllocationCounter notes it when made and
 * count() subtracts that, so several counters may overlap without disturbing each other.
 * Allocations on other threads are counted too.
 */
#include "AllocationCounter.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};
}

// Every form is replaced, so that no allocation escapes the count and every pointer goes back
// to the allocator it came from (the sanitizer build checks that).
namespace {
// An align of 0 means that the caller asked for no special alignment.
void* counted(std::size_t size, std::size_t align = 0) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // Keeps a request for nothing from coming back as null, and makes the rounding below give a
    // full block: 1 byte at alignment 64 becomes 64.
    if (size == 0) size = 1;
    // malloc already aligns for max_align_t; only stricter requests need aligned_alloc.
    if (align <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}
// For the throwing forms, which may not return null; the nothrow forms call counted directly.
void* countedOrThrow(std::size_t size, std::size_t align = 0) {
    if (void* p = counted(size, align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return countedOrThrow(n); }
void* operator new[](std::size_t n) { return countedOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new(std::size_t n, std::align_val_t a) { return countedOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return countedOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return counted(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return counted(n, static_cast<std::size_t>(a)); }

// free takes memory from either allocator above, so all the delete forms are alike.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine::test {

AllocationCounter::AllocationCounter() : start_(g_allocations.load(std::memory_order_relaxed)) {}

// With 120 at the start and 123 now this gives 3. It may be asked repeatedly, as reading changes
// nothing.
std::size_t AllocationCounter::count() const { return g_allocations.load(std::memory_order_relaxed) - start_; }

}  // namespace engine::test
