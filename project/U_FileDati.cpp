/*
 * Reads and writes the project data file over the program's global project state. ReadData finds
 * the data file in the project folder or falls back to an old single-file project. CheckFile
 * checks its length, signature and version, and LeggiProgetto runs LeggiRecord under an Istantanea
 * so that a refused read puts the previous project back. LeggiRecord chooses the records present
 * from the file's version date. ScriviProgetto stops at the first record that fails to write, and
 * SaveData restores the header and descriptor when the write fails. Height factors that differ
 * from the defaults follow the last record.
 */
#include "project/U_FileDati.h"

#include "drawing/U_Didascalia.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_FontDisegno.h"
#include "geometry/U_Point3D.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_IdFile.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "model/U_Record.h"
#include "model/U_Relazione.h"
#include "platform/U_BinIO.h"
#include "platform/U_File.h"
#include "platform/U_Messaggi.h"
#include "platform/U_TPoint.h"
#include "polygons/U_Poligono.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"
#include "ui/U_UnitaMisura.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

// When zero, a read clears Des.MeshGenerata after the captions; the records are still read.
int32_t leggimesh = 1;
// When zero, Des.AnalisiEseguita is cleared before the results section, so the read skips the
// results and clears the error count as for a project not yet analysed.
int32_t leggianalisi = 1;

namespace {

// Version dates at which the layout of the file changes.
constexpr int32_t kDataVecchia = 20141022;      // and older: old descriptor, two extra bytes,
                                                // one start position, no results
constexpr int32_t kDataDidascalie = 20141023;   // and later: caption counts of their own
constexpr int32_t kDataModello = 20150212;      // later: model options
constexpr int32_t kDataNormativa = 20211205;    // later: standard, generated contour lines,
                                                // results

constexpr long kMinimoFile = 191;               // a data file is longer than this

// CheckFile accepts a file only when its header carries one of these signatures.
const char* const kFirme[] = {"MM VORNA SLIP 10", "MM VORNA SLIP 12", "MM VORNA SLIP 15",
                              "MM VORNA SLIP 18"};

// The height factors of the 2018 standard are not part of the standard's record; a project
// whose factors differ from the defaults keeps them in a tagged block after the last record,
// where the records' own readers never look.
constexpr char kEtichettaAltezze[8] = {'V', 'S', 'A', 'L', 'T', 'E', 'Z', '\0'};
// The tag plus 32 bytes of factors. The reader seeks exactly this far back from the end, so the
// block must be the file's last bytes.
constexpr long kBloccoAltezze = 8 + 32;

// Byte offset past which ScriviProgetto reports failure, set through SetGuastoScrittura; a
// negative value turns the limit off.
long limiteScrittura = -1;

// The parts of the terrain model, moved aside while a file is read (the model is never copied).
struct TerrenoMesso {
    Lista<cPoint3D> Nodi;
    Lista<cPoint3D> Punti;
    Lista<cElemento> Elementi;
    cPoint3D LimiteInf;
    cPoint3D LimiteSup;
    Lista<cCurvaLivello> CurveGenerate;
    Lista<cFaccia3D> Facce;
    Lista<cCurvaLivello> CurveLivello;
    Lista<cPolilinea> LineeVincolo;
    Lista<cBarriera3D> Barriere;
    cPoligono Contorno;
    cPointR PosLegenda{1e20, 0.0};
    cPointR DimLegenda;
    Lista<Lista<int>> BlocchiFacce;

