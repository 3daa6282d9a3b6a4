// Writes the report of a small analysed 2D project, with the figure taken from a JPEG file, for
// the tests that open it with other programs: relazione_campione <report.rtf> <figure.jpg>.

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "report/U_DisegniRelazione.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "report/U_Tabella.h"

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
        out = jpeg_;
        w = 160;
        h = 100;
        return !jpeg_.empty();
    }

private:
    std::vector<unsigned char> jpeg_;
};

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

    Des.TipoAnalisi = 0;
    Des.AnalisiEseguita = 1;
    // The geometry is the one figure: no trajectory envelope.
    opzrel.DisegnoTraiettorie = 0;
    Gen.Progetto = "Vall{e} \\ d'Aosta";
    Gen.Comune = "Aosta";
    Gen.Progettista = "Niccol\u00f2 Perch\u00e9";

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
    return 0;
}
