#include "model/U_Relazione.h"

#include "model/U_Record.h"
#include "platform/U_BinIO.h"

namespace {
constexpr size_t kTesto = 255;
}

void cRelazione::DimensionaSelezione(int n)
{
    if (n < 0) n = 0;
    const int nuovo = SelezioneTraiettorie == 0 ? 1 : 0;
    while (Disegni.count > n) Disegni.DelPos(Disegni.count - 1);
    while (Disegni.count < n)
        if (Disegni.Add(nuovo) == 0) break;
}

Lista<int> cRelazione::ValoreRichiesto() const
{
    Lista<int> l;
    l.Add(Massimi);
    l.Add(Medi);
    l.Add(Scarto);
    l.Add(ProgettoMEL);
    l.Add(ProgettoSEL);
    return l;
}

bool cRelazione::Leggi(BinReader& r)
{
    std::string nome, testi[4], campi[5];
    if (!vsrec::LeggiTesto(r, nome, kTesto, campi[0])) return false;
    for (int i = 0; i < 4; ++i)
        if (!vsrec::LeggiTesto(r, testi[i], kTesto, campi[i + 1])) return false;
    int32_t v[10];
    for (int32_t& x : v)
        if (!r.I32(x)) return false;
    int32_t n = 0;
    if (!r.Count(n, 4)) return false;
    Lista<int> disegni;
    if (n > 0 && !disegni.Resize(n)) return false;
    for (int i = 0; i < n; ++i) {
        int32_t k = 0;
        if (!r.I32(k)) return false;
        disegni[i] = k;
    }
    NomeFile = nome;
    for (int i = 0; i < 4; ++i) Testi[i] = testi[i];
    for (int i = 0; i < 5; ++i) Campi[i] = std::move(campi[i]);
    DatiGenerali = v[0];
    MetodiAnalisi = v[1];
    DatiInput = v[2];
    CaratteristicheModello = v[3];
    RisultatiTraiettorie = v[4];
    RisultatiElementi = v[5];
    RisultatiSezioni = v[6];
    RigheAttive = v[7];
    SelezioneTraiettorie = v[8];
    Massimi = v[9];
    Disegni = std::move(disegni);
    return true;
}

void cRelazione::Scrivi(BinWriter& w) const
{
    vsrec::ScriviTesto(w, NomeFile, kTesto, Campi[0]);
    for (int i = 0; i < 4; ++i) vsrec::ScriviTesto(w, Testi[i], kTesto, Campi[i + 1]);
    const int32_t v[10] = {DatiGenerali,      MetodiAnalisi,     DatiInput,
                           CaratteristicheModello, RisultatiTraiettorie, RisultatiElementi,
                           RisultatiSezioni,  RigheAttive,       SelezioneTraiettorie,
                           Massimi};
    for (int32_t x : v) w.I32(x);
    w.I32(Disegni.count);
    for (int i = 0; i < Disegni.count; ++i) w.I32(Disegni[i]);
}
