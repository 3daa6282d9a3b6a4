#include "ContaAllocazioni.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> g_allocazioni{0};
}  // namespace

long long vstest::Allocazioni() { return g_allocazioni.load(); }

// The program's operator new counts and then allocates as usual; the array and non-throwing
// forms of the library come here too.
void* operator new(std::size_t n)
{
    ++g_allocazioni;
    if (void* p = std::malloc(n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
