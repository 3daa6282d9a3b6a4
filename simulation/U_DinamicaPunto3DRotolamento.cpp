// The 3D engine's rolling and sliding on the elements: a point sliding with Coulomb friction on
// the plane of one element, from rest, in a straight line or along a curved path, until it stops,
// is thrown back by a barrier or crosses an edge, where the fold decides what follows.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Barriera3D.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Contatto.h"

#include <algorithm>
#include <cmath>

namespace {

// Time step of the curved motion, s.
constexpr double DT_CURVA = 0.001;
// Steps of the curved motion on one element before the trajectory is abandoned (1000 s).
constexpr int MAX_PASSI_CURVA = 1000000;
// Plan directions within this sine of each other count as parallel: the motion is straight.
constexpr double SENO_PARALLELO = 1e-9;
// Slopes below this (radians) count as level.
constexpr double PENDENZA_NULLA = 1e-9;

cPointR Piano(const cPoint3D& p) { return cPointR(p.x, p.y); }

// Whether the plan directions of v and a are parallel or opposite (a straight path).
bool Parallele(const cPoint3D& v, const cPoint3D& a)
{
    const double nv = std::hypot(v.x, v.y), na = std::hypot(a.x, a.y);
    if (nv == 0.0 || na == 0.0)
        return true;
    return std::fabs(v.x * a.y - v.y * a.x) <= SENO_PARALLELO * nv * na;
}

// The smallest root in (0, tmax] of c + b t + h t^2 (h = a / 2) where the value turns negative
// (the path leaves the side's half-plane); -1 when none.
double PrimaRadice(double c, double b, double h, double tmax)
{
    double r[2];
    int n = 0;
    if (h == 0.0) {
        if (b != 0.0)
            r[n++] = -c / b;
    } else {
        const double D = b * b - 4.0 * h * c;
        if (D >= 0.0) {
            const double q = -0.5 * (b + std::copysign(std::sqrt(D), b));
            if (q != 0.0) {
                r[n++] = q / h;
                r[n++] = c / q;
            } else {
                r[n++] = 0.0;
            }
        }
    }
    double best = -1.0;
    for (int i = 0; i < n; i++) {
        const double t = r[i];
        if (!(t > 0.0) || t > tmax)
            continue;
        // Leaving: the value's derivative there is negative (or the path only touches).
        if (b + 2.0 * h * t > 0.0)
            continue;
        if (best < 0.0 || t < best)
            best = t;
    }
    return best;
}

// Where the ray from G along dir leaves the element (G inside it or on its outline) and the
// side it leaves through; lato -1 when the ray leaves through no side.
cPointR UscitaRaggio(const cElemento& E, const Lista<cPoint3D>& nodi, cPointR G, cPointR dir, int& lato)
{
    lato = -1;
    double tmin = 0.0;
    for (int k = 0; k < E.NVertici; k++) {
        const cPoint3D& A0 = nodi[E.Nodi[k]];
        const cPoint3D& B0 = nodi[E.Nodi[(k + 1) % E.NVertici]];
        const cPointR e(B0.x - A0.x, B0.y - A0.y);
        // The ray heads out of the counter-clockwise element across this side.
        const double den = e ^ dir;
        if (!(den < 0.0))
            continue;
        const double t = (e ^ (G - cPointR(A0.x, A0.y))) / -den;
        if (lato < 0 || t < tmin) {
            tmin = t;
            lato = k;
        }
    }
    return G + dir * std::max(0.0, tmin);
}

} // namespace

// ------------------------------------------------------------------------------- start

