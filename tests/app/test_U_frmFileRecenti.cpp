// The recent-projects chooser: the chosen index, -1 without a choice, and the doubled size.

#include "app/U_frmFileRecenti.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The three paths the chooser lists, in this order. The tests read row 1 back as "/b/due.vsl".
const std::vector<std::string> kElenco = {"/a/uno.vsl", "/b/due.vsl", "/c/tre.vsl"};

TEST(FrmFileRecenti, IndiceScelto)
{
    struct {
        const char* caso;
        int riga;        // selected row, -1 none
        int bottone;     // 0 "Apri", 1 "Esci", 2 double click on the row
        int atteso;
    } const casi[] = {
        {"apri senza scelta", -1, 0, -1},
        {"apri la seconda", 1, 0, 1},
        {"esci con una scelta", 2, 1, -1},
        {"doppio clic", 2, 2, 2},
    };
    for (const auto& k : casi) {
        // Starts at 0 rather than -1, so an expected -1 has to be written by the dialog itself.
        int indice = 0;
        TfrmFileRecenti d(nullptr, kElenco, &indice);
        ASSERT_EQ(d.ListBox1->count(), 3);
        EXPECT_EQ(d.ListBox1->item(1)->text(), "/b/due.vsl");
        // A row of -1 leaves the list with no selection.
        if (k.riga >= 0) d.ListBox1->setCurrentRow(k.riga);
        if (k.bottone == 0) d.BitBtn1->click();
        else if (k.bottone == 1) d.BitBtn2->click();
        else d.ListBox1DblClick();
        EXPECT_EQ(indice, k.atteso) << k.caso;
    }
}

// A double click on Panel1 doubles the dialog size and sets scalata to 1. A second double click
// restores the first size and sets scalata back to 0.
TEST(FrmFileRecenti, DoppioClicSulPannelloRaddoppiaERiporta)
{
    int indice = 0;
    TfrmFileRecenti d(nullptr, kElenco, &indice);
    const QSize prima = d.size();
    QTest::mouseDClick(d.Panel1, Qt::LeftButton);
    EXPECT_EQ(d.size(), prima * 2);
    EXPECT_EQ(d.scalata, 1);
    QTest::mouseDClick(d.Panel1, Qt::LeftButton);
    EXPECT_EQ(d.size(), prima);
    EXPECT_EQ(d.scalata, 0);
}

} // namespace
