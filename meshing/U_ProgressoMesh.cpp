/*
 * Forwards each progress report and stop query of ProgressoMesh to the platform's meter, interrupt
 * window, log and stop-flag routines.
 */
#include "meshing/U_ProgressoMesh.h"

#include "platform/U_Progresso.h"
#include "ui/U_Memo.h"
#include "ui/U_MeterSeparato.h"

void ProgressoMeshPiattaforma::Meter(const std::string& testo, int massimo, int posizione)
{
    SetMeter(testo, massimo, posizione, testo);
}

void ProgressoMeshPiattaforma::MeterCaption(const std::string& testo) { SetMeterCap(testo); }

void ProgressoMeshPiattaforma::CaptionInterrompi(const std::string& testo) { SetCaptionFormInterrompi(testo); }

void ProgressoMeshPiattaforma::Log(const std::string& riga, bool forzata)
{
    if (forzata)
        MemoAdd(riga, 1, 0);
    else
        MemoAddS(riga);
}

void ProgressoMeshPiattaforma::LogBlank(int n) { MemoBlank(n); }

// Any non-zero StopAna result counts as a stop request.
bool ProgressoMeshPiattaforma::Stop() { return StopAna(nullptr) != 0; }

void ProgressoMeshPiattaforma::Chiudi() { CloseMeter(); }

ProgressoMesh& ProgressoMeshPiattaforma::Istanza()
{
    // Built on the first call and shared by every generator that is given no reporter of its own.
    static ProgressoMeshPiattaforma piattaforma;
    return piattaforma;
}
