// The 3D engine's flight step: the search for the impact of a flight in the vertical section of
// the terrain along its horizontal direction, the passages over the elements flown over, and
// the rebound with restitution coefficients drawn within the ranges of the element hit.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_Numerici.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Random.h"
#include "simulation/U_PercorsoSezione.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Horizontal speed below which a flight counts as vertical: its curve in the section would be
// too steep to solve.
constexpr double VH_MINIMA = 1e-8;

// Whether a flight from p0 with velocity w runs into the ground of the section side lato at
// once: it starts on the side's first point and does not head above the side's line.
bool EntraSubito(cPointR p0, cPointR w, const cSegmento& lato)
{
    const cPointR d = lato.P2 - lato.P1;
    const double l = d.Norm();
    if (!(l > 0.0) || (p0 - lato.P1).Norm() > 1e-9)
        return false;
    return (d ^ w) <= 1e-9 * l * w.Norm();
}

} // namespace

double cDinamicaPunto::Gittata(cPointR V, cPointR A, double z0, double z1)
{
    double D = 4.0 * V.y * V.y - 8.0 * A.y * (z0 - z1);
    if (std::fabs(D) < 1e-10)
        D = 0.0;
    double gittata = 50.0;
    if (D >= 0.0 && A.y != 0.0) {
        const double t = (-2.0 * V.y - std::sqrt(D)) / (2.0 * A.y);
        gittata = t * V.x;
    }
    return std::max(gittata, 10.0);
}

void cDinamicaPunto::GetRandomK(cPointR r1, cPointR r2, double& k1, double& k2)
{
    k1 = Estrai(r1.x, r1.y);
    k2 = Estrai(r2.x, r2.y);
}

int cDinamicaPunto::CercaImpatto(cPoint3D P, cPointR u, double vh, double vz, double az, cPointR& X)
{
    sez_.Svuota();
    NIntersezioniBarriere = 0;
    const cPointR O(P.x, P.y);
    const double L = Gittata(cPointR(vh, vz), cPointR(0.0, az), P.z, Terreno->LimiteInf.z);
    const cPointR fine = O + u * L;
    const cPointR p0(0.0, P.z), w(vh, vz);
    CoefficientiParabola(p0, w, cPointR(0.0, az));

    // The spikes of the barriers the section's plan trace crosses. The section ends at the
    // first element edge beyond its reach, or at the mesh boundary: the model's diagonal bounds
    // how far beyond.
    std::vector<Spuntone> spunt;
    if (Terreno->Barriere.count > 0) {
        const cPoint3D d = Terreno->LimiteSup - Terreno->LimiteInf;
        Spuntoni(O, u, L + std::sqrt(d.x * d.x + d.y * d.y) + 1.0, spunt);
    }
    size_t prossimo = 0;

    // The sides of the section are tested in order as they are built; the first one met wins.
    int provati = 0;
    auto cerca = [&]() {
        for (; provati < sez_.NLati(); provati++) {
            const size_t j = static_cast<size_t>(provati);
            const cSegmento lato(cPointR(sez_.s[j], sez_.z[j]), cPointR(sez_.s[j + 1], sez_.z[j + 1]));
            if (lato.Dim().Norm2() < 1e-32)
                continue;
            if (provati == 0 && EntraSubito(p0, w, lato)) {
                // From an edge into the element beyond it, whose ground rises across the flight
                // (a concave fold): the block meets it where it starts.
                X = p0;
                return provati;
            }
            cPointR Q;
            if (IntersezioneLatoTraiettoria(p0, w, lato, Q) && Q.x >= 0.0) {
                X = Q;
                return provati;
            }
        }
        return -1;
    };
    // A side of the ground, with the spikes standing on it, is added once the point after its
    // end is known (so that the section's last side is known as such).
    const int e0 = ElementoCorrente >= 0 && ElementoCorrente < NElementi ? ElementoCorrente : ElementoSotto(O);
    auto conta = [&]() { NIntersezioniBarriere = static_cast<int32_t>(prossimo); };
    cPercorsoSezione percorso(*Terreno, O, fine, e0);
    if (!UsaIndiceElementi) {
        // Plain: the whole section, then the search.
        std::vector<double> ps, pz;
        std::vector<int32_t> pc;
        double s = 0.0, z = 0.0;
        int32_t c = 0;
        while (percorso.Prossimo(s, z, c)) {
            ps.push_back(s);
            pz.push_back(z);
            pc.push_back(c);
        }
        const int n = static_cast<int>(ps.size()) - 1;
        for (int i = 0; i < n && pc[static_cast<size_t>(i)] >= 0; i++) {
            const size_t k = static_cast<size_t>(i);
            AggiungiLato(ps[k], pz[k], ps[k + 1], pz[k + 1], pc[k], spunt, prossimo, i == n - 1);
        }
        conta();
        const int lato = cerca();
        return lato >= 0 ? sez_.cod[static_cast<size_t>(lato)] : -1;
    }
    double s[3], z[3];
    int32_t c[3];
    int n = 0;
    while (n < 3 && percorso.Prossimo(s[n], z[n], c[n]))
        n++;
    while (n >= 2) {
        const bool ultimo = n == 2;
        if (c[0] < 0)
            break;
        AggiungiLato(s[0], z[0], s[1], z[1], c[0], spunt, prossimo, ultimo);
        conta();
        const int lato = cerca();
        if (lato >= 0) {
            // The rest of the section is not needed.
            return sez_.cod[static_cast<size_t>(lato)];
        }
        s[0] = s[1], z[0] = z[1], c[0] = c[1];
        s[1] = s[2], z[1] = z[2], c[1] = c[2];
        n--;
        if (n == 2 && percorso.Prossimo(s[2], z[2], c[2]))
            n = 3;
    }
    return -1;
}

