// Terrain text files: the four readers on any text. A refused file changes nothing of the
// project; an accepted one adds only finite coordinates.
#include "FileFuzz.h"

#include "import/U_ImportaTXT.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"

#include <cmath>

namespace fuzz_txt {

using namespace vsfuzz;

// The four counts that a refused import must leave as they were; the defaulted == compares all
// four fields.
struct Conteggi {
    int profilo, punti, curve, vincoli;
    bool operator==(const Conteggi&) const = default;
};

Conteggi Conta() { return {Profilo.NPoint(), Profilo3D.Punti.count, Profilo3D.CurveLivello.count, Profilo3D.LineeVincolo.count}; }

bool Finito(cPointR p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    // When the input cannot be split into a selector and file data, nothing is run.
    if (!Dividi(d, n, in))
        return;
    ProgettoVuoto progetto;
    // Something already in the model, which a refused file must leave.
    Profilo3D.Punti.Add(cPoint3D(1, 2, 3));
    const Conteggi prima = Conta();
    const std::string& f = ComeFile(in.dati);
    int r = 0;
    switch (in.tipo % 4) {
    case 0:
        r = ImportaProfiloTXT(f);
        break;
    case 1:
        r = ImportaPianoQuotatoTXT(f);
        break;
    case 2:
        r = ImportaCurveLivelloTXT(f);
        break;
    default:
        r = ImportaLineeVincoloTXT(f);
        break;
    }
    // Any result below 1 counts as a refusal, and only then must the counts equal those taken
    // before the import.
    if (r < 1 && !(Conta() == prima))
        Difetto("a refused text file changed the project");
    for (int i = 0; i < Profilo.NPoint(); ++i)
        if (!Finito(Profilo.Punti[i]))
            Difetto("a profile point is not finite");
    for (const cPoint3D& p : Profilo3D.Punti)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            Difetto("a spot height is not finite");
    for (const cCurvaLivello& c : Profilo3D.CurveLivello)
        if (!std::isfinite(c.z) || (c.NPoint() > 0 && !Finito(c.Curva.Pmin())))
            Difetto("a contour line is not finite");
    // The negated <= tests fail on NaN as well as on reversed extents.
    if (!std::isfinite(Est.Min.x) || !std::isfinite(Est.Max.y) || !(Est.Min.x <= Est.Max.x) || !(Est.Min.y <= Est.Max.y))
        Difetto("the extents are not sound after an import");
}

void Semi(Seminatore& s)
{
    // The seeds cover LF and CRLF line ends, a comma decimal, a UTF-8 byte order mark, an exponent
    // and data with no line breaks.
    s.Seme("txt", 0, Byte("3 M\n0 50\n20 35\n100 0\n"));
    s.Seme("txt", 0, Byte("2 cm\r\n100 200\r\n300 4,5\r\n"));
    s.Seme("txt", 1, Byte("\xEF\xBB\xBF" "3 FT\n0 0 1\n10 0 2e1\n10 10.5 3\n"));
    s.Seme("txt", 2, Byte("2 M 3 100 0 0 10 0 20 5 2 105 0 10 20 15"));
    s.Seme("txt", 3, Byte("2 MM 2 0 0 1000 0 3 0 0 0 1000 1000 1000"));
}

} // namespace fuzz_txt

VS_FUZZ_BERSAGLIO(fuzz_txt::Prova)
