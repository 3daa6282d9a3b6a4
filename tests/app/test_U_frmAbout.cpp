// The about box: product and version lines, the release message and the update link.

#include "app/U_frmAbout.h"
#include "app/U_EtichettaClic.h"
#include "model/U_IdFile.h"
#include "platform/U_Aiuto.h"
#include "platform/U_Messaggi.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "tests/project/StatoProgetto.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(FrmAbout, VersioneEMessaggioDiRilascio)
{
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    TfrmAbout about;
    EXPECT_EQ(FromQString(about.Label2->text()), "Vorna Slip 18.0");
    EXPECT_EQ(FromQString(about.Label3->text()), "Caduta Massi");
    EXPECT_EQ(FromQString(about.Label9->text()), "vers. 18.01 A  [64 bit]");
    EXPECT_EQ(about.size(), QSize(498, 299));
    EXPECT_EQ(VersioneStringa(20220208), "18.01 A");
    EXPECT_EQ(VersioneStringa(20200101), "");

    ScriptedMessageBoxes boxes;
    about.Label9->OnClick();
    // After an older project was read, its version date comes first.
    IdFile.versione = 20141022;
    about.Label9Click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "release file: 20220208 * release software: 20220208");
    EXPECT_EQ(boxes.shown[1].text, "release file: 20141022 * release software: 20220208");
    EXPECT_EQ(boxes.shown[1].caption, ApplicationTitle());

    RecordingHelp help;
    about.Label4->OnClick();
    EXPECT_EQ(help.opened, std::vector<std::string>{kPaginaNovita});
}

} // namespace
