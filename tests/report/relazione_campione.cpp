// Writes a report for the tests that open it with other programs, every figure taken from one
// JPEG file:
//   relazione_campione <report.rtf> <figure.jpg>
//     a small analysed 2D project, general data with accented letters;
//   relazione_campione <report.rtf> <figure.jpg> <project.vsl> <facts.txt>
//     the given project with every chapter, result value and drawing switched on; the facts
//     file says, from the project itself, what the report must hold (controlla_esempio.py).

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Barriera3D.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "report/U_DisegniRelazione.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "report/U_Tabella.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class FiguraDaFile : public SorgenteDisegniRelazione {
public:
    explicit FiguraDaFile(std::vector<unsigned char> jpeg) : jpeg_(std::move(jpeg)) {}
    void GetParametriRtf(int& v, int& t, int& m, int& s) const override { v = t = m = s = 0; }
    void ImpostaParametriRtf(int, int, int, int) override {}
    bool StampaSuStream(std::vector<unsigned char>& out, int& w, int& h) override
    {
        ++date;
        out = jpeg_;
        w = 160;
        h = 100;
        return !jpeg_.empty();
    }

    int date = 0;  // pictures handed to the report

private:
    std::vector<unsigned char> jpeg_;
};

// Every chapter, result value and drawing on; every trajectory detailed, their envelope drawn.
void TuttoAttivo()
{
    for (int32_t* s : {&opzrel.DatiGenerali, &opzrel.MetodiAnalisi, &opzrel.DatiInput, &opzrel.CaratteristicheModello,
                       &opzrel.RisultatiTraiettorie, &opzrel.RisultatiElementi, &opzrel.RisultatiSezioni,
                       &opzrel.Massimi, &opzrel.Medi, &opzrel.Scarto, &opzrel.ProgettoMEL, &opzrel.ProgettoSEL,
                       &opzrel.Dichiarazioni, &opzrel.StampaDisegni, &opzrel.DisegnoGeometria,
                       &opzrel.DisegnoTraiettorie, &opzrel.DisegnoElementi, &opzrel.DisegnoSezioni})
        *s = 1;
    opzrel.SelezioneTraiettorie = 0;
    opzrel.TipoDisegnoTraiettorie = 0;
    opzrel.DimensionaSelezione(RisCM.NTraiettorie());
    for (int i = 0; i < opzrel.Disegni.count; ++i) opzrel.Disegni[i] = 1;
}

// What the report of the open 3D project must hold, counted from the project, one fact a line:
// "tabella <rows>" for each data table in document order (-1: rows not counted), then
// "figure <n>" and "traiettorie <n>".
bool ScriviFatti(const char* percorso, int figure)
{
    FILE* f = std::fopen(percorso, "w");
    if (f == nullptr) return false;
    const auto tabella = [f](int righe) { std::fprintf(f, "tabella %d\n", righe); };
    const auto gruppi = [](int n, int perRiga) { return (n + perRiga - 1) / perRiga; };
    tabella(std::min<int>(Des.NMateriali, static_cast<int>(Mat.size())));
    if (Profilo3D.Punti.count > 0) tabella(gruppi(Profilo3D.Punti.count, 3));
    for (int i = 0; i < Profilo3D.CurveLivello.count; ++i) tabella(gruppi(Profilo3D.CurveLivello[i].Curva.NPoint(), 4));
    for (int i = 0; i < Profilo3D.LineeVincolo.count; ++i) tabella(gruppi(Profilo3D.LineeVincolo[i].NPoint(), 4));
    if (Des.MeshGenerata) tabella(gruppi(Profilo3D.NElementi(), 2));
    for (int b = 0; b < Profilo3D.Barriere.count; ++b) tabella(Profilo3D.Barriere[b].Punti.NPoint() - 1);
    int posizioni = 0;
    for (int i = 0; i < gPosMassi.Count(); ++i) posizioni += gPosMassi[i].Attiva ? 1 : 0;
    if (posizioni > 0) tabella(posizioni);
    tabella(-1);  // the standard's factors
    for (int i = 0; i < RisCM.NTraiettorie(); ++i) tabella(-1);
    int attivi = 0;
    for (int e = 0; e < std::min<int>(Profilo3D.NElementi(), static_cast<int>(RisCM.RisEle.size())); ++e)
        attivi += RisCM.RisEle[static_cast<size_t>(e)].NMassi > 0 ? 1 : 0;
    tabella(attivi);
    // A sampling section: a row per tract and the whole section's row.
    for (int i = 0; i < SezCamp.NPoint(); ++i) tabella(SezCamp.Sezioni[static_cast<size_t>(i)].Linea.NPoint());
    // The barrier checks, MEL then SEL: the governing spans, then every span of each barrier.
    for (int livello = 1; livello >= (OpzAna.VerificaSEL ? 0 : 1); --livello) {
        if (Profilo3D.Barriere.count > 0) tabella(Profilo3D.Barriere.count);
        for (int b = 0; b < Profilo3D.Barriere.count; ++b) tabella(Profilo3D.Barriere[b].NTratti());
    }
    std::fprintf(f, "figure %d\ntraiettorie %d\nbarriere %d\nsezioni %d\ncurve %d\nvincoli %d\n", figure,
                 RisCM.NTraiettorie(), Profilo3D.Barriere.count, SezCamp.NPoint(), Profilo3D.CurveLivello.count,
                 Profilo3D.LineeVincolo.count);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: relazione_campione <relazione.rtf> <figura.jpg>\n");
        return 2;
    }
    std::ifstream f(argv[2], std::ios::binary);
    std::vector<unsigned char> jpeg{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    FiguraDaFile figura(std::move(jpeg));
    RegistraSorgenteDisegni(&figura);

    const bool esempio = argc >= 5;
    if (esempio) {
        int vecchio = 0;
        if (StatFile.ReadFromFile(argv[3]) != 1 || ReadData(argv[3], vecchio) != 1) {
            std::fprintf(stderr, "%s: the project cannot be read\n", argv[3]);
            return 1;
        }
        TuttoAttivo();
    } else {
        Des.TipoAnalisi = 0;
        Des.AnalisiEseguita = 1;
        // The geometry is the one figure: no trajectory envelope.
        opzrel.DisegnoTraiettorie = 0;
        Gen.Progetto = "Vall{e} \\ d'Aosta";
        Gen.Comune = "Aosta";
        Gen.Progettista = "Niccol\u00f2 Perch\u00e9";
    }

    bool ok = false;
    RelazioneVORNASLIP r(ok, argv[1], "VORNASLIP", false);
    if (!ok) {
        std::fprintf(stderr, "%s\n", r.Errore().c_str());
        return 1;
    }
    const bool scritta = r.Execute();
    RegistraSorgenteDisegni(nullptr);
    if (!scritta) {
        std::fprintf(stderr, "%s\n", r.Errore().c_str());
        return 1;
    }
    if (esempio && !ScriviFatti(argv[4], figura.date)) {
        std::fprintf(stderr, "%s cannot be written\n", argv[4]);
        return 1;
    }
    return 0;
}