    // The exchange works both ways, so moving a model aside and putting it back are the same call.
    // The element index is invalidated because the elements it covered have changed.
    void Scambia(cProfilo3D& t)
    {
        std::swap(Nodi, t.Nodi);
        std::swap(Punti, t.Punti);
        std::swap(Elementi, t.Elementi);
        std::swap(LimiteInf, t.LimiteInf);
        std::swap(LimiteSup, t.LimiteSup);
        std::swap(CurveGenerate, t.CurveGenerate);
        std::swap(Facce, t.Facce);
        std::swap(CurveLivello, t.CurveLivello);
        std::swap(LineeVincolo, t.LineeVincolo);
        std::swap(Barriere, t.Barriere);
        std::swap(Contorno, t.Contorno);
        std::swap(PosLegenda, t.PosLegenda);
        std::swap(DimLegenda, t.DimLegenda);
        std::swap(BlocchiFacce, t.BlocchiFacce);
        t.InvalidaIndiceElementi();
    }
};
// Every member of the model is moved aside: the model holds these parts and its element index.
struct SpecchioTerreno {
    TerrenoMesso parti;
    std::unique_ptr<int> indice;
};
// If cProfilo3D gains a member, the sizes differ and compilation stops until Scambia exchanges
// that member too.
static_assert(sizeof(SpecchioTerreno) == sizeof(cProfilo3D),
              "a member added to the terrain model must be moved aside by the data-file reader too");


// The project as it was before a read, put back when the read fails. The results are moved,
// the rest copied.
class Istantanea {
public:
    // Must be built before the read starts. It copies the plain state, moves the results and
    // terrain out, and leaves those globals empty for LeggiRecord.
    Istantanea()
        : id_(IdFile), gen_(Gen), umis_(umis), des_(Des), norma_(Norma), est_(Est), font_(OpzFont),
          gInput_(OpzGInput), gOutput_(OpzGOutput), didascalie_(LDidascalia), dida_(LDida), mat_(Mat),
          profilo_(Profilo), posizioni_(gPosMassi), curve_(std::move(CurveLivPQ)), mod_(OpzMod), ana_(OpzAna),
          camp_(OpzCamp), polMat_(PolMat), rel_(opzrel), status_(status), risultati_(std::move(RisCM)),
          risBarriere_(std::move(RisBarriere)), risBarriere3D_(std::move(RisBarriere3D)),
          sezioni_(std::move(SezCamp)), errori_(std::move(errori)), mesh_(azzera_mesh)
    {
        SezCamp.Azzera();
        // terreno_ starts empty, so the exchange leaves Profilo3D with empty parts.
        terreno_.Scambia(Profilo3D);
        CurveLivPQ.Delete();
        RisCM = cRisultati();
        RisBarriere.Delete();
        RisBarriere3D.Delete();
        errori.clear();
        NUMERO_ERRORI = 0;
    }