int cDinamicaPunto::GetIntersezioneProfilo3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& out)
{
    NIntersezioniBarriere = 0;
    a0 = a1 = a2 = 0.0;
    const double vh = std::sqrt(V.x * V.x + V.y * V.y);
    if (vh < VH_MINIMA || TipoMoto != MOTO_VOLO) {
        if (TipoMoto != MOTO_VERTICE) {
            if (V.z <= 0.0) {
                const int sotto = ElementoSotto(cPointR(P.x, P.y));
                out = cPoint3D(P.x, P.y, sotto >= 0 ? QuotaElemento(sotto, cPointR(P.x, P.y)) : 1e20);
            } else {
                const double t = -V.z / A.z;
                out = P + V * t + A * (t * t * 0.5);
            }
        } else {
            out = P;
        }
        int e = ElementoCorrente;
        if (e == -1)
            e = ElementoSotto(cPointR(out.x, out.y));
        // The section left by the last roll serves an impact at its edge when it runs over the
        // element hit; otherwise no passage is recorded.
        bool tiene = false;
        for (int j = 0; j < sez_.NLati() && !tiene; j++)
            tiene = sez_.cod[static_cast<size_t>(j)] == e;
        if (!tiene)
            sez_.Svuota();
        return e;
    }
    const cPointR u(V.x / vh, V.y / vh);
    cPointR X;
    const int codice = CercaImpatto(P, u, vh, V.z, A.z, X);
    if (codice < 0)
        return -1;
    sImpatto_ = X.x;
    out = cPoint3D(P.x + u.x * X.x, P.y + u.y * X.x, X.y);
    return codice;
}

