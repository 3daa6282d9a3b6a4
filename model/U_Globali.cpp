#include "model/U_Globali.h"

#include "drawing/U_Didascalia.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_FontDisegno.h"
#include "model/U_AvvisoDati.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Relazione.h"

// Built in this order at program start (and destroyed in the reverse order at exit).
cStatoProgetto status;
cDescrittore Des;
cDimensioni Est;
cNormativa Norma;
cOpzAnalisi OpzAna;
cOpzCampionatura OpzCamp;
cRelazione opzrel;
cOpzModello OpzMod;
int32_t OpzVis[kNumeroOpzVis] = {1, 1, 1, 1, 1, 0, 1, 1};
cProfilo3D Profilo3D;
cProfilo Profilo;
cGestionePosizione gPosMassi;
cPoligoniMateriale PolMat;
cOpzGraficheInput OpzGInput;
cOpzGraficheOutput OpzGOutput;
Lista<DIDASCALIA> LDidascalia;
Lista<DIDASCALIA> LDida;
std::vector<cMateriale> Mat;
cDatiGenerali Gen;
std::array<FONT_DISEGNO, kNumeroOpzFont> OpzFont{};
Lista<cCurvaLivello> CurveLivPQ;
int32_t azzera_mesh = 0;

const cMateriale* GetMateriale(int i)
{
    if (i < 0 || i >= static_cast<int>(Mat.size())) return nullptr;
    return &Mat[static_cast<size_t>(i)];
}

void InitDati()
{
    InitLAYER();
    Des.TipoAnalisi = 0;
    azzera_mesh = 0;
    Est = cDimensioni();
    Des = cDescrittore();
    OpzMod = cOpzModello();
    OpzAna = cOpzAnalisi();
    OpzCamp = cOpzCampionatura();
    const int32_t riserva = OpzGInput.ColoreRiserva;
    OpzGInput = cOpzGraficheInput();
    OpzGInput.ColoreRiserva = riserva;
    OpzGOutput = cOpzGraficheOutput();
    Profilo = cProfilo(Est.Min, Est.Max);
    InitMat();
    status.Azzera();
}

void FreeDati(int conMateriali)
{
    AvvisaSostituzione(DatiSostituiti::Progetto);
    if (conMateriali) {
        Mat.clear();
        Mat.shrink_to_fit();
    }
    Profilo.DeleteProfilo();
    Profilo3D.Delete();
    for (cCurvaLivello& c : CurveLivPQ) c.Delete();
    CurveLivPQ.Delete();
    PolMat.Delete();
    gPosMassi.Delete();
    FreeLAYER();
}

double FCLunghezze(const std::string& nome)
{
    std::string n = nome;
    for (char& c : n)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    static const struct {
        const char* nome;
        double fattore;
    } unita[] = {{"M", 1.0}, {"CM", 0.01}, {"MM", 0.001}, {"YRD", 0.9144}, {"FT", 0.3048}, {"INCH", 0.0254}};
    for (const auto& u : unita)
        if (n == u.nome) return u.fattore;
    return 0.0;
}