    void Rimetti()
    {
        IdFile = id_;
        Gen = gen_;
        umis = umis_;
        Des = des_;
        Norma = norma_;
        Est = est_;
        OpzFont = font_;
        OpzGInput = gInput_;
        OpzGOutput = gOutput_;
        LDidascalia = didascalie_;
        LDida = dida_;
        Mat = mat_;
        Profilo = profilo_;
        gPosMassi = posizioni_;
        // The partly read model is emptied and exchanged into terreno_, which is destroyed with
        // the snapshot.
        Profilo3D.Delete();
        terreno_.Scambia(Profilo3D);
        CurveLivPQ = std::move(curve_);
        OpzMod = mod_;
        OpzAna = ana_;
        OpzCamp = camp_;
        PolMat = polMat_;
        opzrel = rel_;
        status = status_;
        RisCM = std::move(risultati_);
        RisBarriere = std::move(risBarriere_);
        RisBarriere3D = std::move(risBarriere3D_);
        SezCamp = std::move(sezioni_);
        errori = std::move(errori_);
        NUMERO_ERRORI = static_cast<int>(errori.size());
        azzera_mesh = mesh_;
        InitLAYER();
        // The barrier results point at the barriers of the profile copied back.
        for (int i = 0; i < RisBarriere.count; ++i)
            RisBarriere[i].Barriera = i < Profilo.NBarriere() ? &Profilo.Barriere[static_cast<size_t>(i)] : nullptr;
        for (int i = 0; i < RisBarriere3D.count; ++i)
            RisBarriere3D[i].Barriera = i < Profilo3D.Barriere.count ? &Profilo3D.Barriere[i] : nullptr;
    }

private:
    cIdFile id_;
    cDatiGenerali gen_;
    U_MISURA umis_;
    cDescrittore des_;
    cNormativa norma_;
    cDimensioni est_;
    std::array<FONT_DISEGNO, kNumeroOpzFont> font_;
    cOpzGraficheInput gInput_;
    cOpzGraficheOutput gOutput_;
    Lista<DIDASCALIA> didascalie_;
    Lista<DIDASCALIA> dida_;
    std::vector<cMateriale> mat_;
    cProfilo profilo_;
    cGestionePosizione posizioni_;
    TerrenoMesso terreno_;
    Lista<cCurvaLivello> curve_;
    cOpzModello mod_;
    cOpzAnalisi ana_;
    cOpzCampionatura camp_;
    cPoligoniMateriale polMat_;
    cRelazione rel_;
    cStatoProgetto status_;
    cRisultati risultati_;
    Lista<cRisBarriera> risBarriere_;
    Lista<cRisBarriera3D> risBarriere3D_;
    cRisSezCampionatura sezioni_;
    std::vector<ERRORE> errori_;
    int32_t mesh_;
};

bool LeggiDidascalie(BinReader& r, Lista<DIDASCALIA>& lista, bool conConteggio, int vecchioConteggio)
{
    // Example: a file older than kDataDidascalie, whose input options gave conteggi (2, 3), reads
    // 3 captions into LDidascalia and 2 into LDida. Newer files read each count from the stream
    // and check that the count times kDidascaliaBytes fits.
    int32_t n = vecchioConteggio;
    if (conConteggio) {
        if (!r.Count(n, kDidascaliaBytes)) return false;
    } else if (n <= 0) {
        return true;
    } else if (!r.Fits(n, kDidascaliaBytes)) {
        return false;
    }
    Lista<DIDASCALIA> l;
    if (!l.Resize(n)) return false;
    for (DIDASCALIA& d : l)
        if (!d.Leggi(r)) return false;
    // lista changes only after every caption has been read.
    lista = std::move(l);
    return true;
}

// Steps of the reading; false with motivo set at the first record refused.
bool LeggiRecord(FILE* f, std::string& motivo)
{
    auto rifiuta = [&motivo](const char* dove) {
        motivo = dove;
        return false;
    };

    // Start from an empty project.
    AzzeraAnalisi();
    SezCamp.Azzera();
    FreeDati(1);
    InitDati();
    status.Azzera();
    status.Tag = "MM_VORNASLIP_RES";
    LDidascalia.Delete();
    LDida.Delete();

    // Reading always starts at the beginning of the file, whatever the caller's position.
    if (std::fseek(f, 0, SEEK_SET) != 0) return rifiuta("intestazione");
    BinReader r(f);
    if (!IdFile.Leggi(r)) return rifiuta("intestazione");
    // A file from a newer program version is refused rather than misread.
    if (IdFile.versione > VersioneCorrente) return rifiuta("versione");
    const int32_t v = IdFile.versione;
    if (!Gen.Leggi(r)) return rifiuta("dati generali");
    if (!umis.Leggi(r)) return rifiuta("unit\u00e0 di misura");
    if (!Des.Leggi(r)) return rifiuta("descrittore");
    // Files up to kDataNormativa hold no results, so the analysed flag stored in their descriptor
    // is ignored.
    if (v <= kDataNormativa) Des.AnalisiEseguita = 0;
    // The defaults are set first, so older files without a standard record keep them.
    Norma.Init();
    if (v > kDataNormativa && !Norma.Leggi(r)) return rifiuta("normativa");
    // Files up to kDataVecchia carry two extra bytes: the second is the analysis type, and a first
    // byte of 1 makes the file refused.
    if (v <= kDataVecchia) {
        unsigned char b[2];
        if (!r.Raw(b, 2)) return rifiuta("tipo di analisi");
        Des.TipoAnalisi = b[1];
        if (b[0] == 1) return rifiuta("file non valido");
    }
    if (!Est.Leggi(r)) return rifiuta("dimensioni");
    for (FONT_DISEGNO& font : OpzFont)
        if (!font.Leggi(r)) return rifiuta("caratteri");
    TPoint conteggi(0, 0);
    if (!OpzGInput.Leggi(r, conteggi)) return rifiuta("opzioni grafiche di input");
    if (!OpzGOutput.Leggi(r)) return rifiuta("opzioni grafiche dei risultati");
    const bool conteggio = v >= kDataDidascalie;
    if (!LeggiDidascalie(r, LDidascalia, conteggio, conteggi.y) || !LeggiDidascalie(r, LDida, conteggio, conteggi.x))
        return rifiuta("didascalie");
    if (!leggimesh) Des.MeshGenerata = 0;
    if (!leggianalisi) Des.AnalisiEseguita = 0;

    // The material count comes from the descriptor and is checked against the bytes left before
    // Mat is sized.
    if (!r.Fits(Des.NMateriali, kMaterialeBytes)) return rifiuta("materiali");
    Mat.assign(static_cast<size_t>(Des.NMateriali), cMateriale());
    for (cMateriale& m : Mat)
        if (!m.Leggi(r)) return rifiuta("materiali");
    if (!Profilo.Leggi(r)) return rifiuta("profilo");
    // Files up to kDataVecchia store a single start position in an older layout.
    const bool posizioni = v > kDataVecchia ? gPosMassi.Leggi(r, 1) : gPosMassi.LeggiVecchia(r);
    if (!posizioni) return rifiuta("posizioni di distacco");
    if (!Profilo3D.Leggi(r)) return rifiuta("modello del terreno");
    // Generated contour lines exist only in files later than kDataNormativa; each takes at least 4
    // bytes, which bounds the count.
    if (v > kDataNormativa) {
        int32_t n = 0;
        Lista<cCurvaLivello> curve;
        if (!r.Count(n, 4) || !curve.Resize(n)) return rifiuta("curve di livello generate");
        for (cCurvaLivello& c : curve)
            if (!c.Leggi(r)) return rifiuta("curve di livello generate");
        CurveLivPQ = std::move(curve);
    }
    // Model options exist only after kDataModello; older files keep the values set by InitDati.
    if (v > kDataModello && !OpzMod.Leggi(r)) return rifiuta("opzioni del modello");
    if (!OpzAna.Leggi(r)) return rifiuta("opzioni di analisi");
    if (!OpzCamp.Leggi(r)) return rifiuta("opzioni di campionatura");
    if (!PolMat.Leggi(r)) return rifiuta("aree dei materiali");

    if (Des.AnalisiEseguita) {
        // 3D results are sized by the terrain model's elements, which is why Profilo3D is read
        // before them.
        if (!RisCM.Leggi(r, Des.IsAnalisiPiana() ? 0 : Profilo3D.NElementi())) return rifiuta("risultati");
        int32_t n = 0;
        if (Des.IsAnalisiPiana()) {
            Lista<cRisBarriera> lista;
            if (!r.Count(n, 12) || !lista.Resize(n)) return rifiuta("risultati delle barriere");
            for (int i = 0; i < n; ++i) {
                if (!lista[i].Tratto.Leggi(r)) return rifiuta("risultati delle barriere");
                // Each result is tied by index to a barrier of the profile just read; a result
                // past the last barrier gets null.
                lista[i].Barriera = i < Profilo.NBarriere() ? &Profilo.Barriere[static_cast<size_t>(i)] : nullptr;
            }
            RisBarriere = std::move(lista);
        } else {
            Lista<cRisBarriera3D> lista;
            if (!r.Count(n, 4) || !lista.Resize(n)) return rifiuta("risultati delle barriere");
            for (int i = 0; i < n; ++i) {
                if (!lista[i].Leggi(r)) return rifiuta("risultati delle barriere");
                lista[i].Barriera = i < Profilo3D.Barriere.count ? &Profilo3D.Barriere[i] : nullptr;
            }
            RisBarriere3D = std::move(lista);
        }
        cRisSezCampionatura sezioni;
        if (!sezioni.Leggi(r)) return rifiuta("sezioni di campionatura");
        SezCamp = std::move(sezioni);
        if (!LeggiErrori(r, Des.NErrori)) return rifiuta("errori");
        if (!opzrel.Leggi(r)) return rifiuta("opzioni della relazione");
        // One selection flag per stored trajectory, whatever the file held.
        opzrel.DimensionaSelezione(RisCM.NTraiettorie());
    } else {
        // A project not analysed has no error records in the file, so the count and the list are
        // cleared.
        Des.NErrori = 0;
        FreeError();
    }

    // The height factors kept after the last record.
    if (v > kDataNormativa && std::fseek(f, -kBloccoAltezze, SEEK_END) == 0) {
        char etichetta[8];
        if (std::fread(etichetta, 1, sizeof etichetta, f) == sizeof etichetta &&
            std::memcmp(etichetta, kEtichettaAltezze, sizeof etichetta) == 0 && !Norma.ReadAltezzeFromFile(f))
            return rifiuta("normativa");
    }
    return true;
}

// True when all four height factors equal those of a default standard; in that case no height
// block is written.
bool AltezzeDefault()
{
    const cNormativa d;
    return Norma.gTrH[0] == d.gTrH[0] && Norma.gTrH[1] == d.gTrH[1] && Norma.gDpH[0] == d.gDpH[0] &&
           Norma.gDpH[1] == d.gDpH[1];
}

std::string MessaggioDanneggiato(const std::string& motivo)
{
    // A refused read names the record it stopped at; two of these reasons get messages of their
    // own.
    if (motivo == "file non valido") return "File non valido";
    if (motivo == "versione")
        return "Il file dati \u00e8 stato salvato da una versione di VornaSlip pi\u00f9 recente di "
               "questa e non pu\u00f2 essere letto.";
    return "Il file dati \u00e8 danneggiato o incompleto (" + motivo +
           "): il lavoro non \u00e8 stato aperto.";
}

} // namespace

