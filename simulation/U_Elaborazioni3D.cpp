// The 3D elaboration: element statistics, overall maxima, unrolled arcs, the crossings of the
// trajectories with the 3D barriers, the sampling sections (the user's and the automatic ones)
// and the errors of the trajectories that ended abnormally.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_Cerchio.h"
#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Barriera3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Progresso.h"
#include "polygons/U_Poligono.h"
#include "simulation/U_CampionaturaSezioni.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Parallelo.h"
#include "ui/U_Errori.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums into means and population variances, then design values.
void StatisticheElemento(cRisElemento& r)
{
    if (r.NPassaggi == 0)
        return;
    const double n = r.NPassaggi;
    r.Vmed /= n;
    r.Hmed /= n;
    r.Etmed /= n;
    r.Ecmed /= n;
    r.Vvar = (r.Vvar - n * r.Vmed * r.Vmed) / n;
    r.Hvar = (r.Hvar - n * r.Hmed * r.Hmed) / n;
    r.Etvar = (r.Etvar - n * r.Etmed * r.Etmed) / n;
    r.Ecvar = (r.Ecvar - n * r.Ecmed * r.Ecmed) / n;
    r.Elaborazioni();
}

// Whether the sampling options can make automatic sections.
bool OpzioniValide() { return OpzCamp.Suddivisione > 0.0 && OpzCamp.Distanza > 0.0; }

} // namespace

double cDinamicaPunto::InclinazioneApparente(const cBarriera3D& b, int h, cPointR u)
{
    const double i = b.Inclinazione[static_cast<size_t>(h)];
    if (!(i > 0.0))
        return 0.0;
    const cPointR A = b.Punti[h], B = b.Punti[h + 1];
    const cPointR d = B - A;
    const double teta = d.x == 0.0 ? kPi / 2.0 : std::atan(d.y / d.x);
    const double nu = cPointR(std::sin(teta), -std::cos(teta)) * u;
    const double lam = RadiantiInGradi(std::atan2(std::tan(GradiInRadianti(std::min(i, 90.0))), std::fabs(nu)));
    return nu >= 0.0 ? lam : -lam;
}

void cDinamicaPunto::BarriereElaborazioni3D()
{
    if (Terreno == nullptr)
        return;
    const int nBarriere = std::min(Terreno->Barriere.count, RisBarriere3D.count);
    if (nBarriere <= 0)
        return;
    // What a trajectory leaves on a barrier: one sample of one tract.
    struct Campione {
        int barriera = 0, tratto = 0;
        double h = 0.0, v = 0.0;
        bool inclinata = false; // crossed below the leaning line (Nmi), else Nmp
    };
    // The samples of each trajectory are found in blocks over the threads and added in the
    // order of the trajectories, as one pass would add them.
    constexpr size_t BLOCCO = 64;
    const size_t nTr = RisCM.Traiettorie.size();
    std::vector<std::vector<Campione>> blocchi((nTr + BLOCCO - 1) / BLOCCO);
    // The terrain's element grid is built on first use: before the threads read it.
    (void)ElementoSotto(cPointR(0.0, 0.0));
    PerOgniInOrdine(
        static_cast<int>(blocchi.size()),
        [&](int blocco) {
            std::vector<Campione>& campioni = blocchi[static_cast<size_t>(blocco)];
            const size_t fine = std::min(nTr, (static_cast<size_t>(blocco) + 1) * BLOCCO);
            for (size_t j = static_cast<size_t>(blocco) * BLOCCO; j < fine; j++)
                for (int b = 0; b < nBarriere; b++) {
                    Campione c;
                    c.barriera = b;
                    if (CampioneBarriera3D(RisCM.Traiettorie[j], b, c.tratto, c.h, c.v, c.inclinata))
                        campioni.push_back(c);
                }
        },
        [&](int blocco) {
            std::vector<Campione>& campioni = blocchi[static_cast<size_t>(blocco)];
            for (const Campione& c : campioni) {
                cRisTrattoBarriera& t = RisBarriere3D[c.barriera].Tratti[c.tratto];
                t.ListaH.Add(c.h);
                t.ListaV.Add(c.v);
                if (c.inclinata)
                    t.Nmi++;
                else
                    t.Nmp++;
            }
            std::vector<Campione>().swap(campioni);
        });
    for (int b = 0; b < nBarriere; b++)
        RisBarriere3D[b].Elaborazioni();
}

