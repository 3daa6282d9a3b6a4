/*
 * Edits the text and dimension fonts of drawing-font records. ScegliFontRecord turns one slot of a
 * record (its LOGFONTA and colour) into a TFont, lets the caller's chooser change it, then writes
 * both back. FontAllaDimensione resizes the text font and puts it in both slots. CopiaFontTabella
 * spreads one slot of a record over the global OpzFont table. GruppoCaratteri builds the Qt group
 * whose buttons just call the callbacks it is given.
 */
#include "graphics/common/U_FontOpzioni.h"

#include "drawing/U_Disegno.h"
#include "model/U_Globali.h"
#include "ui/widgets/U_VSCheck.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <memory>

bool ScegliFontRecord(FONT_DISEGNO& record, bool quote, const std::function<bool(TFont&)>& scegli)
{
    // Without a chooser nothing can be picked, so the record stays as it is.
    if (!scegli) return false;
    // References into the chosen slot, so the write-back below lands in the same slot that was
    // read.
    LOGFONTA& lf = quote ? record.Quote : record.Testo;
    int32_t& colore = quote ? record.ColoreQuote : record.ColoreTesto;
    std::unique_ptr<TFont> f = CreaFont(&lf, colore);
    // A cancelled chooser returns before any write, which leaves the record unchanged.
    if (!scegli(*f)) return false;
    lf = CreaLogFont(f.get(), 0);
    colore = f->Color;
    return true;
}

void FontAllaDimensione(FONT_DISEGNO& record, int dimensione)
{
    std::unique_ptr<TFont> f = CreaFont(&record.Testo, record.ColoreTesto);
    // Only the text font is read; the dimension font is overwritten with it, and the colours are
    // left as they were.
    f->SetSize(dimensione);
    const LOGFONTA lf = CreaLogFont(f.get(), 0);
    record.Testo = lf;
    record.Quote = lf;
}

void CopiaFontTabella(const FONT_DISEGNO& record, bool quote, bool tutti, int primo, int ultimo, int corrente)
{
    auto copia = [&](int i) {
        if (i < 0 || i >= kNumeroOpzFont) return;
        FONT_DISEGNO& r = OpzFont[static_cast<size_t>(i)];
        // Compared by address, so a record that lies inside the table is never copied onto itself.
        if (&r == &record) return;
        if (quote) {
            r.Quote = record.Quote;
            r.ColoreQuote = record.ColoreQuote;
        } else {
            r.Testo = record.Testo;
            r.ColoreTesto = record.ColoreTesto;
        }
    };
    if (!tutti) {
        copia(corrente);
        return;
    }
    // The range is clamped to the table: with a table of 10 records, primo -3 and ultimo 20 copy
    // to records 0..9.
    for (int i = std::max(0, primo); i <= std::min(ultimo, kNumeroOpzFont - 1); ++i) copia(i);
}

QGroupBox* GruppoCaratteri(QWidget* owner, const char* nomeCheck, int* stesso, TVSCheck*& check,
                           std::function<void()> calcola, std::function<void(bool quote)> font)
{
    auto* gruppo = new QGroupBox(" Caratteri ... ", owner);
    auto* riga = new QHBoxLayout(gruppo);
    check = new TVSCheck("Usa lo stesso carattere per tutti i disegni", gruppo);
    check->setObjectName(nomeCheck);
    check->SetVar(stesso);
    riga->addWidget(check);
    auto* altezza = new QPushButton("Calcola altezza automaticamente", gruppo);
    altezza->setObjectName("btCalcolaAltezza");
    // The owner is the connection's context, so the callbacks are dropped when the owner is
    // destroyed.
    QObject::connect(altezza, &QPushButton::clicked, owner, std::move(calcola));
    riga->addWidget(altezza);
    auto* quote = new QPushButton("Quotature", gruppo);
    quote->setObjectName("SpeedButton1");
    quote->setToolTip("Quote");
    // The lambda captures font by value, so it outlives this function's parameter.
    QObject::connect(quote, &QPushButton::clicked, owner, [font] { font(true); });
    riga->addWidget(quote);
    auto* testo = new QPushButton("Testo", gruppo);
    testo->setObjectName("SpeedButton2");
    QObject::connect(testo, &QPushButton::clicked, owner, [font] { font(false); });
    riga->addWidget(testo);
    return gruppo;
}
