#pragma once
// Memory of large arrays. A terrain of a million points holds arrays of hundreds of megabytes;
// filled page by page (4 KiB) they cost one page fault per page, which on a virtual machine
// is most of the time of a model generation. Blocks of 4 MiB or more are advised to the kernel
// as candidates for huge pages (2 MiB). Nothing else changes: the block is an ordinary heap
// block, freed as usual, and the advice is ignored where the kernel does not take it.

#include <cstddef>
#include <memory>
#include <vector>

// Smallest block given the advice.
inline constexpr std::size_t kSogliaPagineGrandi = std::size_t{4} << 20;

// Advises huge pages for the whole pages inside [p, p + bytes).
void ConsigliaPagineGrandi(void* p, std::size_t bytes);

// std::allocator that advises huge pages for blocks of kSogliaPagineGrandi bytes or more.
template <class T>
class AllocatoreGrande {
public:
    using value_type = T;

    AllocatoreGrande() noexcept = default;
    template <class U>
    AllocatoreGrande(const AllocatoreGrande<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        T* p = std::allocator<T>().allocate(n);
        if (n >= kSogliaPagineGrandi / sizeof(T))
            ConsigliaPagineGrandi(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

    template <class U>
    bool operator==(const AllocatoreGrande<U>&) const noexcept { return true; }
};

template <class T>
using VettoreGrande = std::vector<T, AllocatoreGrande<T>>;