std::string NomeFileDati(int modo)
{
    switch (modo) {
    // Mode 0 and any unknown mode use the main data file.
    case 1: return "dati_anteA.dat";
    case 2: return "dati_postA.dat";
    case 3: return "dati_postM.dat";
    default: return "dati.dat";
    }
}

// Sets limiteScrittura; a negative value turns the limit off.
void SetGuastoScrittura(long byte) { limiteScrittura = byte; }

int CheckFile(const std::string& percorso)
{
    if (!FileEsiste(percorso)) {
        VSShowMessage("File inesistente");
        return 0;
    }
    FILE* f = std::fopen(percorso.c_str(), "rb");
    if (f == nullptr) {
        VSShowMessage("Errore nell'apertura del file !!");
        return 0;
    }
    BinReader r(f);
    // A file too short to hold a header and the first records is refused before its header is
    // read.
    if (r.Left() <= kMinimoFile) {
        std::fclose(f);
        VSShowMessage("File dati non valido!!");
        return 0;
    }
    cIdFile h;
    const bool letto = h.Leggi(r);
    std::fclose(f);
    bool firma = false;
    for (const char* k : kFirme)
        if (letto && h.Firma() == k) firma = true;
    if (!firma) {
        VSShowMessage("Il file selezionato non \u00e8 un file dati di VornaSlip");
        return 0;
    }
    if (h.versione > VersioneCorrente) {
        VSShowMessage(MessaggioDanneggiato("versione"));
        return 0;
    }
    return 1;
}

