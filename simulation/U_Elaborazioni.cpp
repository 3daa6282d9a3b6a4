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
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"

#include <algorithm>
#include <cmath>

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
        // covers an abscissa answers for it, as in the lookup of the trajectory.
        std::vector<int> primo(static_cast<size_t>(N) + 1);
        for (const cTraiettoria& tr : RisCM.Traiettorie) {
            if (tr.Esito == ESITO_NON_CALCOLATA)
                continue;
            std::fill(primo.begin(), primo.end(), -1);
            for (int k = 0; k < tr.N2D(); k++) {
                const cParabola& p = tr.Parabole[static_cast<size_t>(k)];
                const double xa = rmin(p.P0.x, p.P1.x), xb = rmax(p.P0.x, p.P1.x);
                if (!(xa < xb))
                    continue;
                size_t i = static_cast<size_t>(std::lower_bound(rs.X.begin(), rs.X.end(), xa) -
                                               rs.X.begin());
                for (; i < rs.X.size() && rs.X[i] < xb; i++)
                    if (primo[i] < 0)
                        primo[i] = k;
            }
            for (int i = 0; i <= N; i++)
                if (primo[static_cast<size_t>(i)] >= 0)
                    Accumula(rs, i, tr, primo[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
        }
    }

    const double franco = FrancoDiProgetto();
    for (int i = 0; i <= N; i++) {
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
        SetPosMeterM(i, 0, 0);
        // Lets pending window events through; the elaboration itself cannot be stopped.
        (void)StopAna(nullptr);
    }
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
    for (int k = 0; k < nb && k < RisBarriere.count; k++) {
        cRisTrattoBarriera& ris = RisBarriere[k].Tratto;
        ris.Azzera();
        const cBarriera& bar = ProfiloCalcolo.Barriere[static_cast<size_t>(k)];
        const cPointR B = k < Profilo.NBarriere() ? Profilo.Barriere[static_cast<size_t>(k)].GetPos()
                                                  : cPointR(bar.X, bar.QuotaBase);
        const cSegmento L(B, 10000.0, (90.0 - bar.Inclinazione) * GRADI_RADIANTI);
        for (const cTraiettoria& tr : RisCM.Traiettorie) {
            if (tr.Esito == ESITO_NON_CALCOLATA)
                continue;
            if (tr.Barriera == -2) {
                for (const cParabola& p : tr.Parabole) {
                    cPointR Q;
                    if (p.Intersezione(L, Q)) {
                        ris.ListaH.Add((Q - B).Norm());
                        ris.ListaV.Add(p.GetVelocita(Q.x));
                        ris.Nmp++;
                        break;
                    }
                }
            } else if (tr.Barriera == k && tr.ArcoBarriera >= 0 && tr.ArcoBarriera < tr.N2D()) {
                const cParabola& p = tr.Parabole[static_cast<size_t>(tr.ArcoBarriera)];
                ris.ListaH.Add((p.P1 - B).Norm());
                ris.ListaV.Add(p.V1.Norm());
                ris.Nmi++;
            }
        }
        ris.Elaborazioni();
    }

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
