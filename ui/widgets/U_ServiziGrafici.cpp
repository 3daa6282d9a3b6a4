/*
 * Holds one pointer per service kind in a static made per template instance. OffriServizi
 * overwrites it, RitiraServizi clears it only when given the pointer it holds, and the getters
 * return it, or null when nothing is held.
 */
#include "ui/widgets/U_ServiziGrafici.h"

namespace {

// The one offer of a kind of service.
template <class S>
S*& Offerta()
{
    static S* s = nullptr;
    return s;
}

template <class S>
void Ritira(S* s)
{
    // The comparison lets a window that closes after another has offered the same service leave
    // the newer offer in place.
    if (Offerta<S>() == s) Offerta<S>() = nullptr;
}

} // namespace

void OffriServizi(ServiziInputGrafico* s) { Offerta<ServiziInputGrafico>() = s; }
void RitiraServizi(ServiziInputGrafico* s) { Ritira(s); }
void OffriServizi(ServiziGrafica2D* s) { Offerta<ServiziGrafica2D>() = s; }
void RitiraServizi(ServiziGrafica2D* s) { Ritira(s); }
void OffriServizi(ServiziGrafica3D* s) { Offerta<ServiziGrafica3D>() = s; }
void RitiraServizi(ServiziGrafica3D* s) { Ritira(s); }

ServiziInputGrafico* ServizioInputGrafico() { return Offerta<ServiziInputGrafico>(); }
ServiziGrafica2D* ServizioGrafica2D() { return Offerta<ServiziGrafica2D>(); }
ServiziGrafica3D* ServizioGrafica3D() { return Offerta<ServiziGrafica3D>(); }