bool cDinamicaPunto::CampioneBarriera3D(const cTraiettoria& tr, int b, int& h, double& altezza,
                                        double& velocita, bool& inclinata) const
{
    const cBarriera3D& bar = Terreno->Barriere[b];
    const cRisBarriera3D& ris = RisBarriere3D[b];
    if (tr.Esito == ESITO_NON_CALCOLATA || tr.N3D() == 0 || tr.N2D() != tr.N3D())
        return false;
    const LPointR incroci = tr.IntersezioniBarriera(bar.Punti);
    if (incroci.count == 0)
        return false;
    const std::vector<cParabola> archi2D = tr.Archi2D();
    for (int c = 0; c < incroci.count; c++) {
        const cPointR q = incroci[c];
        // The arc whose plan chord holds the crossing.
        int a = -1;
        for (int k = 0; k < tr.N3D() && a < 0; k++) {
            const cParabola3D& p = tr.Parabole3D[static_cast<size_t>(k)];
            const cSegmento corda(cPointR(p.P0.x, p.P0.y), cPointR(p.P1.x, p.P1.y));
            if (corda.XCont(q))
                a = k;
        }
        if (a < 0)
            continue;
        const cParabola3D& p3 = tr.Parabole3D[static_cast<size_t>(a)];
        const cPointR p0(p3.P0.x, p3.P0.y), p1(p3.P1.x, p3.P1.y);
        const int e = ElementoSotto(q);
        if (e < 0)
            continue;
        const double zq = QuotaElemento(e, q);
        h = bar.Punti.GetLato(q);
        if (h < 0 || h >= bar.NTratti() || h >= ris.Tratti.count)
            continue;
        // The barrier line in the vertical plane of the arc, leaning as the spikes of the
        // flights do, from its foot at the crossing.
        const cPointR u = (p1 - p0).Vers();
        const double lam = GradiInRadianti(InclinazioneApparente(bar, h, u));
        const cPointR Q((q - p0).Norm(), zq);
        const double H = bar.Altezza[static_cast<size_t>(h)];
        const cSegmento S(Q, H, kPi / 2.0 - lam);
        cSegmento E = S;
        E.Prolunga(0.1, 100.0);
        cParabola arco = archi2D[static_cast<size_t>(a)];
        arco.P1.x -= arco.P0.x;
        arco.P0.x = 0.0;
        cPointR X;
        bool incontra = false;
        if (arco.a2 != 0.0) {
            incontra = arco.Intersezione(E, X) != 0;
        } else {
            // A straight piece follows its chord.
            incontra = (IntersezioneSegmenti(arco.P0, arco.P1, E.P1, E.P2, &X) == 3);
        }
        if (!incontra) {
            if (!(S > arco.P1))
                continue;
            X = arco.P1;
        }
        altezza = (Q - X).Norm();
        velocita = arco.GetVelocita(X.x);
        inclinata = S > X;
        return true;
    }
    return false;
}

void cDinamicaPunto::Elaborazioni3D()
{
    // Element statistics: sums into means and population variances, then design values; each
    // element on its own, in blocks over the threads.
    constexpr size_t BLOCCO = 512;
    const size_t nEle = RisCM.RisEle.size();
    PerOgniInOrdine(static_cast<int>((nEle + BLOCCO - 1) / BLOCCO), [&](int b) {
        const size_t fine = std::min(nEle, (static_cast<size_t>(b) + 1) * BLOCCO);
        for (size_t i = static_cast<size_t>(b) * BLOCCO; i < fine; i++)
            StatisticheElemento(RisCM.RisEle[i]);
    }, [](int) {});
    RisCM.SetMassimi3D();
    // The unrolled arcs follow from the 3D arcs: made when they are read, not kept.
    for (cTraiettoria& tr : RisCM.Traiettorie)
        if (tr.Esito != ESITO_NON_CALCOLATA && tr.N2D() == 0)
            tr.SviluppoImplicito();
    BarriereElaborazioni3D();
    GetRisultatiSezioni();
    for (int j = 0; j < RisCM.NTraiettorie(); j++) {
        const int k = RisCM.Traiettorie[static_cast<size_t>(j)].Esito;
        if (k >= 1 && k <= 5)
            AddErrore(1101 + k, 1, 0, j + 1, -1, -1, -1);
    }
}

void cDinamicaPunto::GetRisultatiSezioni()
{
    if (SezCamp.NPoint() > 0)
        SezCamp.Delete(0);
    bool calcolabili = true;
    if (SezCamp.Sezioni.empty() && !OpzCamp.Automatiche)
        return;
    // The area the trajectories cover, once for all the sections.
    double alfa = 0.0;
    const cPoligono area = RisCM.AreaInteressata(&alfa);
    if (!SezCamp.Sezioni.empty()) {
        CampionaSezioni(SezCamp.Sezioni, RisCM.Traiettorie, area, [&](int, int esito) {
            if (!esito)
                calcolabili = false;
        });
    }
    if (OpzCamp.Automatiche) {
        if (!area.IsValid() || !OpzioniValide()) {
            calcolabili = false;
        } else {
            const cPointR c = gPosMassi.Baricentro(Des.TipoAnalisi);
            if (OpzCamp.Forma == 1)
                GetRisSezRetta(c, area, alfa);
            else
                GetRisSezCirconferenza(c, area);
        }
    }
    if (!calcolabili)
        AddErroreCheck(1109, 1, 0, -1, -1, -1, -1);
}