void cDinamicaPunto::GetTipoMoto3D(cPoint3D& P, cPoint3D& V)
{
    ElementoCorrente = ElementoSotto(Piano(P));
    if (ElementoCorrente < 0) {
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_NO_ELEMENTO;
        return;
    }
    const cElemento& E = Elementi[ElementoCorrente];
    const double z = QuotaElemento(ElementoCorrente, Piano(P));
    if (P.z < z)
        P.z = z;
    TipoMoto = MOTO_VOLO;
    if (std::fabs(z - P.z) >= 0.001)
        return;
    const double v = V.Norm();
    if (v == 0.0) {
        TipoMoto = MOTO_ROTOLAMENTO;
        return;
    }
    const double c = (V / v) * E.e2;
    if (c < 0.0 || std::fabs(c) < 0.0001) {
        TipoMoto = MOTO_ROTOLAMENTO;
        cPoint3D l = E.ToLocal(V);
        l.z = 0.0;
        V = E.ToGlobal(l);
    }
}

// ------------------------------------------------------------------------------- folds

int cDinamicaPunto::Piega(int e, int f, const cPoint3D& d) const
{
    const cElemento& E = Elementi[e];
    const cElemento& F = Elementi[f];
    if (PiegaTrascurabile(E.e2, F.e2))
        return 0;
    double s = (F.e2 ^ E.e2) * d;
    if (std::fabs(s) < 1e-12)
        s = 0.0;
    return s > 0.0 ? 1 : (s < 0.0 ? -1 : 0);
}

cPoint3D cDinamicaPunto::SulPiano(int f, const cPoint3D& V) const
{
    if (f < 0 || f >= NElementi)
        return V;
    const cElemento& F = Elementi[f];
    cPoint3D l = F.ToLocal(V);
    l.z = 0.0;
    const double n = std::hypot(l.x, l.y);
    const double v = V.Norm();
    if (n == 0.0)
        return V;
    l.x *= v / n;
    l.y *= v / n;
    return F.ToGlobal(l);
}

void cDinamicaPunto::ImpostaMotoSuccessivo(const cElemento& E, int lato)
{
    const int n = E.Adiacenti[lato];
    ElementoCorrente = n;
    if (n < 0 || n >= NElementi) {
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_ERRORE;
        return;
    }
    // The edge seen along its direction in the element's counter-clockwise order: a positive
    // fold is concave (the block meets the next element), a negative one convex (it falls away).
    const cElemento& En = Elementi[n];
    if (PiegaTrascurabile(E.e2, En.e2)) {
        TipoMoto = MOTO_ROTOLAMENTO;
        return;
    }
    double s = (En.e2 ^ E.e2) * E.DirLato(lato);
    if (std::fabs(s) < 1e-12)
        s = 0.0;
    TipoMoto = s < 0.0 ? MOTO_VOLO : (s > 0.0 ? MOTO_VERTICE : MOTO_ROTOLAMENTO);
}

// ------------------------------------------------------------------------------- barriers

int cDinamicaPunto::GetBarriera(cPoint3D P1, cPoint3D P2, cPointR& X) const
{
    const cPointR a = Piano(P1), b = Piano(P2);
    X = a + cPointR(100000.0, 100000.0);
    double dmin = (X - a).Norm();
    int r = -1;
    if (Terreno == nullptr)
        return r;
    const cPointR lo(std::min(a.x, b.x), std::min(a.y, b.y)), hi(std::max(a.x, b.x), std::max(a.y, b.y));
    for (int i = 0; i < Terreno->Barriere.count; i++) {
        const size_t ii = static_cast<size_t>(i);
        if (ii < barMin_.size() &&
            (barMax_[ii].x < lo.x || barMin_[ii].x > hi.x || barMax_[ii].y < lo.y || barMin_[ii].y > hi.y))
            continue;
        const cPolilinea& pt = Terreno->Barriere[i].Punti;
        for (int h = 0; h + 1 < pt.NPoint(); h++) {
            cPointR q;
            if (IntersezioneSegmenti(a, b, pt[h], pt[h + 1], &q) != 3)
                continue;
            const double d = (q - a).Norm();
            if ((q - a).Norm2() >= 1e-16 && d < dmin) {
                X = q;
                dmin = d;
                r = i;
            }
        }
    }
    return r;
}

