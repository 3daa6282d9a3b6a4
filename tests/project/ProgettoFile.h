#pragma once
// Helpers of the project-file tests: temporary folders, the reset of every project object
// (globals, folder manager, reading options, file header) around a test, a small 2D project
// with three materials, two barriers and two release positions, and whole-file helpers.

#include "drawing/U_Didascalia.h"
#include "drawing/U_FontDisegno.h"
#include "model/U_Barriera.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "tests/project/StatoProgetto.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"
#include "ui/U_UnitaMisura.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vsprog {

using Bytes = std::vector<unsigned char>;

// The bytes a record writes with its SaveToFile.
template <class T>
Bytes Record(const T& x)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(x.SaveToFile(f));
    const long n = std::ftell(f);
    Bytes b(static_cast<size_t>(n));
    std::rewind(f);
    EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), b.size());
    std::fclose(f);
    return b;
}

// A fresh folder under /tmp, removed with everything in it at scope exit.
class CartellaTemporanea {
public:
    CartellaTemporanea()
    {
        char modello[] = "/tmp/vs_progetto_XXXXXX";
        const char* c = mkdtemp(modello);
        percorso = c != nullptr ? c : "";
    }
    ~CartellaTemporanea()
    {
        std::error_code ec;
        if (!percorso.empty()) std::filesystem::remove_all(percorso, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    std::string operator/(const std::string& nome) const { return percorso + "/" + nome; }
    std::string percorso;
};


// A fixture over the project's globals, kept by the project-state guard.
class ProgettoFileTest : public ::testing::Test {
protected:
    void SetUp() override { stato_.emplace(); }
    void TearDown() override { stato_.reset(); }

private:
    std::optional<StatoProgetto> stato_;
};

// The whole content of a file (empty when it cannot be read).
inline Bytes LeggiFile(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void ScriviFile(const std::string& percorso, const Bytes& b)
{
    std::ofstream out(percorso, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A font record with every byte set, so that a lost byte shows.
inline FONT_DISEGNO Font(int seme)
{
    FONT_DISEGNO f;
    f.Testo.lfHeight = -12 - seme;
    f.Testo.lfWeight = 700;
    f.Testo.lfItalic = 1;
    f.Testo.lfPitchAndFamily = 2;
    std::memcpy(f.Testo.lfFaceName, "Arial\0xyz", 9);
    f.Quote.lfHeight = -10;
    std::memcpy(f.Quote.lfFaceName, "Tahoma", 6);
    f.ColoreTesto = 0x0000FF + seme;
    f.ColoreQuote = 0x00FF00;
    return f;
}

// A caption with a text tail after the terminating zero and non-zero filler bytes.
inline DIDASCALIA Didascalia(const std::string& testo, int vista)
{
    DIDASCALIA d;
    std::memset(d.Testo, 'q', sizeof d.Testo);
    d.SetTestoUtf8(testo);
    d.Font = Font(vista).Testo;
    d.Colore = 0x123456;
    d.Cornice.Left = 100.0 * vista;
    d.Cornice.Top = 2500.0;
    d.Cornice.Right = d.Cornice.Left + 800.0;
    d.Cornice.Bottom = 2300.0;
    d.Cornice.TopLeft = cPointR(d.Cornice.Left, 2500.0);
    d.Cornice.BottomRight = cPointR(d.Cornice.Right, 2300.0);
    d.Cornice.Riempimento[0] = 0xCC;
    d.Cornice.Riempimento[3] = 0x7F;
    d.Vista = vista;
    d.Angolo = 15;
    d.Indice = -1;
    return d;
}

// A 2D slope with three materials, two barriers and two release positions; with analizza
// the analysis is run, so that results, barrier results and errors are held.
inline void CreaProgetto2D(bool analizza)
{
    Gen.Progetto = "Frana di prova";
    Gen.Ditta = "Ditta S.r.l.";
    Gen.Comune = "Citt\u00e0 alta";
    Gen.Progettista = "Ing. Rossi";
    Est.Min = cPointR(0.0, 0.0);
    Est.Max = cPointR(120.0, 80.0);
    Des.NMateriali = 3;
    InitMat();
    Mat[1].Kn = cPointR(0.30, 0.35);
    Mat[1].Kt = cPointR(0.80, 0.85);
    Mat[2].Kn = cPointR(0.15, 0.25);
    Mat[2].Kt = cPointR(0.40, 0.55);
    Profilo = cProfilo(Est.Min, Est.Max);
    cPolilinea linea;
    for (const cPointR& p : {cPointR(0, 70), cPointR(25, 52), cPointR(50, 30), cPointR(75, 14),
                             cPointR(100, 8), cPointR(120, 6)})
        linea.AddF(p);
    Profilo = linea;
    for (int i = 0; i < 5; ++i) Profilo.SetCaratteristicheTratto(i < 2 ? 0 : (i < 4 ? 1 : 2), i);
    for (double x : {82.0, 104.0}) {
        cBarriera b(x);
        b.Altezza = 3.5;
        b.Rmel = 500.0;
        b.Rsel = 170.0;
        b.Kr = 0.2;
        Profilo.AddBarriera(b);
    }
    cPosizione p1;
    p1.Punto = cPoint3D(4.0, 0.0, 68.0);
    p1.Velocita = cPoint3D(1.0, 0.0, 0.0);
    p1.NPassi[0] = 2;
    p1.Passi = cPoint3D(1.0, 0.0, 0.0);
    p1.Masso.Peso = 2000.0;
    p1.Masso.Diametro = 1.0;
    gPosMassi.Add(p1);
    cPosizione p2 = p1;
    p2.Punto = cPoint3D(30.0, 0.0, 49.5);
    p2.Colore = 0x00A000;
    gPosMassi.Add(p2);
    OpzFont[0] = Font(0);
    OpzFont[15] = Font(15);
    LDidascalia.Add(Didascalia("Sezione _SCALA", 1));
    LDida.Add(Didascalia("Profilo", 0));
    opzrel.NomeFile = "relazione frana.rtf";
    if (analizza) {
        const EsitoAnalisi esito = EseguiAnalisi();
        ASSERT_EQ(esito, EsitoAnalisi::Eseguita);
        // An error record, so that the error list travels with the results.
        AddErrore(1106, 1, 0, 3, -1, -1, -1);
        Des.NErrori = NUMERO_ERRORI;
    }
}

// A named project: marker <cartella>/<nome>.vsl and its folder with the eight sub-folders.
inline std::string Nomina(const CartellaTemporanea& c, const std::string& nome)
{
    const std::string marker = c / (nome + ".vsl");
    StatFile.SetCartella(marker);
    std::filesystem::create_directories(StatFile.Cartella);
    StatFile.CreaSottoDirectory(-1);
    EXPECT_EQ(StatFile.SaveToFile(marker), 1);
    return marker;
}

} // namespace vsprog
