#include "forms/input/U_DialoghiImportazione.h"

#include "ui/widgets/U_Finestre.h"
#include "forms/input/U_frmGestioneDTM.h"
#include "forms/input/U_frmTipoDXF.h"
#include "import/U_ImportaDTM.h"
#include "import/U_ImportaDXF.h"
#include "import/U_LetturaDXF.h"
#include "platform/U_Diagnostica.h"

namespace {

// The main window's DXF command on the readers and drivers: the drawing is read into copies and
// put in place of the (already emptied) project only when it gave usable data, so that a damaged
// drawing leaves the project empty and the command reports the failure.
class ImportazioneDXFProgetto final : public ImportazioneDXF {
public:
    std::string LeggiVersioneDxf(const std::string& file) override { return ::LeggiVersioneDxf(file); }
    std::vector<std::string> LeggiLayer(const std::string& file, const std::string& versione) override
    {
        std::vector<std::string> nomi;
        ::LeggiLayer(file, versione, nomi);
        return nomi;
    }
    int Opzioni(QWidget* owner, int tipoAnalisi, const std::vector<std::string>& layer) override
    {
        importdxf.Tipo = 0;
        TfrmTipoDXF d(owner, tipoAnalisi, static_cast<int>(layer.size()), layer, &importdxf);
        return EseguiModale(d) == 1 ? 1 : 2;
    }
    int TipoEntita() const override { return importdxf.Tipo; }
    void ImportaProfiloPiano(const std::string& file, const std::string& versione) override { Importa(file, versione, 0); }
    void ImportaProfiloSpaziale(const std::string& file, const std::string& versione) override { Importa(file, versione, 1); }

private:
    static void Importa(const std::string& file, const std::string& versione, int tipo)
    {
        cDatiDXF dati;
        const bool letto = tipo == 0 ? ImportaProfiloPianoDXF(file, versione, importdxf, dati)
                                     : ImportaProfiloSpazialeDXF(file, versione, importdxf, dati);
        if (!letto) {
            VSDiagnostic("File DXF non leggibile o danneggiato: " + file);
            return;
        }
        if (!dati.Vuoto(tipo))
            SostituisciProgettoDXF(dati, tipo);
    }
};

} // namespace

void InstallaDialoghiImportazione()
{
    SetSceltaPassoDTM(&MostraGestioneDTM);
    static ImportazioneDXFProgetto dxf;
    RegistraImportazioneDXF(&dxf);
}
