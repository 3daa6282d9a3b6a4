// The 2D elaboration: section results along the work area, barrier passages and the barrier
// verification with its numbered errors.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_Numerici.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Progresso.h"
#include "simulation/U_Parallelo.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The sample of trajectory tr at section i through its arc k.
void Accumula(cRisSezione& rs, int i, const cTraiettoria& tr, int k, double yi)
{
    const size_t j = static_cast<size_t>(i);
    const double x = rs.X[j];
    double h = 0.0, v = 0.0, Ec = 0.0, Et = 0.0;
    tr.GetResultArco(k, x, yi, h, v, Ec, Et);
    const double dh = h - yi;
    rs.Hmax[j] = std::max(rs.Hmax[j], dh);
    rs.Vmax[j] = std::max(rs.Vmax[j], v);
    rs.Ecmax[j] = std::max(rs.Ecmax[j], Ec);
    rs.Etmax[j] = std::max(rs.Etmax[j], Et);
    // Means and variances are not kept in 2D: the profile diagrams show maxima and design
    // values, and those arrays stay 0.
    if (x < tr.Xmax)
        rs.Nm[j] += 1.0;
    rs.ListeH[j].Add(dh);
    rs.ListeV[j].Add(v);
}

} // namespace

void cDinamicaPunto::Sezioni(bool semplice)
{
    const int N = std::max(1, static_cast<int>(Des.NIntervalli));
    RisCM.NSezioni = N + 1;
    cRisSezione& rs = RisCM.RisSez;
    rs.Alloca(N + 1);
    MMeter(N + 1, 0);
    const double delta = (Est.Max.x - Est.Min.x) / N;
    std::vector<double> y(static_cast<size_t>(N) + 1, 0.0);
    for (int i = 0; i <= N; i++) {
        const size_t j = static_cast<size_t>(i);
        rs.X[j] = Est.Min.x + i * delta;
        double yi = 0.0;
        if (ProfiloCalcolo.Ordinata(cPointR(rs.X[j], 0.0), yi))
            y[j] = yi;
    }

    if (semplice || !(delta > 0.0)) {
        // Every abscissa asks every trajectory for the first arc covering it.
        for (int i = 0; i <= N; i++)
            for (const cTraiettoria& tr : RisCM.Traiettorie) {
                if (tr.Esito == ESITO_NON_CALCOLATA)
                    continue;
                const int k = tr.GetCurva(rs.X[static_cast<size_t>(i)]);
                if (k >= 0)
                    Accumula(rs, i, tr, k, y[static_cast<size_t>(i)]);
            }
    } else {
        // Each trajectory's arcs are laid over the sorted abscissas once: the first arc that
        // covers an abscissa answers for it, as in the lookup of the trajectory. The abscissas
        // are split in blocks over the threads, each block going through all the trajectories
        // in order: every abscissa takes its samples in the order of one pass.
        const size_t blocco = std::max<size_t>(1, (static_cast<size_t>(N) + 1 + 31) / 32);
        const size_t nBlocchi = (static_cast<size_t>(N) + blocco) / blocco;
        PerOgniInOrdine(static_cast<int>(nBlocchi), [&](int b) {
            const size_t a = static_cast<size_t>(b) * blocco;
            const size_t fine = std::min(rs.X.size(), a + blocco);
            std::vector<int> primo(fine - a);
            for (const cTraiettoria& tr : RisCM.Traiettorie) {
                if (tr.Esito == ESITO_NON_CALCOLATA)
                    continue;
                std::fill(primo.begin(), primo.end(), -1);
                for (int k = 0; k < tr.N2D(); k++) {
                    const cParabola& p = tr.Parabole[static_cast<size_t>(k)];
                    const double xa = rmin(p.P0.x, p.P1.x), xb = rmax(p.P0.x, p.P1.x);
                    if (!(xa < xb))
                        continue;
                    const auto inizio = rs.X.begin() + static_cast<std::ptrdiff_t>(a);
                    size_t i = static_cast<size_t>(
                        std::lower_bound(inizio, rs.X.begin() + static_cast<std::ptrdiff_t>(fine), xa) - rs.X.begin());
                    for (; i < fine && rs.X[i] < xb; i++)
                        if (primo[i - a] < 0)
                            primo[i - a] = k;
                }
                for (size_t i = a; i < fine; i++)
                    if (primo[i - a] >= 0)
                        Accumula(rs, static_cast<int>(i), tr, primo[i - a], y[i]);
            }
        }, [](int) {});
    }

    // The design values of each abscissa on its own, over the threads; the meter moves here.
    const double franco = FrancoDiProgetto();
    PerOgniInOrdine(N + 1, [&](int i) {
        const size_t j = static_cast<size_t>(i);
        const Lista<double>& H = rs.ListeH[j];
        const Lista<double>& V = rs.ListeV[j];
        const double dH = ParametriProgetto(H);
        const double dV = ParametriProgetto(V);
        rs.HdMEL[j] = H.count > 0 ? Norma.GAltezza(1) * dH + franco : 0.0;
        rs.HdSEL[j] = H.count > 0 ? Norma.GAltezza(0) * dH + franco : 0.0;
        rs.VdMEL[j] = Norma.GVelocita(1) * dV;
        rs.VdSEL[j] = Norma.GVelocita(0) * dV;
        rs.EcdMEL[j] = EnergiaCineticaDiProgetto(1, rs.VdMEL[j]);
        rs.EcdSEL[j] = EnergiaCineticaDiProgetto(0, rs.VdSEL[j]);
    }, [](int i) {
        SetPosMeterM(i, 0, 0);
        // Lets pending window events through; the elaboration itself cannot be stopped.
        (void)StopAna(nullptr);
    });
    RisCM.SetMassimi2D();
}