double cDinamicaPunto::IntersezioneRotolamentoBarriera(const cElemento& E, cPoint3D Gend,
                                                       cPoint3D Pl, cPoint3D Vl, cPoint3D a,
                                                       cPoint3D b, cPoint3D& Pe, cPoint3D& Ve, int)
{
    cPointR X;
    const int k = GetBarriera(E.ToGlobal(Pl), Gend, X);
    if (k < 0)
        return -1e20;
    const cPoint3D Xg(X, QuotaSu(E, X));
    const cPoint3D Xl = E.ToLocal(Xg);
    const double t = GetTempo(Pl, Xl, Vl, a, b);
    VImpatto3D = E.ToGlobal(Vl + (a - b) * t);
    // Thrown back: the velocity across the barrier reversed and scaled by its Kr, the rest lost.
    const cElemento B = SetElementoBarriera(k, Xg);
    cPoint3D vb = B.ToLocal(VImpatto3D);
    vb.x *= B.Kt().x;
    vb.y *= B.Kt().x;
    vb.z = -vb.z * B.Kn().x;
    Ve = B.ToGlobal(vb);
    Pe = Xg;
    // Too slow to roll away, the block rests against the barrier: the next step would start on
    // the barrier line, where no crossing counts, and let it roll on through the barrier.
    if (Ve.Norm() < VELOCITA_ARRESTO_3D) {
        Ve = cPoint3D();
        fermo_ = true;
    }
    return t;
}

// ------------------------------------------------------------------------------- motions

double cDinamicaPunto::GetTempo(cPoint3D P0, cPoint3D P1, cPoint3D V, cPoint3D a, cPoint3D b)
{
    // The larger component of the velocity carries the motion.
    const bool x = std::fabs(V.x) >= std::fabs(V.y);
    const double v = x ? V.x : V.y;
    const double alfa = x ? a.x - b.x : a.y - b.y;
    const double d = x ? P1.x - P0.x : P1.y - P0.y;
    if (alfa == 0.0) {
        // Constant speed.
        if (v == 0.0)
            return 0.0;
        const double t = d / v;
        return t >= 0.0 ? t : 0.0;
    }
    // 0.5 alfa t^2 + v t - d = 0: the first time it is reached before the velocity turns back.
    const double D = v * v + 2.0 * alfa * d;
    if (D < 0.0)
        return 0.0;
    const double q = -0.5 * (v + std::copysign(std::sqrt(D) , v == 0.0 ? 1.0 : v)) ;
    double r[2] = {q != 0.0 ? q / (0.5 * alfa) : 0.0, q != 0.0 ? -d / q : 0.0};
    if (r[0] > r[1])
        std::swap(r[0], r[1]);
    const cPoint3D u = V.Vers();
    for (double t : r) {
        if (t < 0.0)
            continue;
        const cPoint3D Vt = V + (a - b) * t;
        if (u * Vt.Vers() > 0.0 || V.Norm() == 0.0)
            return t;
    }
    for (double t : r)
        if (t >= 0.0)
            return t;
    return 0.0;
}

double cDinamicaPunto::MotoIncipiente(const cElemento& E, cPoint3D Pl, cPoint3D, cPoint3D a,
                                      cPoint3D b, cPoint3D& Pe, cPoint3D& Ve)
{
    Pe = Pl;
    if (a.x - b.x <= 0.0) {
        // The slope does not beat the friction: the block stays.
        Pe = E.ToGlobal(Pl);
        Ve = cPoint3D();
        VImpatto3D = Ve;
        fermo_ = true;
        return 0.0;
    }
    const cPoint3D G = E.ToGlobal(Pl);
    const cPointR dir = Piano(E.e1).Vers();
    int k = -1;
    const cPointR X = UscitaRaggio(E, Terreno->Nodi, Piano(G), dir, k);
    if (k < 0) {
        Ve = cPoint3D();
        Pe = G;
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_ERRORE;
        return 0.0;
    }
    // A barrier on the way down to the edge stops the block as it stops a rolling one.
    if (Terreno->Barriere.count > 0) {
        const double tb = IntersezioneRotolamentoBarriera(E, cPoint3D(X, QuotaSu(E, X)), Pl, cPoint3D(), a, b, Pe, Ve, 0);
        if (tb > 0.0)
            return tb;
    }
    const cPoint3D Xl = E.ToLocal(cPoint3D(X, QuotaSu(E, X)));
    const double dx = std::max(0.0, Xl.x - Pl.x);
    const double t = std::sqrt(2.0 * dx / (a.x - b.x));
    Ve = E.ToGlobal((a - b) * t);
    VImpatto3D = Ve;
    // Just across the edge, so that the next step starts on the next element even from a start
    // on the edge itself.
    const cPointR oltre = X + dir * 1e-8;
    Pe = cPoint3D(oltre, QuotaSu(E, oltre));
    if (E.Adiacenti[k] < 0) {
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_ERRORE;
        return t;
    }
    ImpostaMotoSuccessivo(E, k);
    if (TipoMoto == MOTO_ROTOLAMENTO)
        Ve = SulPiano(ElementoCorrente, Ve);
    return t;
}

