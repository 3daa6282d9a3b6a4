#include "simulation/U_Contatto.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <cmath>

namespace {

double SenoPiega()
{
    static const double s = std::sin(GradiInRadianti(PIEGA_TRASCURABILE_GRADI));
    return s;
}

} // namespace

bool PiegaTrascurabile(cPointR a, cPointR b)
{
    return a * b > 0.0 && std::fabs(a ^ b) < SenoPiega();
}

bool PiegaTrascurabile(const cPoint3D& a, const cPoint3D& b)
{
    return a * b > 0.0 && (a ^ b).Norm() < SenoPiega();
}

std::vector<int> VerticiDaTenere(const cPolilinea& pl, const std::vector<char>& fissi)
{
    const int n = pl.NPoint();
    std::vector<int> tenuti;
    if (n == 0)
        return tenuti;
    tenuti.reserve(static_cast<size_t>(n));
    tenuti.push_back(0);
    constexpr double e = SCOSTAMENTO_TRASCURABILE;
    auto fisso = [&](int k) { return k < static_cast<int>(fissi.size()) && fissi[static_cast<size_t>(k)]; };
    int a = 0;
    while (a < n - 1) {
        // The side from vertex a ends at vertex k when every vertex m between them lies within e
        // of it: seen from a, the direction of k lies within asin(e / r_m) of the direction of m
        // (r_m the distance of m from a, the vertices nearer than e always qualify) and k is no
        // nearer than any of them, so that each falls on the side. The directions that remain
        // form a window, narrowed by each vertex passed. A single drawn side is always kept.
        const cPointR A = pl[a];
        cPointR rif;             // direction of the first vertex beyond e, angles measured from it
        bool conRif = false;
        double basso = -kPi, alto = kPi, rMax = 0.0;
        int fine = a + 1;
        for (int k = a + 1; k < n; k++) {
            const cPointR d = pl[k] - A;
            const double r = d.Norm();
            if (k > a + 1) {
                bool valido = r >= rMax && r <= LATO_MASSIMO_FUSO;
                if (valido && r > e && conRif) {
                    const double phi = std::atan2(rif ^ d, rif * d);
                    valido = phi >= basso && phi <= alto;
                }
                if (!valido)
                    break;
            }
            fine = k;
            if (k == n - 1 || fisso(k))
                break;
            if (r > e) {
                if (!conRif) {
                    rif = d / r;
                    conRif = true;
                }
                const double phi = std::atan2(rif ^ d, rif * d);
                const double delta = std::asin(e / r);
                basso = std::max(basso, phi - delta);
                alto = std::min(alto, phi + delta);
                if (basso > alto)
                    break; // no farther vertex can end the side
            }
            rMax = std::max(rMax, r);
        }
        tenuti.push_back(fine);
        a = fine;
    }
    return tenuti;
}
