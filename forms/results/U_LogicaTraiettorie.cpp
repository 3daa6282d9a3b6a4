/*
 * Builds the texts of the trajectory characteristics window from one cTraiettoria: the outcome
 * text, a header with duration, reach, length, start speed and angles, and one text per arc-table
 * cell. A 2D project (tipoAnalisi 0) reads the planar arcs in Parabole and a 3D project reads
 * Parabole3D. The header's row count and the table cells must therefore be asked with the same
 * tipoAnalisi. The stepping helpers only compute which index to show next.
 */
#include "forms/results/U_LogicaTraiettorie.h"

#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"

#include <cstdio>

namespace {

constexpr double kGradi = 57.29577951308232;

// Gives fixed-point text with the given decimals and no unit conversion, unlike ToStrUM.
std::string Numero(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

// Coordinates use the length unit; z is added only when given, so a 2D point prints two values.
std::string Punto(double x, double y, const double* z, int decimali)
{
    std::string s = ToStrUM(x, LUNG1, decimali) + "; " + ToStrUM(y, LUNG1, decimali);
    if (z) s += "; " + ToStrUM(*z, LUNG1, decimali);
    return s;
}

// Velocity components always get 3 decimals and no unit.
std::string Vettore(double x, double y, const double* z)
{
    std::string s = Numero(x, 3) + "; " + Numero(y, 3);
    if (z) s += "; " + Numero(*z, 3);
    return s;
}

} // namespace

std::string TestoEsito(int codice)
{
    // Codes outside 0..5 return an empty text without reading err.
    if (codice < 0 || codice > 5) return {};
    return err[codice];
}

int TraiettoriaPrecedente(int i, int n)
{
    if (n <= 0) return -1;
    // Stepping back from the first trajectory, or from an index outside 1..n, goes to the last
    // one: i=0 with n=5 gives 4.
    return i <= 0 || i > n ? n - 1 : i - 1;
}

int TraiettoriaSuccessiva(int i, int n)
{
    if (n <= 0) return -1;
    // Wraps with the modulo: i=4 with n=5 gives 0; a negative i starts at 0.
    return i < 0 ? 0 : (i + 1) % n;
}

IntestazioneTraiettoria Intestazione(const cTraiettoria& t, int n, int tipoAnalisi)
{
    IntestazioneTraiettoria h;
    char b[64];
    std::snprintf(b, sizeof b, "%i", n + 1);
    h.titolo = std::string("Caratteristiche traiettoria n°") + b;
    // A failed trajectory shows "--" with the length unit in each value and keeps ok false and
    // righe 0, so its arc table stays empty.
    if (t.Esito != ESITO_OK) {
        const std::string vuoto = "-- " + UMToStr(LUNG1);
        h.durata = h.xmax = h.curve = h.lunghezza = h.velocita = h.angolo = vuoto;
        return h;
    }
    h.ok = true;
    cPointR ang;
    // CarPartenza returns the start speed and fills ang with two angles; both are scaled by kGradi
    // for display.
    const double v = t.CarPartenza(tipoAnalisi, ang);
    h.captionXmax = "Xmax raggiunta " + UMToStr(LUNG1);
    h.captionLunghezza = "Lunghezza totale " + UMToStr(LUNG1);
    h.captionPunto = "Punto iniziale " + UMToStr(LUNG1);
    h.durata = Numero(t.Tempo, 2);
    h.xmax = ToStrUM(t.Xmax, LUNG1, 2);
    h.lunghezza = ToStrUM(t.Length(), LUNG1, 2);
    h.velocita = Numero(v, 2);
    h.angolo = Numero(ang.x * kGradi, 2) + " - " + Numero(ang.y * kGradi, 2);
    if (tipoAnalisi == 0) {
        // righe also sizes the arc table; the start point is read only when at least one arc
        // exists.
        h.righe = t.N2D();
        if (h.righe > 0) {
            const cParabola p = t.FirstPoint2D();
            h.punto = Punto(p.P0.x, p.P0.y, nullptr, 2);
        }
    } else {
        h.righe = t.N3D();
        if (h.righe > 0) {
            const cParabola3D p = t.FirstPoint();
            h.punto = Punto(p.P0.x, p.P0.y, &p.P0.z, 2);
        }
    }
    h.curve = Numero(h.righe, 0);
    return h;
}

std::string CellaArco(const cTraiettoria& t, int tipoAnalisi, int col, int row)
{
    const int k = row - 1;
    const bool piana = tipoAnalisi == 0;
    const int n = piana ? t.N2D() : t.N3D();
    // Rows past the arc count, and any failed trajectory, give an empty cell, in step with the
    // header's righe.
    if (k < 0 || k >= n || t.Esito != ESITO_OK) return {};
    cPoint3D p1, v0, v1;
    double t0 = 0.0, t1 = 0.0;
    int moto = 0;
    if (piana) {
        const cParabola& a = t.Parabole[static_cast<size_t>(k)];
        // Planar arcs are widened to 3D with z=0 so both cases share the column code; z is then
        // left out of the texts.
        p1 = cPoint3D(a.P1.x, a.P1.y, 0.0);
        v0 = cPoint3D(a.V0.x, a.V0.y, 0.0);
        v1 = cPoint3D(a.V1.x, a.V1.y, 0.0);
        t0 = a.t0;
        t1 = a.t1;
        moto = a.TipoMoto;
    } else {
        const cParabola3D& a = t.Parabole3D[static_cast<size_t>(k)];
        p1 = a.P1;
        v0 = a.V0;
        v1 = a.V1;
        t0 = a.t0;
        t1 = a.t1;
        moto = a.TipoMoto;
    }
    switch (col) {
    case 1: return std::to_string(row);
    case 2: return Punto(p1.x, p1.y, piana ? nullptr : &p1.z, 3);
    case 3: return Vettore(v0.x, v0.y, piana ? nullptr : &v0.z);
    case 4: return Vettore(v1.x, v1.y, piana ? nullptr : &v1.z);
    case 5: return Numero(t0, 2);
    case 6: return Numero(t1, 2);
    // TipoMoto 0 and 2 read as bounce ("Rimbalzo"), every other value as rolling ("Rotolamento").
    case 7: return moto == 0 || moto == 2 ? "Rimbalzo" : "Rotolamento";
    default: return {};
    }
}
