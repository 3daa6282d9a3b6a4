// Windows registered on the project's entities let go of their bound controls and close before
// the model releases those entities: a value being typed is dropped, never written.

#include "ui/widgets/U_LegameDati.h"

#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window whose edit, combo box and check box are bound to variables, as a query window's are
// bound to a node of the mesh.
struct Finestra {
    double x = 1.0;
    int materiale = 0;
    int32_t spunta = 0;
    QPointer<QWidget> w = new QWidget;
    TVSEdit* edit = new TVSEdit(w);
    TVSCombo* combo = new TVSCombo(w);
    TVSCheck* check = new TVSCheck(w);

    Finestra()
    {
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* lay = new QVBoxLayout(w);
        for (QWidget* c : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(check)})
            lay->addWidget(c);
        edit->SetVar(&x);
        combo->addItems({"a", "b"});
        combo->SetVar(&materiale);
        check->SetVar(&spunta);
        w->show();
        // A coordinate typed and not yet committed.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "7");
    }
    ~Finestra() { delete w.data(); }
};

TEST(LegameDati, LaFinestraLasciaIDatiPrimaCheVadano)
{
    vstest::UnitaProva u;
    using D = DatiSostituiti;
    const struct {
        D legame, avviso;
        bool chiusa;
    } casi[] = {{D::Mesh, D::Mesh, true},
                {D::Mesh, D::Progetto, true},
                {D::Progetto, D::Mesh, false},
                {D::Progetto, D::Progetto, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.legame) * 10 + static_cast<int>(c.avviso));
        Finestra f;
        LegaAiDati(f.w, c.legame);
        AvvisaSostituzione(c.avviso);
        if (!c.chiusa) {
            EXPECT_TRUE(f.w->isVisible());
            f.edit->GetValue();
            EXPECT_DOUBLE_EQ(f.x, 7.0) << "a window on the project stays bound through a new mesh";
            continue;
        }
        EXPECT_FALSE(f.w->isVisible());
        // Clicks and the window's destruction write nothing any more.
        f.combo->setCurrentIndex(1);
        emit f.combo->activated(1);
        f.check->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.w.isNull()) << "the window is gone";
        EXPECT_DOUBLE_EQ(f.x, 1.0) << "the text being typed was dropped";
        EXPECT_EQ(f.materiale, 0);
        EXPECT_EQ(f.spunta, 0);
    }
}

} // namespace
