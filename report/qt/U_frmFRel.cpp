/*
 * Edits a copy of the global style set opzF in the report format dialog. Each row of its three
 * tabs shows some of a style's font description and font button, its alignment choice and its
 * background swatch, as its entry in the row table asks. Font and colour choices change the copy
 * and refresh the descriptions or swatches, while the alignment and column-format choices are
 * given fields of the copy. Only an accepted dialog copies the whole set back into opzF, in done.
 */
#include "report/qt/U_frmFRel.h"

#include "drawing/U_Disegno.h"
#include "report/U_LogicaRelazione.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_FlagFinestre.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_SceltaColore.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Builds a TFont from the stored font record and text colour, then copies its face, point size (at
// least 1) and effects into the QFont the font dialog starts from.
QFont QFontDaStile(const cStileParagrafo& s)
{
    const std::unique_ptr<TFont> f = CreaFont(&s.Font, s.ColoreTesto);
    QFont q(QString::fromStdString(f->Name));
    q.setPointSize(std::max(1, f->Size()));
    q.setBold(f->Style & fsBold);
    q.setItalic(f->Style & fsItalic);
    q.setUnderline(f->Style & fsUnderline);
    q.setStrikeOut(f->Style & fsStrikeOut);
    return q;
}

// A colour swatch that reports a mouse press.
class Campione : public TPanelColor {
public:
    using TPanelColor::TPanelColor;
    std::function<void()> OnPress;

protected:
    // OnPress runs before the panel's own handling of the press.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (OnPress) OnPress();
        TPanelColor::mousePressEvent(e);
    }
};

} // namespace

