#include "platform/U_Messaggi.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

TEST(Messaggi, ScriptedAnswersAndTheTitleAsDefaultCaption)
{
    SetApplicationTitle("VornaSlip");
    ScriptedMessageBoxes boxes({VS_IDNO, VS_IDCANCEL});
    EXPECT_EQ(VSMessageBox("Uscire dal programma?", VS_MB_YESNO), VS_IDNO);
    EXPECT_EQ(VSMessageBox("Salvare?", VS_MB_YESNOCANCEL, "Progetto"), VS_IDCANCEL);
    EXPECT_EQ(VSMessageBox("Ancora?", VS_MB_YESNO), VS_IDYES) << "an empty script answers the first button";
    VSShowMessage("Fatto");
    ASSERT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(boxes.shown[0].caption, "VornaSlip");
    EXPECT_EQ(boxes.shown[1].caption, "Progetto");
    EXPECT_EQ(boxes.shown[3].flags, VS_MB_OK);
}

TEST(Messaggi, HeadlessWithoutHandlerReportsAndAnswersTheFirstButton)
{
    RecordingDiagnostics diag;
    EXPECT_EQ(VSMessageBox("Errore indici segmento", VS_MB_OK), VS_IDOK);
    EXPECT_EQ(VSMessageBox("Continuare?", VS_MB_YESNO | VS_MB_ICONQUESTION), VS_IDYES);
    ASSERT_EQ(diag.reports.size(), 2u);
    EXPECT_NE(diag.reports[0].find("Errore indici segmento"), std::string::npos);
}