double cDinamicaPunto::MotoRotolamentoRettilineo(const cElemento& E, cPoint3D Pl, cPoint3D Vl,
                                                 cPoint3D a, cPoint3D b, cPoint3D& Pe,
                                                 cPoint3D& Ve, int)
{
    const bool haBarriere = Terreno->Barriere.count > 0;
    const bool x = std::fabs(Vl.x) >= std::fabs(Vl.y);
    const double vc = x ? Vl.x : Vl.y;
    const double ac = x ? a.x - b.x : a.y - b.y;
    // Where the velocity would vanish (never under no net acceleration).
    if (ac != 0.0) {
        const double ts = -vc / ac;
        const cPoint3D Ps = Pl + Vl * ts + (a - b) * (ts * ts * 0.5);
        const cPoint3D Gs = E.ToGlobal(Ps);
        if (ts >= 0.0 && E.Contiene(Piano(Gs), Terreno->Nodi)) {
            if (haBarriere) {
                const double t = IntersezioneRotolamentoBarriera(E, Gs, Pl, Vl, a, b, Pe, Ve, 0);
                if (t > 0.0)
                    return t;
            }
            Ve = cPoint3D();
            Pe = Gs;
            VImpatto3D = Ve;
            return ts;
        }
    }
    // The block leaves E where its path crosses E's outline.
    const cPoint3D Vg = E.ToGlobal(Vl);
    const cPointR dir = Piano(Vg).Vers();
    const cPointR G0 = Piano(E.ToGlobal(Pl));
    int lato = -1;
    const cPointR X1 = UscitaRaggio(E, Terreno->Nodi, G0, dir, lato);
    if (lato < 0) {
        Pe = E.ToGlobal(Pl);
        Ve = Vg;
        VImpatto3D = Ve;
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_ERRORE;
        return 0.0;
    }
    const cPoint3D Gx(X1, QuotaSu(E, X1));
    if (haBarriere) {
        const double t = IntersezioneRotolamentoBarriera(E, Gx, Pl, Vl, a, b, Pe, Ve, 0);
        if (t > 0.0)
            return t;
    }
    // A hundred-millionth of a second further on, just across the edge.
    const double dt = 1e-8;
    const cPoint3D Pel = E.ToLocal(Gx) + Vl * dt + (a - b) * (dt * dt * 0.5);
    const double t = GetTempo(Pl, Pel, Vl, a, b);
    Ve = E.ToGlobal(Vl + (a - b) * t);
    Pe = E.ToGlobal(Pel);
    VImpatto3D = Ve;
    // The element entered: the neighbour across the edge, or the one under the point reached
    // when the path leaves through a vertex.
    int prossimo = E.Adiacenti[lato];
    if (prossimo < 0 || prossimo >= NElementi || !Elementi[prossimo].Contiene(Piano(Pe), Terreno->Nodi))
        prossimo = ElementoSotto(Piano(Pe));
    if (prossimo == ElementoCorrente)
        prossimo = -1;
    const double s1 = (X1 - G0).Norm();
    // The section of the path over E and the element entered, for an impact at the edge.
    sez_.Svuota();
    sez_.Aggiungi(0.0, QuotaSu(E, G0));
    sez_.Aggiungi(s1, Gx.z);
    sez_.cod.push_back(ElementoCorrente);
    if (prossimo < 0 || prossimo >= NElementi) {
        ElementoCorrente = -1;
        return t;
    }
    sez_.Aggiungi(s1, Gx.z);
    sez_.cod.push_back(prossimo);
    ElementoCorrente = prossimo;
    if (PiegaTrascurabile(E.e2, Elementi[prossimo].e2)) {
        // A fold too flat to feel: the block goes on along the next element with its speed.
        Ve = SulPiano(prossimo, Ve);
        return t;
    }
    // The fold seen in the vertical plane of the path: the slopes of the two elements along it.
    auto pendenza = [&dir](const cPoint3D& n) {
        const double nz = n.z != 0.0 ? n.z : 1e-300;
        return -(n.x * dir.x + n.y * dir.y) / nz;
    };
    const cPointR d0 = cPointR(1.0, pendenza(E.e2)).Vers();
    const cPointR d1 = cPointR(1.0, pendenza(Elementi[prossimo].e2)).Vers();
    double c = d1.x * d0.y - d1.y * d0.x;
    if (std::fabs(c) < 1e-12)
        c = 0.0;
    if (c > 0.0)
        TipoMoto = MOTO_VOLO;
    else if (c < 0.0)
        TipoMoto = MOTO_VERTICE;
    return t;
}

