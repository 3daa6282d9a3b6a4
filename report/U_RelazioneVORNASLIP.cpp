/*
 * Writes the report's chapters in a fixed order, each gated by an opzrel flag, and renders the 2D
 * drawing into numbered figures. Execute needs the file opened by the constructor. Every chapter
 * appends its text through Scrivi. Indice, the final paragraph mark with its closing brace, and
 * Chiudi always come last.
 */
#include "report/U_RelazioneVORNASLIP.h"

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "report/U_DisegniRelazione.h"

#include <vector>

RelazioneVORNASLIP::RelazioneVORNASLIP(bool& ok, const std::string& fileName, const std::string& headerLeft,
                                       bool english)
    : GeneratoreRelazione(ok, fileName, headerLeft, english, 0, nullptr)
{
}

bool RelazioneVORNASLIP::Execute()
{
    if (out == nullptr) return false;
    // piana picks which set of data chapters and result chapters is written.
    const bool piana = Des.IsAnalisiPiana() != 0;
    if (opzrel.DatiGenerali) DatiGenerali();
    if (opzrel.MetodiAnalisi) RichiamiTeorici();
    if (opzrel.DatiInput) {
        Titolo("Dati", 0, 1);
        DatiMateriali();
        if (piana) {
            DatiProfilo2D();
            DatiTratti2D();
            DatiBarriere2D();
        } else {
            DatiPianoQuotato();
            DatiCurveLivello();
            DatiLineeVincolo();
            DatiElementi();
            DatiBarriere3D();
        }
        if (opzrel.StampaDisegni && opzrel.DisegnoGeometria)
            ImpostaDisegno(0, Inglese ? "Geometry" : "Geometria", -1, 0, 3);
        DatiPosizioneMasso();
        OpzioniAnalisi();
        Normativa();
    }
    // Results and declarations need a completed analysis; Dichiarazioni checks its own option.
    if (Des.AnalisiEseguita) {
        if (opzrel.Risultati() != 0) {
            Titolo("Risultati", 0, 1);
            RisultatiTraiettorie();
            if (piana) {
                RisultatiSezioni2D();
                RisultatiBarriere2D();
            } else {
                RisultatiElementi();
                RisultatiSezioniCampionatura();
                RisultatiBarriere3D();
            }
        }
        Dichiarazioni();
    }
    Indice();
    // The last paragraph mark and the closing brace of the document are written before Chiudi.
    Scrivi("\\par}");
    return Chiudi();
}

void RelazioneVORNASLIP::DatiGenerali()
{
    (void)BEGIN_TABULAZIONI(0, {20});
    Scrivi("\\par Progetto:\\tab %s", TestoRtf(Gen.Progetto).c_str());
    Scrivi("\\par Ditta:\\tab %s", TestoRtf(Gen.Ditta).c_str());
    Scrivi("\\par Comune:\\tab %s", TestoRtf(Gen.Comune).c_str());
    Scrivi("\\par Progettista:\\tab %s", TestoRtf(Gen.Progettista).c_str());
    Scrivi("\\par Direttore dei Lavori:\\tab %s", TestoRtf(Gen.DirettoreLavori).c_str());
    Scrivi("\\par Impresa:\\tab %s", TestoRtf(Gen.Impresa).c_str());
    Scrivi("\\par");
    END_TABULAZIONI();
}

void RelazioneVORNASLIP::ImpostaDisegno(int vista, const std::string& didascalia, int traiettoria, int tipoMappa,
                                        int statistica)
{
    SorgenteDisegniRelazione* sorgente = SorgenteDisegni();
    if (sorgente == nullptr) return;
    int v = 0, t = 0, m = 0, s = 0;
    // The source's own parameters are saved here and restored right after rendering, before any
    // early return, so the report leaves the drawing as it found it.
    sorgente->GetParametriRtf(v, t, m, s);
    sorgente->ImpostaParametriRtf(vista, traiettoria, tipoMappa, statistica);
    std::vector<unsigned char> jpeg;
    int larghezza = 0, altezza = 0;
    const bool reso = sorgente->StampaSuStream(jpeg, larghezza, altezza);
    sorgente->ImpostaParametriRtf(v, t, m, s);
    // A failed render or an empty image writes nothing and uses no figure number.
    const std::string immagine = reso ? GetImage(jpeg, 170, larghezza, altezza) : std::string();
    if (immagine.empty()) return;
    (void)BEGIN_PARAGRAFO(2);
    Scrivi("%s\\par ", immagine.c_str());
    // The value NFigure + 1 is shown first and only then counted, so the third figure reads "Fig.
    // 3".
    Scrivi("Fig. %d - %s\\par ", NFigure + 1, didascalia.c_str());
    END_PARAGRAFO();
    ++NFigure;
}

bool LeggiStringa2(FILE* f, int saltaSpazi, std::string& out)
{
    out.clear();
    int c = std::fgetc(f);
    // EOF before any character is the only false result; an empty line still returns true, with
    // out left empty.
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f))
        if (!(saltaSpazi != 0 && c == ' ')) out += static_cast<char>(c);
    // A trailing '\r' from CRLF files is dropped: "a b\r\n" with saltaSpazi 1 gives "ab".
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return true;
}
