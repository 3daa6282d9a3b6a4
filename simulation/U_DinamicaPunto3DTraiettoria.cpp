// The 3D engine's trajectory loop with its replay record.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Barriera3D.h"
#include "model/U_Profilo3D.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

using vsrec::LeggiPunto;
using vsrec::ScriviPunto;

} // namespace

int cDinamicaPunto::ElementoDi(cPointR p) const
{
    if (ElementoCorrente >= 0 && ElementoCorrente < NElementi &&
        Elementi[ElementoCorrente].Contiene(p, Terreno->Nodi))
        return ElementoCorrente;
    return ElementoSotto(p);
}

bool cDinamicaPunto::PuoScivolare(cPoint3D P) const
{
    const int e = ElementoSotto(cPointR(P.x, P.y));
    if (e < 0)
        return false;
    const cElemento& E = Elementi[e];
    // Steeper than the lowest friction angle: sin(slope) > tan(phi) cos(slope).
    const double seno = std::hypot(E.e2.x, E.e2.y);
    return seno > std::tan(GradiInRadianti(E.Phi().x)) * std::fabs(E.e2.z);
}

void cDinamicaPunto::IniziaTraiettoria3D(cPoint3D& P, cPoint3D& V)
{
    archi3D_.clear();
    sez_.Svuota();
    RisTra = ESITO_OK;
    TipoMoto = MOTO_VOLO;
    ElementoCorrente = -1;
    fermo_ = false;
    ArrestoAmmesso = 1;
    // A new serial marks every element as not yet passed over by this trajectory.
    if (++serie_ == 0) {
        std::fill(ElementiToccati.begin(), ElementiToccati.end(), 0u);
        serie_ = 1;
    }
    if (ElementiToccati.size() != static_cast<size_t>(NElementi))
        ElementiToccati.assign(static_cast<size_t>(NElementi), 0u);
    GetTipoMoto3D(P, V);
}

double cDinamicaPunto::Percorri3D(cTraiettoria& tr, cPoint3D P, cPoint3D V, cPoint3D A,
                                  cPoint3D Pref, bool replay)
{
    double terna[3] = {0.0, 0.0, 0.0}; // kt, kn, phi of the last steps
    const size_t registrate = terne_.size() / 3;
    double T = 0.0;
    int passi = 0, lenti = 0;
    // The first arc after the step that brought the block, slower than the stop speed, into a
    // concave fold, while it stays that slow; -1 while there is none.
    std::ptrdiff_t piega = -1;
    for (;;) {
        if (replay && static_cast<size_t>(passi) >= registrate)
            break;
        ArrestoAmmesso = 1;
        const int k = TipoMoto;
        double* estrazioni = replay ? &terne_[static_cast<size_t>(passi) * 3] : terna;
        cPoint3D Pn, Vn;
        double tau = 0.0;
        if (k == MOTO_VOLO || k == MOTO_VERTICE)
            tau = MotoRimbalzo3D(P, V, A, Pn, Vn, 0, &estrazioni[0], &estrazioni[1], replay ? 1 : 0);
        else
            tau = MotoRotolamento3D(P, V, A, Pn, Vn, 0, &estrazioni[2], replay ? 1 : 0);
        passi++;
        // Every step is recorded, the failing one too, so that the replay ends the same way.
        if (!replay)
            terne_.insert(terne_.end(), terna, terna + 3);
        if (TipoMoto == MOTO_FINE)
            break;
        cParabola3D arco;
        arco.P0 = P;
        arco.P1 = Pn;
        arco.t0 = T;
        arco.t1 = T + tau;
        arco.V0 = V;
        arco.V1 = VImpatto3D;
        arco.TipoMoto = k;
        if ((k == MOTO_VOLO || k == MOTO_VERTICE) && V.Norm() != 0.0) {
            arco.a0 = a0;
            arco.a1 = a1;
            arco.a2 = a2;
        }
        T += tau;
        const double dx = Pref.x - Pn.x, dy = Pref.y - Pn.y;
        tr.Xmax = std::max(tr.Xmax, std::sqrt(dx * dx + dy * dy));
        archi3D_.push_back(arco);
        P = Pn;
        V = Vn;
        // The end of the motion: held by friction, or slow on ground that cannot let it slide
        // away, or rocking about a rest position; the step cap abandons it.
        if (ArrestoAmmesso) {
            const bool lento = V.Norm() < VELOCITA_ARRESTO_3D;
            if (lento && piega < 0 && TipoMoto == MOTO_VERTICE)
                piega = static_cast<std::ptrdiff_t>(archi3D_.size());
            if (fermo_ || (lento && (!PuoScivolare(P) || ++lenti >= MAX_PASSI_LENTI))) {
                RiposoInPiega(piega);
                break;
            }
            if (!lento) {
                lenti = 0;
                piega = -1;
            }
        }
        if (passi >= PassiMassimi3D()) {
            RisTra = ESITO_NON_CALCOLATA;
            break;
        }
        ElementoCorrente = ElementoDi(cPointR(P.x, P.y));
    }
    return T;
}

