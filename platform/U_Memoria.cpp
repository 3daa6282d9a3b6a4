#include "platform/U_Memoria.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void ConsigliaPagineGrandi(void* p, std::size_t bytes)
{
    static const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (p == nullptr || pagina == 0)
        return;
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t inizio = (a + pagina - 1) / pagina * pagina;
    const std::uintptr_t fine = (a + bytes) / pagina * pagina;
    if (fine > inizio)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
}