void cDinamicaPunto::GetRisSezRetta(cPointR c, const cPoligono& area, double alfa)
{
    if (!OpzioniValide())
        return;
    const double passo = OpzCamp.Suddivisione;
    const double w = OpzCamp.Distanza;
    const cSegmento L0(c, c + cPointR(std::cos(alfa), std::sin(alfa)));
    MMeter(100, 0);
    // The lines first, then their values.
    std::vector<cSezCampionatura> sezioni;
    for (int famiglia = 0; famiglia < 2; famiglia++) {
        cSegmento L = L0;
        const double spostamento = famiglia == 0 ? -w : w;
        if (famiglia == 1)
            L.Trasla(w);
        for (;;) {
            cPointR A, B;
            if (area.Limiti(L.P1, L.P2, A, B) < 2)
                break;
            if (!area.Contiene((A + B) * 0.5, 1))
                break;
            const double lung = (B - A).Norm();
            const cPointR u = (B - A).Vers();
            const int n = static_cast<int>(std::ceil(lung / passo));
            cPolilinea linea;
            for (int i = 0; i <= n; i++)
                linea.AddF(A + u * (passo * i));
            sezioni.emplace_back(linea);
            L.Trasla(spostamento);
        }
    }
    CampionaSezioni(sezioni, RisCM.Traiettorie, area, [&](int k, int) {
        cSezCampionatura& s = sezioni[static_cast<size_t>(k)];
        s.Automatica = k;
        SezCamp.Add(std::move(s));
        SetPosMeterM(k, 0, 0);
        (void)StopAna(nullptr);
    });
}

void cDinamicaPunto::GetRisSezCirconferenza(cPointR c, const cPoligono& area)
{
    if (!OpzioniValide())
        return;
    const double passo = OpzCamp.Suddivisione;
    const double w = OpzCamp.Distanza;
    double r = std::max(OpzCamp.Raggio, 1.0);
    MMeter(100, 0);
    // The circles grow until one lies wholly outside the area: at most the area's extent.
    const double rMax = r + (area.Pmax() - area.Pmin()).Norm() + (c - area.Pmin()).Norm() + w;
    // The lines first (with their circle), then their values.
    std::vector<cSezCampionatura> sezioni;
    std::vector<int> cerchi;
    int k = 0;
    for (; r <= rMax; k++) {
        const Cerchio cerchio(c, r);
        int n = 0;
        std::vector<cPointR> x = cerchio.Intersezione(area, n);
        if (n < 2) {
            const std::vector<cPointR> p = cerchio.PuntiPoligono(static_cast<int>(std::ceil(2.0 * kPi * r / passo)));
            size_t primo = 0;
            while (primo < p.size() && !area.Contiene(p[primo], 1))
                primo++;
            if (primo == p.size())
                break;
            cPolilinea linea;
            for (size_t i = primo; i < p.size(); i++)
                linea.AddF(p[i]);
            linea.AddF(p[0]);
            sezioni.emplace_back(linea);
            cerchi.push_back(k);
        } else {
            cerchio.OrdinaPunti(n, x.data());
            for (int j = 0; j < n; j++) {
                const cPointR a = x[static_cast<size_t>(j)], b = x[static_cast<size_t>((j + 1) % n)];
                const Cerchio arco(a, b, c, r);
                const std::vector<cPointR> p = arco.PuntiPoligono(static_cast<int>(std::ceil(arco.Length() / passo)));
                size_t i = 0;
                while (i < p.size() && !area.Contiene(p[i], 1))
                    i++;
                cPolilinea linea;
                while (i < p.size() && area.Contiene(p[i], 1))
                    linea.AddF(p[i++]);
                if (linea.NPoint() < 2)
                    continue;
                sezioni.emplace_back(linea);
                cerchi.push_back(k);
            }
        }
        r += w;
    }
    // The meter moves once per circle, after its last section.
    CampionaSezioni(sezioni, RisCM.Traiettorie, area, [&](int i, int esito) {
        const int cerchio = cerchi[static_cast<size_t>(i)];
        cSezCampionatura& s = sezioni[static_cast<size_t>(i)];
        if (esito) {
            s.Automatica = cerchio;
            SezCamp.Add(std::move(s));
        }
        if (static_cast<size_t>(i) + 1 == cerchi.size() || cerchi[static_cast<size_t>(i) + 1] != cerchio) {
            SetPosMeterM(cerchio, 0, 0);
            (void)StopAna(nullptr);
        }
    });
}
