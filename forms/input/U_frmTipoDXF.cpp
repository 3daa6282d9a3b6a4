/*
 * The DXF import dialog edits an IMPORTDXF record through a pointer. The scale edit, the
 * surface-definition radio and the seven kind switches are bound straight to its fields. Eight
 * layer combos, all filled with the same layer names, write the chosen name into imp_->Layer
 * through ComboBox1Change. Each combo is found by its tag. Aggiorna enables the switches and
 * combos from tipo_ and the record's flags. The global frmTipoDXF points at the open dialog.
 */
#include "forms/input/U_frmTipoDXF.h"

#include "platform/U_Aiuto.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_OperazioniForm.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TfrmTipoDXF* frmTipoDXF = nullptr;

TfrmTipoDXF::TfrmTipoDXF(QWidget* owner, int tipo, int n, const std::vector<std::string>& nomi, IMPORTDXF* imp)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      tipo_(tipo), imp_(imp)
{
    frmTipoDXF = this;
    setWindowTitle("Importa file dxf");

    // Scale: metres per drawing unit, always shown in metres beside its label.
    GroupBox1 = new QGroupBox(" Scala importazione ", this);
    Label1 = new QLabel("1 unità disegno = ", GroupBox1);
    VSEdit1 = new TVSEdit(GroupBox1);
    // UDIM: the value is shown without unit conversion, between 0.001 and 9999 with 3 decimals.
    VSEdit1->SetVuni(UDIM);
    VSEdit1->Setndec(3);
    VSEdit1->SetVmin(0.001);
    VSEdit1->SetVmax(9999);
    VSEdit1->setFixedWidth(80);
    VSEdit1->setAlignment(Qt::AlignRight);
    Label2 = new QLabel("metri", GroupBox1);
    auto* scala = new QHBoxLayout(GroupBox1);
    scala->addWidget(Label1);
    scala->addWidget(VSEdit1);
    scala->addWidget(Label2);
    scala->addStretch();

    // One row per kind: caption and layer combo.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* righe = new QGridLayout(Panel1);
    righe->setVerticalSpacing(2);
    Label3 = new QLabel("Profilo topografico", Panel1);
    const char* const testi[] = {"Punti piano quotato", "Curve di livello",  "Linee di vincolo", "Posizioni distacco massi",
                                 "Barriere",            "Poligoni materiale", "Facce 3D"};
    // Seven switches but eight combos: ComboBox1 belongs to the "Profilo topografico" caption,
    // which has no switch.
    TVSCheck** check[] = {&VSCheck1, &VSCheck2, &VSCheck3, &VSCheck4, &VSCheck5, &VSCheck6, &VSCheck7};
    TVSCombo** combo[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6, &ComboBox7, &ComboBox8};
    righe->addWidget(Label3, 0, 0);
    for (int i = 0; i < 7; ++i) {
        *check[i] = new TVSCheck(testi[i], Panel1);
        // Switch i goes on row i+1, where it sits beside combo i+1. For example, VSCheck1 ("Punti
        // piano quotato") pairs with ComboBox2.
        righe->addWidget(*check[i], i + 1, 0);
    }
    for (int i = 0; i < 8; ++i) {
        TVSCombo* c = new TVSCombo(Panel1);
        *combo[i] = c;
        c->setMinimumWidth(170);
        // Tags run from 1 to 8; ComboBox1Change uses tag-1 as the index into imp_->Layer.
        SetVSTag(c, i + 1);
        c->OnChange = [this, c] { ComboBox1Change(c); };
        righe->addWidget(c, i, 1);
    }

    RadioG1 = new TRadioG("Definizioni superfici", {"Polilinea", "Linee"}, 2, this);

    Button1 = new QPushButton("Importa", this);
    Button2 = new QPushButton("Annulla", this);
    Button3 = new QPushButton("Help", this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        // A scale typed and confirmed with Enter reaches the record first.
        GetValueForm(this);
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [] { ApplicationHelpContext(47); });
    // F1 opens the dialog's own topic.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { ApplicationHelpContext(310); });
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    bottoni->addWidget(Button3);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(GroupBox1);
    lay->addWidget(Panel1);
    lay->addWidget(RadioG1);
    lay->addLayout(bottoni);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(357);

    // Bindings, then the names: the record takes the name each combo shows.
    VSEdit1->SetVar(&imp_->Scala);
    RadioG1->SetVar(&imp_->Tipo);
    int32_t* flag[] = {&imp_->Punti,    &imp_->CurveLivello,      &imp_->LineeVincolo, &imp_->Posizioni,
                       &imp_->Barriere, &imp_->PoligoniMateriale, &imp_->Facce3D};
    for (int i = 0; i < 7; ++i) {
        (*check[i])->SetVar(flag[i]);
        (*check[i])->OnClick = [this] { Aggiorna(); };
    }
    // Uses at most n names and no more than nomi holds; a negative n gives an empty list. For n=5
    // with 3 names, all 3 are used.
    const int quanti = std::min<int>(n, static_cast<int>(nomi.size()));
    const std::vector<std::string> elenco(nomi.begin(), nomi.begin() + std::max(quanti, 0));
    for (int i = 0; i < 8; ++i) {
        for (const std::string& s : elenco)
            (*combo[i])->addItem(ToQString(s));
        (*combo[i])->setCurrentIndex(elenco.empty() ? -1 : 0);
    }
    ScegliPrimoLayer(*imp_, elenco);

    // 3D faces are imported only when the record already asks for them.
    VSCheck7->hide();
    ComboBox8->hide();
    Aggiorna();
}

TfrmTipoDXF::~TfrmTipoDXF()
{
    if (frmTipoDXF == this)
        frmTipoDXF = nullptr;
}

// tipo_ 0 allows only the profile layer, with its combo ComboBox1. Otherwise ComboBox1 is
// disabled, and each other combo follows its switch. For example, tipo_=0 with Posizioni set
// enables ComboBox1 and ComboBox5 only.
void TfrmTipoDXF::Aggiorna()
{
    const bool piano = tipo_ == 0;
    ComboBox1->setEnabled(piano);
    for (TVSCheck* c : {VSCheck1, VSCheck2, VSCheck3, VSCheck5, VSCheck6, VSCheck7})
        c->setEnabled(!piano);
    // The release-position switch and its combo (ComboBox5) are the only ones that do not depend
    // on tipo_.
    VSCheck4->setEnabled(true);
    const std::pair<TVSCombo*, int32_t> righe[] = {{ComboBox2, imp_->Punti},        {ComboBox3, imp_->CurveLivello},
                                                   {ComboBox4, imp_->LineeVincolo},  {ComboBox6, imp_->Barriere},
                                                   {ComboBox7, imp_->PoligoniMateriale}, {ComboBox8, imp_->Facce3D}};
    for (const auto& [c, flag] : righe)
        c->setEnabled(!piano && flag != 0);
    ComboBox5->setEnabled(imp_->Posizioni != 0);
}

void TfrmTipoDXF::ComboBox1Change(QComboBox* sender)
{
    const int tag = VSTag(sender);
    // Out-of-range tags and an empty selection leave the record unchanged.
    if (tag < 1 || tag > kNumeroLayerDXF || sender->currentIndex() < 0)
        return;
    imp_->Layer[static_cast<size_t>(tag - 1)] = FromQString(sender->currentText());
}
