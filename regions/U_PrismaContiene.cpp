// Point-in-solid and solid-in-solid tests of cPrisma.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>

int cPrisma::Contiene(const cPoint3D& p) const
{
    return cilindro ? CilindroContiene(p) : ContieneGen(p);
}

int cPrisma::FacciaContiene(const cPoint3D& p, const cPoint3D* dir) const
{
    for (int i = 0; i < FacceQuery(); ++i) {
        if (dir && std::fabs(GetFaccia(i).Versore() * *dir) < 1e-6) continue;
        if (FacciaContiene(p, i)) return i;
    }
    return -1;
}

int cPrisma::ContieneGen(const cPoint3D& p) const
{
    if (cilindro || n == 0) return 0;
    // Which side edges span p along their own direction.
    int campate = 0;
    bool prima = false;
    for (int i = 0; i < n; ++i) {
        const cSegmento3D e(base1[static_cast<size_t>(i)], base2[static_cast<size_t>(i)]);
        if (e.P1 && e.P2) continue;
        const double L = e.Norm();
        double s = e.AscissaLocale(p);
        if (std::fabs(s) < 1e-6) s = 0.0;
        if (std::fabs(s - L) < 1e-6) s = L;
        if (s >= 0.0 && s <= L)
            ++campate;
        else if (s < 0.0)
            prima = true;
    }
    // The section through p: across the axis when every edge spans p, else parallel to the base
    // that p lies beyond. A point that no edge spans is not outside for that: under a strongly
    // sheared prism it can lie inside, and the cut parallel to the base decides it as well.
    cPoint3D d;
    if (campate == n) {
        d = asse.Vers();
    } else {
        const cPiano base = GetFaccia(prima ? 0 : n + 1);
        if (!base.IsValid()) return 0;
        d = base.Versore();
    }
    const cPiano taglio(d, p);
    if (!taglio.IsValid()) return 0;
    cPoligono sezione;
    for (int i = 0; i < n; ++i) {
        const cPoint3D& a = base1[static_cast<size_t>(i)];
        const cPoint3D& b = base2[static_cast<size_t>(i)];
        if (a && b) continue;
        cPoint3D X;
        if (taglio.IntersezioneSegmento(a, b, X)) sezione.AddPointCheck(taglio.ToCLocale(X).P2());
    }
    if (sezione.NPoint() != n) return 0;
    return sezione.Contiene(taglio.ToCLocale(p).P2(), 1) ? 1 : 0;
}

int cPrisma::FastContiene(const cPoint3D& p) const
{
    if (nFacce < 3) return 1;
    int sopra = 0, sotto = 0;
    for (int i = 1; i <= nFacce - 2; ++i) {
        if (GetFaccia(i).FValue(p, 1e-6) > 0.0)
            ++sopra;
        else
            ++sotto;
    }
    return sopra == 0 || sotto == 0 ? 1 : 0;
}

int cPrisma::FValueBasiConc(const cPoint3D& p) const
{
    const double f0 = GetFaccia(0).FValue(p, 1e-6);
    const double f1 = GetFaccia(nFacce - 1).FValue(p, 1e-6);
    return (f0 > 0.0 && f1 > 0.0) || (f0 <= 0.0 && f1 <= 0.0) ? 1 : 0;
}

int cPrisma::ContieneConcavo(const cPoint3D& p) const
{
    int k = 0;
    std::vector<cPrisma> pezzi = ScomponiPrisma(k);
    int dentro = 0;
    for (const cPrisma& q : pezzi)
        if (q.FastContiene(p)) {
            dentro = 1;
            break;
        }
    CancellaPrismi(pezzi);
    return dentro;
}

int cPrisma::PrismaContieneCilindro(const cPrisma& c) const
{
    if (!Contiene(c.asse.P1) || !Contiene(c.asse.P2)) return 0;
    for (const cPoint3D& q : c.BasiCilindro(8))
        if (!Contiene(q)) return 0;
    return 1;
}

int cPrisma::operator>(const cPrisma& o) const
{
    if (o.cilindro) return PrismaContieneCilindro(o);
    for (const cPoint3D& v : o.base1)
        if (!Contiene(v)) return 0;
    for (const cPoint3D& v : o.base2)
        if (!Contiene(v)) return 0;
    return 1;
}
