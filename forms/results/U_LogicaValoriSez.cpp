/*
 * Holds the state of the design-values window and derives all of it from one list of values.
 * Imposta stores the place and the values, keeping one copy as received and one sorted ascending,
 * then calls Calcola. Calcola asks ParametriProgetto for the cumulative curve and the value at the
 * fractile. From those it rebuilds the classes, axis limits, text lines, design-value rows and
 * both chart series. NRighe and Cella only read the list that vista selects, so switching views
 * needs no recomputation, while a new frattile does.
 */
#include "forms/results/U_LogicaValoriSez.h"

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Normativa.h"
#include "polygons/U_Polilinea.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>

// frattile starts from the standard's value, not from the field's default of 95.
cLogicaValoriSez::cLogicaValoriSez() : frattile(Norma.Frattile) {}

void cLogicaValoriSez::Imposta(const double* x, const int* i, const Lista<double>& v, int kind)
{
    // The pointed-to abscissa and index are copied, so the caller's variables need not outlive the
    // call.
    conAscissa = x != nullptr;
    ascissa = x != nullptr ? *x : 0.0;
    conIndice = i != nullptr;
    indice = i != nullptr ? *i : 0;
    tipo = kind;
    // Own copies even of a borrowed list.
    valori = Lista<double>();
    ordinati = Lista<double>();
    for (double d : v) {
        valori.Add(d);
        ordinati.Add(d);
    }
    // ordinati is sorted once here, and view 1 reads it as it is.
    std::sort(ordinati.begin(), ordinati.end());
    Calcola();
}

int cLogicaValoriSez::NRighe() const { return vista == 2 ? classi.count : valori.count; }

std::string cLogicaValoriSez::TitoloValore() const { return Altezze() ? "H " : "V [m/s]"; }

double cLogicaValoriSez::Cella(int col, int row) const
{
    const int i = row - 1;
    if (i < 0 || i >= NRighe()) return 0.0;
    // The class view gives the class value in column 1 and the cumulative fraction as a percent in
    // column 2: 0.25 shows as 25.
    if (vista == 2) return col == 1 ? classi.items[i].x : classi.items[i].y * 100.0;
    if (col == 1) return row;
    return vista == 1 ? ordinati[i] : valori[i];
}

bool cLogicaValoriSez::Calcola()
{
    // frattile is in percent while ParametriProgetto takes a fraction: 95 becomes 0.95.
    double p = frattile * 0.01;
    cPolilinea curva;
    const double x = ParametriProgetto(valori, &p, &curva);
    // An empty curve leaves every field as it was and returns false.
    if (curva.Null()) return false;
    xp = x;
    classi = curva.ToLPointR();
    // A single value holds the whole frequency (the curve of one value carries the value).
    if (valori.count == 1) classi.items[0].y = 1.0;

    const cPointR& primo = classi.items[0];
    const cPointR& ultimo = classi.items[classi.count - 1];
    // The axis limits come from the first and last class, with frequencies scaled to percent.
    yMin = primo.y * 100.0;
    yMax = ultimo.y * 100.0;
    xMin = primo.x;
    xMax = ultimo.x;
    titoloX = Altezze() ? "H " + UMToStr(LUNG1) : "V [m/s]";

    if (conAscissa)
        riga1 = "X = " + ToStrUM(ascissa, LUNG1, 2) + " " + UMToStrNp(LUNG1);
    else if (conIndice)
        riga1 = "Is = " + ToStrUM(indice + 1, UDIM, 0);
    else
        riga1 = " ";

    // SEL texts are filled only with the SEL check option; otherwise they stay empty after the
    // clearing loop below.
    const bool sel = OpzAna.VerificaSEL != 0;
    for (Riga& r : righe) r.sel.clear();
    if (Altezze()) {
        riga2 = "H" + ToStrUM(frattile, UDIM, 0) + " = " + ToStrUM(xp, LUNG1, 2) + " " + UMToStrNp(LUNG1);
        righe[0].nome = "Hd";
        righe[0].um = UMToStrNp(LUNG1);
        // Design height is the standard's height factor times the fractile value, plus the design
        // freeboard; factor 1 feeds the MEL column and factor 0 the SEL column.
        righe[0].mel = ToStrUM(Norma.GAltezza(1) * xp + FrancoDiProgetto(), LUNG1, 2);
        righe[2].nome = "";
        righe[2].mel = "--";
        if (sel) {
            righe[0].sel = ToStrUM(Norma.GAltezza(0) * xp + FrancoDiProgetto(), LUNG1, 2);
            righe[2].sel = "--";
        }
    } else {
        riga2 = "V" + ToStrUM(frattile, UDIM, 0) + " = " + ToStrUM(xp, UDIM, 2) + " m/s";
        righe[0].nome = "Vd";
        righe[0].um = "m/s";
        const double vMel = Norma.GVelocita(1) * xp;
        righe[0].mel = ToStrUM(vMel, UDIM, 2);
        righe[2].nome = "Esd";
        // Design kinetic energy is computed from the design velocity of the same level.
        righe[2].mel = ToStrUM(EnergiaCineticaDiProgetto(1, vMel), UDIM, 2);
        if (sel) {
            const double vSel = Norma.GVelocita(0) * xp;
            righe[0].sel = ToStrUM(vSel, UDIM, 2);
            righe[2].sel = ToStrUM(EnergiaCineticaDiProgetto(0, vSel), UDIM, 2);
        }
    }
    righe[1].nome = "md";
    righe[1].um = "kg s^2/m";
    righe[1].mel = ToStrUM(MassaDiProgetto(1), UDIM, 2);
    if (sel) righe[1].sel = ToStrUM(MassaDiProgetto(0), UDIM, 2);
    righe[2].um = "kJ";

    serie1.clear();
    for (int i = 0; i < classi.count; ++i) serie1.emplace_back(classi.items[i].x, classi.items[i].y * 100.0);
    // The marker runs from the first class at the fractile height across to xp, then down to 0:
    // (primo.x, 95), (xp, 95), (xp, 0).
    serie2 = {cPointR(primo.x, frattile), cPointR(xp, frattile), cPointR(xp, 0.0)};
    return true;
}
