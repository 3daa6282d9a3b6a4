#include "forms/input/U_frmElencoCurveLivello.h"

#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "platform/U_Testo.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmElencoCurveLivello* frmElencoCurveLivello = nullptr;
TfrmPuntiCurvaLivello* frmPuntiCurvaLivello = nullptr;
TfrmCurveLivelloPQ* frmCurveLivelloPQ = nullptr;
TfrmOpzGenCL* frmOpzGenCL = nullptr;

namespace {
constexpr TColor kMarrone = 0x000080;

QHBoxLayout* Bottoni(std::initializer_list<QPushButton*> l)
{
    auto* b = new QHBoxLayout;
    for (QPushButton* x : l) b->addWidget(x);
    return b;
}
} // namespace

// ================================================================ entered contour lines

namespace {
void DisegnoElencoCurveLivello(VS_Dxf* d, double s, int i, int sel)
{
    cCurvaLivello& c = Profilo3D.CurveLivello[i];
    c.Selezionata = sel;
    c.Disegna(d, s, nullptr);
}
} // namespace

void TfrmElencoCurveLivello::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, Profilo3D.CurveLivello.count, DisegnoElencoCurveLivello);
}

TfrmElencoCurveLivello::TfrmElencoCurveLivello(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Curve di Livello");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Z ", taRight, 100, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 100, false);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaCurva(col, row); };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        if (col != 2) return;
        double z = 0.0;
        VSGrid1->GetDataCol(col, z);
        ModificaQuotaCurva(row, z);
    };
    SuDoppioClic(VSGrid1, [this] { Modifica(); });
    btAggiungi = new QPushButton("Aggiungi", this);
    btModifica = new QPushButton("Modifica", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    btImporta = new QPushButton("Importa da file TXT", this);
    QFont grassetto = btImporta->font();
    grassetto.setBold(true);
    btImporta->setFont(grassetto);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        cCurvaLivello c;
        {
            TfrmPuntiCurvaLivello d(this, &c, nullptr);
            if (EseguiModale(d) == QDialog::Rejected) return;
        }
        if (!AggiungiCurva(c)) return;
        Aggiorna();
        VaiARiga(VSGrid1, Profilo3D.CurveLivello.count, Profilo3D.CurveLivello.count, DisegnoElencoCurveLivello);
        VSGrid1->RefreshData();
    });
    connect(btModifica, &QPushButton::clicked, this, [this] { Modifica(); });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaCurva(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(33); });
    connect(btImporta, &QPushButton::clicked, this, [this] {
        OpzioniSceltaFile opz;
        opz.titolo = "Importazione curve di livello";
        opz.filtro = "Files TXT (*.txt)|*.txt";
        opz.deveEsistere = true;
        std::string file;
        if (!ScegliFileDaAprire(opz, file)) return;
        ImportaCurve(file);
        Aggiorna();
    });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(Bottoni({btAggiungi, btModifica, btElimina, btHelp}));
    lay->addWidget(btImporta);
    resize(330, 300);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return Profilo3D.CurveLivello.count; }, DisegnoVoce(DisegnoElencoCurveLivello));
}

TfrmElencoCurveLivello::~TfrmElencoCurveLivello()
{
    TogliEvidenza(VSGrid1, Profilo3D.CurveLivello.count, DisegnoVoce(DisegnoElencoCurveLivello));
    if (frmElencoCurveLivello == this) frmElencoCurveLivello = nullptr;
}

void TfrmElencoCurveLivello::Aggiorna()
{
    VSGrid1->SetDataRowCount(Profilo3D.CurveLivello.count);
    VSGrid1->RefreshData();
}

void TfrmElencoCurveLivello::Modifica()
{
    const int i = VSGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= Profilo3D.CurveLivello.count) return;
    {
        TfrmPuntiCurvaLivello d(this, &Profilo3D.CurveLivello[i], nullptr);
        EseguiModale(d);
    }
    ConvalidaCurva(i);
    Aggiorna();
}