bool cDinamicaPunto::AttraversaBarriera(cPointR a, cPointR b) const
{
    if (Terreno == nullptr)
        return false;
    const cPointR lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
    for (int i = 0; i < Terreno->Barriere.count; i++) {
        const size_t ii = static_cast<size_t>(i);
        // A crossing lies within a millimetre of both.
        if (ii < barMin_.size() && (barMax_[ii].x + 0.01 < lo.x || barMin_[ii].x - 0.01 > hi.x ||
                                    barMax_[ii].y + 0.01 < lo.y || barMin_[ii].y - 0.01 > hi.y))
            continue;
        const cPolilinea& pali = Terreno->Barriere[i].Punti;
        for (int h = 0; h + 1 < pali.NPoint(); h++)
            if (IntersezioneSegmenti(a, b, pali[h], pali[h + 1], nullptr) == 3)
                return true;
    }
    return false;
}

void cDinamicaPunto::RiposoInPiega(std::ptrdiff_t inizio)
{
    if (!UnisciRiposoInPiega || inizio < 0 || static_cast<size_t>(inizio) + 1 >= archi3D_.size())
        return;
    cParabola3D a = archi3D_[static_cast<size_t>(inizio)];
    const cParabola3D& z = archi3D_.back();
    // Where the block crawls across a barrier's line the steps stay: the crossing is measured
    // on them.
    auto piano = [](const cPoint3D& p) { return cPointR(p.x, p.y); };
    if (AttraversaBarriera(piano(a.P0), piano(z.P1)))
        return;
    for (size_t k = static_cast<size_t>(inizio); k < archi3D_.size(); k++)
        if (AttraversaBarriera(piano(archi3D_[k].P0), piano(archi3D_[k].P1)))
            return;
    a.P1 = z.P1;
    a.t1 = z.t1;
    a.V1 = z.V1;
    a.TipoMoto = MOTO_ROTOLAMENTO;
    a.a0 = a.a1 = a.a2 = 0.0;
    archi3D_.resize(static_cast<size_t>(inizio));
    archi3D_.push_back(a);
}

bool cDinamicaPunto::ScriviIntestazione3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D Pref, int pos)
{
    BinWriter w = ScrittoreMoto();
    ScriviPunto(w, P);
    ScriviPunto(w, V);
    ScriviPunto(w, A);
    ScriviPunto(w, Pref);
    w.F64(Massa);
    w.I32(pos);
    return w.Ok();
}

cTraiettoria cDinamicaPunto::Calcola3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D Pref, int pos)
{
    cTraiettoria tr;
    terne_.clear();
    Massa = (pos >= 0 && pos < Posizioni.Count()) ? Posizioni[pos].Masso.Peso / GRAVITA : 0.0;
    const cPoint3D Pdato = P, Vdato = V;
    IniziaTraiettoria3D(P, V);
    const bool registra = RegistraMoto();
    if (registra && !ScriviIntestazione3D(Pdato, Vdato, A, Pref, pos))
        ErroreFileMoto = true;
    double T = 0.0;
    // A start with no element under it ends at once with its outcome (and an empty record).
    if (TipoMoto != MOTO_FINE)
        T = Percorri3D(tr, P, V, A, Pref, false);
    tr.Parabole3D.assign(archi3D_.begin(), archi3D_.end());
    tr.Tempo = T;
    tr.Massa = Massa;
    tr.Esito = RisTra;
    tr.Posizione = pos;
    if (registra && !ErroreFileMoto && !ScriviEstrazioni(terne_))
        ErroreFileMoto = true;
    return tr;
}

cTraiettoria cDinamicaPunto::Calcola3D_2(bool* ok)
{
    cTraiettoria tr;
    if (ok != nullptr)
        *ok = false;
    if (FileMoto == nullptr) {
        tr.Esito = ESITO_NON_CALCOLATA;
        return tr;
    }
    BinReader r(FileMoto);
    cPoint3D P, V, A, Pref;
    double massa = 0.0;
    int32_t pos = 0;
    if (!LeggiPunto(r, P) || !LeggiPunto(r, V) || !LeggiPunto(r, A) || !LeggiPunto(r, Pref) ||
        !r.F64(massa) || !r.I32(pos) || !LeggiEstrazioni(r)) {
        tr.Esito = ESITO_NON_CALCOLATA;
        return tr;
    }
    if (ok != nullptr)
        *ok = true;
    Massa = massa;
    IniziaTraiettoria3D(P, V);
    double T = 0.0;
    registraPassaggi_ = false;
    if (TipoMoto != MOTO_FINE)
        T = Percorri3D(tr, P, V, A, Pref, true);
    registraPassaggi_ = true;
    tr.Parabole3D.assign(archi3D_.begin(), archi3D_.end());
    tr.Tempo = T;
    tr.Massa = Massa;
    tr.Esito = RisTra;
    tr.Posizione = pos;
    return tr;
}