bool LeggiProgetto(FILE* f, std::string* motivo)
{
    // Built first, so the globals are snapshotted and emptied before LeggiRecord touches them. On
    // refusal Rimetti brings the previous project back, and the reason goes to the caller.
    Istantanea prima;
    std::string perche;
    if (LeggiRecord(f, perche)) return true;
    prima.Rimetti();
    if (motivo != nullptr) *motivo = perche;
    return false;
}

int ReadData(const std::string& percorso, int& old)
{
    old = 0;
    // Example: a named project whose folder holds the main data file reads that file. Without a
    // folder or without that file, the file is looked for in a folder under the current directory.
    // Failing that, the chosen path itself is read as an old single-file project (old = 1).
    const std::string cartellaPrima = StatFile.Cartella;
    std::string dati = StatFile.GetFileName(NomeFileDati(0));
    if (!StatFile.Impostato() || !FileEsiste(dati)) {
        std::error_code ec;
        const std::string corrente = std::filesystem::current_path(ec).string();
        StatFile.Cartella = UnisciPercorso(corrente, StatFile.NomeDir());
        dati = StatFile.GetFileName(NomeFileDati(0));
        if (ec || !FileEsiste(dati)) old = 1;
    }
    if (old) {
        if (!FileEsiste(percorso)) {
            StatFile.Cartella = cartellaPrima;
            old = 0;
            VSShowMessage("File inesistente");
            return 0;
        }
        dati = percorso;
    }
    // Every failure restores the folder and clears old, so LetturaFile neither converts the
    // project nor keeps a moved folder.
    if (!CheckFile(dati)) {
        StatFile.Cartella = cartellaPrima;
        old = 0;
        return 0;
    }
    FILE* f = std::fopen(dati.c_str(), "rb");
    std::string motivo = "apertura";
    if (f == nullptr || !LeggiProgetto(f, &motivo)) {
        if (f != nullptr) std::fclose(f);
        StatFile.Cartella = cartellaPrima;
        old = 0;
        VSShowMessage(f == nullptr ? std::string("Errore nell'apertura del file !!") : MessaggioDanneggiato(motivo));
        return 0;
    }
    std::fclose(f);
    return 1;
}