TfrmPuntiCurvaLivello::TfrmPuntiCurvaLivello(QWidget* owner, cCurvaLivello* curva, int* applica)
    : QDialog(owner, kFlagDialogo), c_(curva), applica_(applica)
{
    frmPuntiCurvaLivello = this;
    setWindowTitle(QString::fromStdString(TitoloCurva(*c_)));
    Check = new TVSCheck(this);
    auto* etichetta = new QLabel("Quota z", this);
    auto* unita = new QLabel(this);
    EditZ = NuovoEdit(this, LUNG1, 2, -9999999, 9999999, unita);
    EditZ->SetVar(&c_->z);
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TDOUBLE, LUNG1, 2, -99999999, 99999999, "X ", taRight, 80, true);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Y ", taRight, 80, true);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 80, false);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) { v = CellaVerticeCurva(c_->Curva, col, row); };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        double v = 0.0;
        VSGrid1->GetDataCol(col, v);
        ModificaVertice(c_->Curva, col, row, v);
        VSGrid1->RefreshData();
    };
    btAggiungi = new QPushButton("Aggiungi", this);
    btInserisci = new QPushButton("Inserisci", this);
    btElimina = new QPushButton("Elimina", this);
    btOk = new QPushButton("Ok", this);
    btHelp = new QPushButton("Help", this);
    btOk->setDefault(true);
    connect(btAggiungi, &QPushButton::clicked, this, [this] {
        AggiungiVertice(c_->Curva, 2.0);
        Aggiorna();
    });
    connect(btInserisci, &QPushButton::clicked, this, [this] {
        InserisciVertice(c_->Curva, VSGrid1->CurrentDataRow(), 2.0);
        Aggiorna();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaVertice(c_->Curva, VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btOk, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(34); });
    auto* testa = new QHBoxLayout;
    testa->addWidget(Check);
    testa->addWidget(etichetta);
    testa->addWidget(EditZ);
    testa->addWidget(unita);
    testa->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(testa);
    lay->addWidget(VSGrid1, 1);
    lay->addLayout(Bottoni({btAggiungi, btInserisci, btElimina}));
    auto* fondo = Bottoni({btOk, btHelp});
    fondo->insertStretch(0);
    lay->addLayout(fondo);
    if (applica_) {
        Check->SetVar(applica_);
        Check->OnClick = [this] { EditZ->SetEnabled(*applica_ != 0); };
        EditZ->SetEnabled(*applica_ != 0);
        VSGrid1->setEnabled(false);
        for (QPushButton* b : {btAggiungi, btInserisci, btElimina}) b->setEnabled(false);
    } else {
        Check->hide();
    }
    resize(330, 360);
    Aggiorna();
    // The vertex of the current row marked red, the previous one black.
    CollegaEvidenza(
        VSGrid1, [this] { return c_->NPoint(); },
        [this](VS_Dxf* d, double s, int i, int sel) { c_->SegnaVertice(d, s, i, sel); }, false);
}

TfrmPuntiCurvaLivello::~TfrmPuntiCurvaLivello()
{
    if (frmPuntiCurvaLivello == this) frmPuntiCurvaLivello = nullptr;
}

void TfrmPuntiCurvaLivello::Aggiorna()
{
    VSGrid1->SetDataRowCount(c_->NPoint());
    VSGrid1->RefreshData();
}

// ================================================================ generated contour lines

namespace {
void DisegnoCurveLivelloPQ(VS_Dxf* d, double s, int i, int sel)
{
    cCurvaLivello& c = CurveLivPQ[i];
    c.Selezionata = sel;
    c.Disegna(d, s, nullptr);
}
} // namespace

void TfrmCurveLivelloPQ::AggiornaGrafica(int indice, int selezionata)
{
    EvidenziaVoce(indice, selezionata, CurveLivPQ.count, DisegnoCurveLivelloPQ);
}

