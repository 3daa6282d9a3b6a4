// The seed generator: writes the seeds of every fuzz target, records made by the project's own
// writers, to <folder>/<family>/.
#include "Fuzz.h"

#include <iostream>

namespace fuzz_punti { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_poligoni { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_materiali { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_posizioni { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_opzioni { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_risultati { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_moto { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_errori { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_matrici { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_numeri { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_txt { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_dtm { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_dxf { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_dati { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_impostazioni { void Semi(vsfuzz::Seminatore&); }
namespace fuzz_regioni { void Semi(vsfuzz::Seminatore&); }

// Each target's Semi is declared above and defined in its own file; all of them write through the
// one Seminatore.
int main(int argc, char** argv)
{
    // Exactly one argument, the output folder, is accepted; anything else prints the usage to
    // stderr and exits with status 2.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    // The Seminatore is built from the folder path, and the sixteen Semi calls below use it in
    // this fixed order.
    vsfuzz::Seminatore s(argv[1]);
    fuzz_punti::Semi(s);
    fuzz_poligoni::Semi(s);
    fuzz_materiali::Semi(s);
    fuzz_posizioni::Semi(s);
    fuzz_opzioni::Semi(s);
    fuzz_risultati::Semi(s);
    fuzz_moto::Semi(s);
    fuzz_errori::Semi(s);
    fuzz_matrici::Semi(s);
    fuzz_numeri::Semi(s);
    fuzz_txt::Semi(s);
    fuzz_dtm::Semi(s);
    fuzz_dxf::Semi(s);
    fuzz_dati::Semi(s);
    fuzz_impostazioni::Semi(s);
    fuzz_regioni::Semi(s);
    // Returns 0 once all sixteen calls have come back.
    return 0;
}