bool ScriviProgetto(FILE* f)
{
    // The counts in the descriptor come from the live data so that the reader sizes its arrays
    // correctly. Errors are counted only for an analysed project, as the reader expects.
    Des.NMateriali = static_cast<int32_t>(Mat.size());
    Des.NErrori = Des.AnalisiEseguita ? NUMERO_ERRORI : 0;
    // The header always takes the current version, so the reader selects the records for that
    // version.
    IdFile.versione = VersioneCorrente;
    IdFile.riservato = 1;
    BinWriter w(f);
    // Every record checked as it is written, so that a failure stops the file there.
    auto ok = [&w, f]() { return w.Ok() && (limiteScrittura < 0 || std::ftell(f) <= limiteScrittura); };
    IdFile.Scrivi(w);
    if (!ok()) return false;
    Gen.Scrivi(w);
    umis.Scrivi(w);
    Des.Scrivi(w);
    if (!ok()) return false;
    Norma.Scrivi(w);
    Est.Scrivi(w);
    for (const FONT_DISEGNO& font : OpzFont) font.Scrivi(w);
    if (!ok()) return false;
    OpzGInput.Scrivi(w);
    OpzGOutput.Scrivi(w);
    // Each caption list is written with its own count, the layout read for files from
    // kDataDidascalie on.
    for (const Lista<DIDASCALIA>* l : {&LDidascalia, &LDida}) {
        w.I32(l->count);
        for (const DIDASCALIA& d : *l) d.Scrivi(w);
        if (!ok()) return false;
    }
    // No material count is written here: the reader takes it from Des.NMateriali, set above.
    for (const cMateriale& m : Mat) m.Scrivi(w);
    if (!ok()) return false;
    Profilo.Scrivi(w);
    if (!ok()) return false;
    gPosMassi.Scrivi(w);
    if (!ok()) return false;
    Profilo3D.Scrivi(w);
    if (!ok()) return false;
    w.I32(CurveLivPQ.count);
    for (const cCurvaLivello& c : CurveLivPQ) c.Scrivi(w);
    OpzMod.Scrivi(w);
    OpzAna.Scrivi(w);
    OpzCamp.Scrivi(w);
    PolMat.Scrivi(w);
    if (!ok()) return false;
    // Same order and the same plane or 3D choice as the results section of the reader.
    if (Des.AnalisiEseguita) {
        RisCM.Scrivi(w);
        if (!ok()) return false;
        if (Des.IsAnalisiPiana()) {
            w.I32(RisBarriere.count);
            for (const cRisBarriera& b : RisBarriere) b.Tratto.Scrivi(w);
        } else {
            w.I32(RisBarriere3D.count);
            for (const cRisBarriera3D& b : RisBarriere3D) b.Scrivi(w);
        }
        SezCamp.Scrivi(w);
        if (!ok() || !SalvaErrori(w)) return false;
        opzrel.Scrivi(w);
        if (!ok()) return false;
    }
    // Written last so that the reader can find it by seeking kBloccoAltezze bytes back from the
    // end.
    if (!AltezzeDefault()) {
        w.Raw(kEtichettaAltezze, sizeof kEtichettaAltezze);
        Norma.ScriviAltezze(w);
    }
    // A stream error anywhere also makes the write fail.
    return ok() && std::ferror(f) == 0;
}

int SaveData(int modo)
{
    // Only a project with a folder can be saved here; an unnamed one goes through Save as.
    if (!StatFile.Impostato()) {
        VSShowMessage("Il lavoro non ha ancora una cartella: salvarlo con un nome.");
        return 0;
    }
    const std::string percorso = StatFile.GetFileName(NomeFileDati(modo));
    // ScriviProgetto changes the header and the descriptor; these copies let a failed write put
    // them back.
    const cIdFile id = IdFile;
    const cDescrittore des = Des;
    if (!SalvaSicuro(percorso, ScriviProgetto)) {
        IdFile = id;
        Des = des;
        VSShowMessage("Errore nella scrittura del file " + percorso +
                      ": il file precedente non \u00e8 stato modificato.");
        return 0;
    }
    // Cleared only after a successful write, so after a failure the project still counts as
    // modified.
    status.Modificato = 0;
    return 1;
}