TfrmCurveLivelloPQ::TfrmCurveLivelloPQ(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Curve di livello da piano quotato");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    VSGrid1->ReadOnly = true;
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TINT, UDIM, 2, 0, 100, "np", taRight, 50, false);
    Colonna(VSGrid1, 3, TDOUBLE, LUNG1, 2, -99999999, 99999999, "Z ", taRight, 80, false);
    Colonna(VSGrid1, 4, TDOUBLE, LUNG1, 2, 0, 100, "L ", taRight, 100, false);
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 9, kMarrone, fsBold}, -1);
    VSGrid1->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) { v = CellaCurvaPQ(col, row); };
    btGenera = new QPushButton("Genera", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btGenera, &QPushButton::clicked, this, [this] {
        const std::string msg = ControllaGenerazione();
        if (!msg.empty()) {
            VSShowMessage(msg);
            return;
        }
        double minima = 0.0, passo = 20.0;
        int n = 5;
        {
            TfrmOpzGenCL d(nullptr, minima, passo, n);
            if (EseguiModale(d) == QDialog::Rejected) return;
        }
        GeneraCurvePQ(minima, passo, n, MeterPrincipale(this));
        Aggiorna();
    });
    connect(btElimina, &QPushButton::clicked, this, [this] {
        EliminaCurvaPQ(VSGrid1->CurrentDataRow());
        Aggiorna();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(48); });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    auto* b = Bottoni({btGenera, btElimina});
    b->addStretch();
    b->addWidget(btHelp);
    lay->addLayout(b);
    resize(330, 300);
    Aggiorna();
    CollegaEvidenza(VSGrid1, [] { return CurveLivPQ.count; }, DisegnoVoce(DisegnoCurveLivelloPQ));
}

TfrmCurveLivelloPQ::~TfrmCurveLivelloPQ()
{
    TogliEvidenza(VSGrid1, CurveLivPQ.count, DisegnoVoce(DisegnoCurveLivelloPQ));
    if (frmCurveLivelloPQ == this) frmCurveLivelloPQ = nullptr;
}

void TfrmCurveLivelloPQ::Aggiorna()
{
    VSGrid1->SetDataRowCount(CurveLivPQ.count);
    VSGrid1->RefreshData();
}

TfrmOpzGenCL::TfrmOpzGenCL(QWidget* owner, double& minima, double& passo, int& n)
    : QDialog(owner, kFlagDialogo), minima_(minima), passo_(passo), n_(n)
{
    frmOpzGenCL = this;
    setWindowTitle("Opzioni generazione curve livello");
    zmin_ = Profilo3D.LimiteInf.z;
    zmax_ = Profilo3D.LimiteSup.z;
    const char* testi[6] = {"Quota minima piano quotato",    "Quota massima piano quotato",
                            "Quota curva di livello minima", "Distanza tra le curve di livello",
                            "Numero curve di livello",       "Quota curva di livello massima"};
    auto* g = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        g->addWidget(new QLabel(testi[i], this), i, 0);
        auto* unita = new QLabel(this);
        Edit[i] = NuovoEdit(this, i == 4 ? UDIM : LUNG1, i == 4 ? 0 : 2, -9999, 9999, i == 4 ? nullptr : unita);
        g->addWidget(Edit[i], i, 1);
        g->addWidget(unita, i, 2);
    }
    Edit[0]->SetVar(&zmin_);
    Edit[1]->SetVar(&zmax_);
    Edit[2]->SetVar(&minima_);
    Edit[3]->SetVar(&passo_);
    Edit[4]->SetVar(&n_);
    Edit[5]->SetVar(&massima_);
    for (int i : {0, 1, 5}) Edit[i]->SetEnabled(false);
    for (int i : {2, 3, 4}) Edit[i]->OnExit = [this] { Aggiorna(); };
    btOk = new QPushButton("Ok", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, [this] {
        GetValueForm(this);
        accept();
    });
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(49); });
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    auto* b = Bottoni({btOk, btAnnulla, btHelp});
    b->insertStretch(0);
    lay->addLayout(b);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    Aggiorna();
}

TfrmOpzGenCL::~TfrmOpzGenCL()
{
    if (frmOpzGenCL == this) frmOpzGenCL = nullptr;
}

void TfrmOpzGenCL::Aggiorna()
{
    massima_ = QuotaMassimaCurve(minima_, passo_, n_);
    Edit[5]->Aggiorna();
}
