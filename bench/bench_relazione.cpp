// The whole calculation report, every chapter and every value switched on, all element rows:
//  - the 3D example as stored (examples/Esempio3D.vsl), read once;
//  - a 3D project of about 100 000 elements (a 225 x 225 grid of spot heights 2 m apart) with
//    a results record on every element, 100 trajectories of 20 arcs each, all detailed.
// The report is written into a temporary folder at each iteration (no pictures: no results
// window is open). VS_RELAZIONE_CARTELLA keeps the last report in that folder.

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "platform/U_Messaggi.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "tests/simulation/Terreno3DProva.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string Cartella()
{
    const char* c = std::getenv("VS_RELAZIONE_CARTELLA");
    return c != nullptr ? c : (fs::temp_directory_path() / "vs_bench_relazione").string();
}

void TuttoAcceso()
{
    opzrel = cRelazione();
    opzrel.CaratteristicheModello = 1;
    opzrel.RigheAttive = 0;
    opzrel.Massimi = opzrel.Medi = opzrel.Scarto = opzrel.ProgettoMEL = opzrel.ProgettoSEL = 1;
    opzrel.SelezioneTraiettorie = 0;
    opzrel.Disegni.Delete();
    opzrel.DimensionaSelezione(RisCM.NTraiettorie());
}

void Scrivi(benchmark::State& state, const std::string& nome)
{
    const std::string p = Cartella() + "/_relazione/" + nome;
    for (auto _ : state) {
        bool ok = false;
        RelazioneVORNASLIP r(ok, p, "VORNASLIP", false);
        if (!ok || !r.Execute()) {
            state.SkipWithError(r.Errore().c_str());
            return;
        }
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(p)) / 1e6;
}

void BM_RelazioneEsempio3D(benchmark::State& state)
{
    ScriptedMessageBoxes box;
    const fs::path dir = Cartella() + "/esempio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string sorgente = std::string(VS_SOURCE_DIR) + "/examples/";
    fs::copy(sorgente + "Esempio3D.vsl", dir / "Esempio3D.vsl");
    fs::copy(sorgente + "Esempio3D", dir / "Esempio3D", fs::copy_options::recursive);
    StatFile.SetCartella((dir / "Esempio3D.vsl").string());
    int vecchio = 0;
    if (ReadData((dir / "Esempio3D.vsl").string(), vecchio) != 1 || !Des.AnalisiEseguita) {
        state.SkipWithError("example not read");
        return;
    }
    TuttoAcceso();
    state.counters["elementi"] = Profilo3D.NElementi();
    state.counters["traiettorie"] = RisCM.NTraiettorie();
    Scrivi(state, "esempio3d.rtf");
}
BENCHMARK(BM_RelazioneEsempio3D)->Unit(benchmark::kMillisecond);

void BM_Relazione3D100k(benchmark::State& state)
{
    ScriptedMessageBoxes box;
    prova3d::AzzeraProgetto3D();
    const double pendenza = std::tan(35.0 * 3.141592653589793 / 180.0);
    if (!prova3d::Griglia(225, 225, 2.0, cPointR(0, 0), [&](double x, double) { return -pendenza * x; })) {
        state.SkipWithError("no mesh");
        return;
    }
    const int n = Profilo3D.NElementi();
    RisCM = cRisultati();
    RisCM.RisEle.resize(static_cast<size_t>(n));
    for (int e = 0; e < n; ++e) {
        cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
        const double t = 1.0 + (e % 97) * 0.125;
        r.NMassi = 1 + e % 13;
        r.Vmax = 2 * t, r.Vmed = t, r.Vvar = 0.1 * t;
        r.Hmax = 0.5 * t, r.Hmed = 0.25 * t, r.Hvar = 0.01 * t;
        r.Ecmax = 40 * t, r.Ecmed = 20 * t, r.Ecvar = 2 * t;
        r.Etmax = 90 * t, r.Etmed = 45 * t, r.Etvar = 3 * t;
        r.VdMEL = 2.2 * t, r.HdMEL = 0.6 * t, r.EcdMEL = 48 * t;
        r.VdSEL = 2.0 * t, r.HdSEL = 0.55 * t, r.EcdSEL = 44 * t;
    }
    for (int i = 0; i < 100; ++i) {
        cTraiettoria tr;
        for (int k = 0; k < 20; ++k) {
            cParabola3D p;
            p.P0 = cPoint3D(2.0 * k, i, -1.4 * k);
            p.P1 = cPoint3D(2.0 * k + 2.0, i, -1.4 * k - 1.4);
            p.t0 = 0.3 * k;
            p.t1 = 0.3 * k + 0.3;
            p.V0 = cPoint3D(3, 0, -2);
            p.V1 = cPoint3D(3.5, 0, -2.5);
            tr.AddParabola(p);
        }
        tr.Tempo = 6.0;
        tr.Xmax = 40.0;
        RisCM.AddTraiettoria(std::move(tr));
    }
    Des.AnalisiEseguita = 1;
    TuttoAcceso();
    state.counters["elementi"] = n;
    Scrivi(state, "100k.rtf");
    Des.AnalisiEseguita = 0;
}
BENCHMARK(BM_Relazione3D100k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