double cDinamicaPunto::MotoRotolamento3D(cPoint3D P, cPoint3D V, cPoint3D A, cPoint3D& Pe,
                                         cPoint3D& Ve, int, double* phi, int replay)
{
    fermo_ = false;
    int e = ElementoCorrente;
    if (e < 0 || e >= NElementi)
        e = ElementoSotto(Piano(P));
    if (e < 0) {
        TipoMoto = MOTO_FINE;
        RisTra = ESITO_NO_ELEMENTO;
        return 0.0;
    }
    ElementoCorrente = e;
    const cElemento E = Elementi[e];

    const cPointR rphi = E.Phi();
    double fi = rphi.x;
    if (Opzioni.TipoAnalisi == 1 && Opzioni.VarPhi == 1)
        fi = Estrai(rphi.x, rphi.y);
    if (replay) {
        if (phi != nullptr)
            fi = *phi;
    } else if (phi != nullptr) {
        *phi = fi;
    }
    const double mu = std::tan(GradiInRadianti(fi));
    const double gn = A * E.e2;
    const cPoint3D Pl = E.ToLocal(P);
    cPoint3D Vl = E.ToLocal(V);
    Vl.z = 0.0;
    const cPoint3D Al = E.ToLocal(A);
    const double vl = Vl.Norm();
    cPointR u(1.0, 0.0);
    if (vl > 0.0001)
        u = cPointR(Vl.x / vl, Vl.y / vl);
    cPoint3D F(-gn * mu * u.x, -gn * mu * u.y, gn);

    if (vl == 0.0)
        return MotoIncipiente(E, Pl, Vl, Al, F, Pe, Ve);
    if (std::hypot(Al.x, Al.y) <= PENDENZA_NULLA * std::fabs(Al.z) || Parallele(Vl, Al))
        return MotoRotolamentoRettilineo(E, Pl, Vl, Al, F, Pe, Ve, 0);

    // Curved motion: friction follows the velocity as it turns towards the slope.
    const bool haBarriere = Terreno->Barriere.count > 0;
    const double attrito = -gn * mu;               // friction deceleration
    const double pendenza = std::hypot(Al.x, Al.y); // pull of gravity along the plane
    cPoint3D Q = Pl, W = Vl;
    double T = 0.0;
    for (int passo = 0; passo < MAX_PASSI_CURVA; passo++) {
        const cPoint3D acc = Al - F;
        const cPoint3D Pn = Q + W * DT_CURVA + acc * (DT_CURVA * DT_CURVA * 0.5);
        const cPoint3D Vn = W + acc * DT_CURVA;
        const cPoint3D Gn = E.ToGlobal(Pn);
        if (!E.Contiene(Piano(Gn), Terreno->Nodi)) {
            // The block leaves E within this step: the time and place it crosses the edge.
            const cPoint3D G0 = E.ToGlobal(Q), Vg = E.ToGlobal(W), Ag = E.ToGlobal(acc);
            double tau = DT_CURVA;
            int lato = -1;
            for (int k = 0; k < E.NVertici; k++) {
                const cPoint3D& A0 = Terreno->Nodi[E.Nodi[k]];
                const cPoint3D& B0 = Terreno->Nodi[E.Nodi[(k + 1) % E.NVertici]];
                const double ex = B0.x - A0.x, ey = B0.y - A0.y;
                // The end of the step beyond this edge, as the containment test sees it.
                double fine = ex * (Gn.y - A0.y) - ey * (Gn.x - A0.x);
                if (std::fabs(fine) < 1e-16 || fine >= 0.0)
                    continue;
                const double c0 = ex * (G0.y - A0.y) - ey * (G0.x - A0.x);
                const double c1 = ex * Vg.y - ey * Vg.x;
                const double c2 = 0.5 * (ex * Ag.y - ey * Ag.x);
                double r = c0 <= 0.0 ? 0.0 : PrimaRadice(c0, c1, c2, DT_CURVA);
                if (r < 0.0)
                    r = DT_CURVA;
                if (lato < 0 || r < tau) {
                    tau = r;
                    lato = k;
                }
            }
            if (lato < 0) {
                Pe = Gn;
                Ve = E.ToGlobal(Vn);
                VImpatto3D = Ve;
                RisTra = ESITO_ERRORE;
                TipoMoto = MOTO_FINE;
                return 0.0;
            }
            const cPoint3D Vx = W + acc * tau;
            const cPoint3D Px = Q + W * tau + acc * (tau * tau * 0.5);
            Ve = E.ToGlobal(Vx);
            VImpatto3D = Ve;
            cPointR X = Piano(E.ToGlobal(Px)) + Piano(Ve).Vers() * 1e-8;
            Pe = cPoint3D(X, QuotaSu(E, X));
            T += tau;
            if (E.Adiacenti[lato] < 0) {
                TipoMoto = MOTO_FINE;
                RisTra = ESITO_ERRORE;
                return T;
            }
            ImpostaMotoSuccessivo(E, lato);
            if (TipoMoto == MOTO_ROTOLAMENTO)
                Ve = SulPiano(ElementoCorrente, Ve);
            return T;
        }
        const double vn = Vn.Norm();
        if (vn < 0.001 || (pendenza <= attrito && Vn * W <= 0.0)) {
            // At rest: friction holds the block or brings it to a stop within this step.
            const double frena = attrito - (Al * W) / W.Norm();
            const double ts = frena > 0.0 ? std::min(W.Norm() / frena, DT_CURVA) : DT_CURVA;
            Pe = E.ToGlobal(Q + W * (0.5 * ts));
            Ve = cPoint3D();
            VImpatto3D = Ve;
            return T + ts;
        }
        if (haBarriere) {
            const double t = IntersezioneRotolamentoBarriera(E, Gn, Q, W, Al, F, Pe, Ve, 0);
            if (t > 0.0)
                return T + t;
        }
        F.x = attrito * Vn.x / vn;
        F.y = attrito * Vn.y / vn;
        Q = Pn;
        W = Vn;
        T += DT_CURVA;
        if (Parallele(W, Al)) {
            Pe = E.ToGlobal(Q);
            Ve = E.ToGlobal(W);
            VImpatto3D = Ve;
            return T;
        }
    }
    Pe = E.ToGlobal(Q);
    Ve = E.ToGlobal(W);
    VImpatto3D = Ve;
    RisTra = ESITO_NON_CALCOLATA;
    TipoMoto = MOTO_FINE;
    return T;
}