void cDinamicaPunto::ElaborazioniSezioniSemplice() { Sezioni(true); }

void cDinamicaPunto::Elaborazioni()
{
    Sezioni(false);

    const int nb = ProfiloCalcolo.NBarriere();
    if (RisBarriere.count < nb)
        VSDiagnostic("Risultati delle barriere non preparati: " + std::to_string(RisBarriere.count) +
                     " di " + std::to_string(nb));
    const int nBarriere = std::min(nb, RisBarriere.count);
    // Each barrier's foot and line, leaning as the barrier does.
    std::vector<cPointR> piedi;
    std::vector<cSegmento> linee;
    for (int k = 0; k < nBarriere; k++) {
        RisBarriere[k].Tratto.Azzera();
        const cBarriera& bar = ProfiloCalcolo.Barriere[static_cast<size_t>(k)];
        piedi.push_back(k < Profilo.NBarriere() ? Profilo.Barriere[static_cast<size_t>(k)].GetPos()
                                                : cPointR(bar.X, bar.QuotaBase));
        linee.emplace_back(piedi.back(), 10000.0, (90.0 - bar.Inclinazione) * GRADI_RADIANTI);
    }
    // What a trajectory leaves on a barrier: a passage over it (Nmp) or a stop on it (Nmi).
    struct Campione {
        int barriera = 0;
        double h = 0.0, v = 0.0;
        bool fermato = false;
    };
    // Found in blocks of trajectories over the threads, added in the order of the trajectories.
    constexpr size_t BLOCCO = 256;
    const size_t nTr = RisCM.Traiettorie.size();
    std::vector<std::vector<Campione>> blocchi(nBarriere > 0 ? (nTr + BLOCCO - 1) / BLOCCO : 0);
    PerOgniInOrdine(static_cast<int>(blocchi.size()), [&](int blocco) {
        std::vector<Campione>& campioni = blocchi[static_cast<size_t>(blocco)];
        const size_t fine = std::min(nTr, (static_cast<size_t>(blocco) + 1) * BLOCCO);
        for (size_t j = static_cast<size_t>(blocco) * BLOCCO; j < fine; j++) {
            const cTraiettoria& tr = RisCM.Traiettorie[j];
            if (tr.Esito == ESITO_NON_CALCOLATA)
                continue;
            for (int k = 0; k < nBarriere; k++) {
                const cPointR B = piedi[static_cast<size_t>(k)];
                if (tr.Barriera == -2) {
                    for (const cParabola& p : tr.Parabole) {
                        cPointR Q;
                        if (p.Intersezione(linee[static_cast<size_t>(k)], Q)) {
                            campioni.push_back({k, (Q - B).Norm(), p.GetVelocita(Q.x), false});
                            break;
                        }
                    }
                } else if (tr.Barriera == k && tr.ArcoBarriera >= 0 && tr.ArcoBarriera < tr.N2D()) {
                    const cParabola& p = tr.Parabole[static_cast<size_t>(tr.ArcoBarriera)];
                    campioni.push_back({k, (p.P1 - B).Norm(), p.V1.Norm(), true});
                }
            }
        }
    }, [&](int blocco) {
        std::vector<Campione>& campioni = blocchi[static_cast<size_t>(blocco)];
        for (const Campione& c : campioni) {
            cRisTrattoBarriera& ris = RisBarriere[c.barriera].Tratto;
            ris.ListaH.Add(c.h);
            ris.ListaV.Add(c.v);
            if (c.fermato)
                ris.Nmi++;
            else
                ris.Nmp++;
        }
        std::vector<Campione>().swap(campioni);
    });
    for (int k = 0; k < nBarriere; k++)
        RisBarriere[k].Tratto.Elaborazioni();

    for (int i = 0; i < RisCM.NTraiettorie(); i++)
        if (RisCM.Traiettorie[static_cast<size_t>(i)].Esito == ESITO_NON_CALCOLATA)
            AddErrore(1106, 1, 0, i + 1, -1, -1, -1);
}

void cDinamicaPunto::ResBarriere(int is3D)
{
    EliminaErrore(1110);
    EliminaErrore(1111);
    EliminaErrore(1112);
    if (is3D) {
        // The capacities of the spans come from the 3D barriers of the terrain model.
        for (int k = 0; k < Profilo3D.Barriere.count && k < RisBarriere3D.count; k++) {
            const cRisBarriera3D& r = RisBarriere3D[k];
            if (r.GetFSResistenza(1) < 1.0)
                AddErrore(1110, 3, 0, k + 1, -1, -1, -1);
            if (OpzAna.VerificaSEL && r.GetFSResistenza(0) < 1.0)
                AddErrore(1111, 1, 0, k + 1, -1, -1, -1);
            if (r.GetFSAltezza(1) < 1.0)
                AddErrore(1112, 1, 0, k + 1, -1, -1, -1);
        }
        return;
    }
    for (int k = 0; k < Profilo.NBarriere() && k < RisBarriere.count; k++) {
        const cRisBarriera& r = RisBarriere[k];
        if (r.GetFSResistenza(1) < 1.0)
            AddErrore(1110, 1, 0, k + 1, -1, -1, -1);
        if (OpzAna.VerificaSEL && r.GetFSResistenza(0) < 1.0)
            AddErrore(1111, 1, 0, k + 1, -1, -1, -1);
        if (r.GetFSAltezza(1) < 1.0)
            AddErrore(1112, 1, 0, k + 1, -1, -1, -1);
    }
}