TfrmFRel::TfrmFRel(QWidget* owner) : QDialog(owner, kFlagDialogo)
{
    setWindowTitle("Formato relazione");
    // Styles never set up take their defaults in the font dialog's font; then every style with
    // a font button still without a font takes that font as the defaults left it.
    TFont font = FontDialoghi();
    if (!opzF.Stili[sfTitolo01].Impostato()) opzF.Init(&font);
    opzF.CompletaFont(font);
    // The copy is taken after the defaults are completed, so the dialog shows and returns complete
    // styles.
    Copia = opzF;
    auto* schede = new QTabWidget(this);
    // One row per entry: its tab, its label, its style, and whether it gets a font button, an
    // alignment choice or a background swatch. The failed-check style appears twice: its
    // background as the table border colour on the Tabella tab, and its font on the Altro tab.
    struct Voce {
        int pagina;
        const char* testo;
        int stile;
        bool font, allineamento, colore;
    } const voci[] = {
        {0, "Titolo:", sfTitolo01, true, true, false},
        {0, "Paragrafo:", sfTitolo02, true, true, false},
        {0, "Sottoparagrafo:", sfTitolo03, true, true, false},
        {0, "Simbologia:", sfSimbologia, true, false, false},
        {0, "Corpo del testo:", sfCorpoTesto, true, true, false},
        {1, "Testata:", sfTestataTabella, true, false, true},
        {1, "Unità di misura:", sfUnitaTabella, true, false, true},
        {1, "Corpo del testo:", sfCorpoTabella, true, false, true},
        {1, "Colore bordi tabella", sfVerificheNonSoddisfatte, false, false, true},
        {2, "Verifiche non soddisfatte:", sfVerificheNonSoddisfatte, true, false, false},
    };
    QWidget* pagine[3];
    QGridLayout* griglie[3];
    int righe[3] = {0, 0, 0};
    const char* const nomi[3] = {"Contenuti", "Tabella", "Altro"};
    for (int p = 0; p < 3; ++p) {
        pagine[p] = new QWidget(schede);
        griglie[p] = new QGridLayout(pagine[p]);
        schede->addTab(pagine[p], nomi[p]);
    }
    for (const Voce& v : voci) {
        QWidget* pg = pagine[v.pagina];
        QGridLayout* g = griglie[v.pagina];
        // Each tab counts its own rows.
        const int r = righe[v.pagina]++;
        Riga riga{v.stile};
        g->addWidget(new QLabel(QString::fromUtf8(v.testo), pg), r, 0);
        if (v.font) {
            riga.descrizione = new QLabel(pg);
            riga.descrizione->setMinimumWidth(260);
            riga.font = new QPushButton("Font ...", pg);
            g->addWidget(riga.descrizione, r, 1);
            g->addWidget(riga.font, r, 2);
            // The style index is copied into the lambdas because the entry table is local to the
            // constructor.
            const int k = v.stile;
            connect(riga.font, &QPushButton::clicked, this, [this, k] { SetFont(k); });
        }
        if (v.allineamento) {
            riga.allineamento = new TRadioG("Allineamento", {"Giustificato", "Sinistra", "Centrato", "Destra"}, 4, pg);
            // The alignment choice is given a field of Copia, which lives as long as the dialog's
            // widgets.
            riga.allineamento->SetVar(&Copia.Stili[v.stile].Allineamento, NOTIFICA_FORM);
            g->addWidget(riga.allineamento, r, 3);
        }
        if (v.colore) {
            auto* c = new Campione(pg);
            c->setMinimumSize(40, 20);
            c->SetColor(Copia.Stili[v.stile].ColoreSfondo);
            const int k = v.stile;
            c->OnPress = [this, k] { SetColore(k); };
            riga.colore = c;
            g->addWidget(new QLabel("Colore di sfondo", pg), r, 3);
            g->addWidget(c, r, 4);
        }
        Righe.push_back(riga);
    }
    // The column-format choice goes under the table rows, across all five grid columns.
    rgFormatoColonne = new TRadioG(" Formato stampa per colonne ", {"Tabulazioni", "Tabelle"}, 2, pagine[1]);
    rgFormatoColonne->SetVar(&Copia.FormatoColonne, NOTIFICA_FORM);
    griglie[1]->addWidget(rgFormatoColonne, righe[1], 0, 1, 5);
    // An empty stretching row after the last one keeps the rows at the top of each tab.
    for (QGridLayout* g : griglie) g->setRowStretch(g->rowCount(), 1);

    btAccetta = new QPushButton("Accetta", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    btAccetta->setDefault(true);
    connect(btAccetta, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btAccetta);
    b->addWidget(btAnnulla);
    b->addWidget(btHelp);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(schede);
    lay->addLayout(b);
    Aggiorna();
}

void TfrmFRel::Aggiorna()
{
    // Only rows with a font button have a description to refresh.
    for (const Riga& r : Righe)
        if (r.descrizione != nullptr)
            r.descrizione->setText(QString::fromStdString(DescrizioneStile(Copia.Stili[r.stile])));
}

void TfrmFRel::SetFont(int k)
{
    cStileParagrafo& s = Copia.Stili[k];
    QFontDialog dlg(QFontDaStile(s), this);
    if (EseguiModale(dlg) == QDialog::Accepted) {
        const QFont q = dlg.selectedFont();
        TFont f;
        f.Name = q.family().toStdString();
        // QFont::pointSize is -1 for a font sized in pixels; 8 points is used then.
        f.SetSize(q.pointSize() > 0 ? q.pointSize() : 8);
        f.Style = (q.bold() ? fsBold : 0) | (q.italic() ? fsItalic : 0) | (q.underline() ? fsUnderline : 0) |
                  (q.strikeOut() ? fsStrikeOut : 0);
        // The style's character set is kept; the dialog's choice gives only the face, size and
        // effects.
        f.Charset = s.Font.lfCharSet;
        s.Font = CreaLogFont(&f, 0);
        // The colour dialog follows the font dialog; cancelling it keeps the new font with the old
        // text colour.
        TColor c = s.ColoreTesto;
        if (ScegliColore(this, c)) s.ColoreTesto = c;
    }
    // Also runs after a cancelled font dialog, when nothing has changed.
    Aggiorna();
}

void TfrmFRel::SetColore(int k)
{
    TColor c = Copia.Stili[k].ColoreSfondo;
    if (!ScegliColore(this, c)) return;
    Copia.Stili[k].ColoreSfondo = c;
    // Every row of style k that has a swatch shows the new colour.
    for (const Riga& r : Righe)
        if (r.stile == k && r.colore != nullptr) r.colore->SetColor(c);
}

void TfrmFRel::done(int r)
{
    // Accepting replaces the whole global set, including alignments and column format; any other
    // result drops the copy.
    if (r == QDialog::Accepted) opzF = Copia;
    QDialog::done(r);
}
