#include "model/U_SezionePiano.h"

#include <algorithm>

void cSezionePiano::Delete()
{
    Sezione.Delete();
    std::vector<int32_t>().swap(Elementi);
}

int cSezionePiano::Contiene(int i) const
{
    return std::find(Elementi.begin(), Elementi.end(), i) != Elementi.end() ? 1 : 0;
}
