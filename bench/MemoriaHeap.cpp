#include "MemoriaHeap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<int64_t> g_inUso{0};
std::atomic<int64_t> g_picco{0};
} // namespace

int64_t HeapInUso() { return g_inUso.load(); }
int64_t PiccoHeap() { return g_picco.load(); }
void AzzeraPiccoHeap() { g_picco = g_inUso.load(); }

// The program's operator new counts the usable size of every block; the array forms and the
// sized deletes of the library come here too.
void* operator new(std::size_t n)
{
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    const int64_t ora = g_inUso += static_cast<int64_t>(malloc_usable_size(p));
    int64_t q = g_picco.load();
    while (ora > q && !g_picco.compare_exchange_weak(q, ora)) {
    }
    return p;
}

void operator delete(void* p) noexcept
{
    if (p != nullptr)
        g_inUso -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