double cDinamicaPunto::MotoRimbalzo3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& Pe,
                                      cPoint3D& Ve, int, double* kT, double* kN, int replay)
{
    const double vh = std::sqrt(V.x * V.x + V.y * V.y);
    const bool orizzontale = vh >= VH_MINIMA && TipoMoto == MOTO_VOLO;
    const cPointR p(P.x, P.y);
    // A start over an element lies within the triangulation's outline (or on it); elsewhere the
    // outline decides.
    if (ElementoSotto(p) < 0 && !Terreno->Contorno.Contiene(p, 1)) {
        Ve = cPoint3D();
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_FUORI_POLE;
        return 0.001;
    }
    cPoint3D Pi;
    const int codice = GetIntersezioneProfilo3D(P, V, A, Pi);
    ElementoCorrente = codice;
    if (codice == -1) {
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_NO_INTERSEZIONE_PROFILO;
        return 0.001;
    }
    // The passages over the elements flown over, up to the side hit. The two pieces of a side
    // split by a spike count as one passage.
    {
        int ultimo = -1;
        for (int j = 0; j < sez_.NLati(); j++) {
            const int c = sez_.cod[static_cast<size_t>(j)];
            if (c < NElementi && c != ultimo) {
                if (registraPassaggi_)
                    SetResultElemento(j, P, Pi, V, A);
                ultimo = c;
            }
            if (c == codice)
                break;
        }
    }
    // The apex of a vertical throw: the loop must not stop there.
    if (TipoMoto != MOTO_VERTICE && !orizzontale && V.z > 0.0) {
        Pe = Pi;
        const double t = -V.z / A.z;
        Ve = cPoint3D(V.x, V.y, 0.0);
        ArrestoAmmesso = 0;
        VImpatto3D = Ve;
        return t;
    }
    // The element hit: a terrain element, or the one a barrier span offers.
    const bool barriera = !(codice >= 0 && codice < NElementi);
    std::optional<cElemento> virtuale;
    const cElemento* pE = nullptr;
    if (!barriera) {
        pE = &Elementi[codice];
        // At an edge the block arrives along the element it leaves, a hair below the one it
        // meets: its rebound starts on the surface.
        if (TipoMoto == MOTO_VERTICE)
            Pi.z = std::max(Pi.z, QuotaElemento(codice, cPointR(Pi.x, Pi.y)));
    } else {
        ElementoCorrente = -1;
        if (codice >= IEleBar && codice < IEleBar + Terreno->Barriere.count) {
            virtuale = SetElementoBarriera(codice - IEleBar, Pi);
            pE = &*virtuale;
        } else {
            TipoMoto = MOTO_FINE;
            RisTra = ESITO_NO_ELEMENTO;
            return 0.001;
        }
    }
    const cElemento& E = *pE;
    // Flight time: along the section for a flight, from the vertical motion for a fall (a
    // block thrown down falls faster than one released), none at an edge.
    double t = 0.0;
    if (orizzontale) {
        t = sImpatto_ / vh;
    } else if (TipoMoto != MOTO_VERTICE) {
        const double g = -A.z;
        const double dz = std::max(0.0, P.z - Pi.z);
        t = g > 0.0 ? (V.z + std::sqrt(V.z * V.z + 2.0 * g * dz)) / g : 0.0;
    }
    const cPoint3D Vi = TipoMoto == MOTO_VERTICE ? V : V + A * t;
    VImpatto3D = Vi;
    cPoint3D v = E.ToLocal(Vi);
    v.z = -v.z;

    const cPointR rKt = E.Kt(), rKn = E.Kn();
    double kt = rKt.x, kn = rKn.x;
    if (Opzioni.TipoAnalisi == 1) {
        // Both are drawn whatever the switches, so that the sequence of draws does not depend
        // on them.
        GetRandomK(rKt, rKn, kt, kn);
        if (Opzioni.VarKt == 0)
            kt = rKt.x;
        if (Opzioni.VarKn == 0)
            kn = rKn.x;
    }
    if (replay) {
        if (kT != nullptr)
            kt = *kT;
        if (kN != nullptr)
            kn = *kN;
    } else {
        if (kT != nullptr)
            *kT = kt;
        if (kN != nullptr)
            *kN = kn;
    }
    v.x *= kt;
    v.y *= kt;
    v.z *= kn;
    Ve = E.ToGlobal(v);
    Pe = Pi;
    const int precedente = TipoMoto;
    TipoMoto = MOTO_VOLO;
    const double ve = Ve.Norm();
    if (ve < 1e-6) {
        // No rebound: the block lies on the element hit (a barrier lets it fall).
        if (!barriera)
            TipoMoto = MOTO_ROTOLAMENTO;
        return t;
    }
    if (std::fabs((Ve / ve) * E.e2) < 0.01) {
        TipoMoto = MOTO_ROTOLAMENTO;
        return t;
    }
    if (precedente != MOTO_VERTICE && Opzioni.RotolamentoVoloBreve == 1 && (P - Pi).Norm() < 0.02) {
        // After a very short flight the block rolls on with the speed of its rebound, along the
        // plane.
        const double vp = std::sqrt(v.x * v.x + v.y * v.y);
        const double f = vp > 0.0 ? v.Norm() / vp : 1.0;
        v.x *= f;
        v.y *= f;
        v.z = 0.0;
        Ve = E.ToGlobal(v);
        TipoMoto = MOTO_ROTOLAMENTO;
        if (Ve.Norm() < 1e-6)
            TipoMoto = barriera ? MOTO_VOLO : MOTO_ROTOLAMENTO;
    }
    return t;
}
