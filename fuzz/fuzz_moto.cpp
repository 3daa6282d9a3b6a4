// Replay records: an engine on a fixed profile reads record after record of the input and
// computes each trajectory again.
#include "Fuzz.h"

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Random.h"
#include "simulation/U_DinamicaPunto.h"

namespace fuzz_moto {

using namespace vsfuzz;

// A slope with a cliff band, a bench drawn finely and a barrier; two release positions.
cDinamicaPunto& Motore()
{
    // The engine is built once, on the first call, and kept for the whole process. Prova and Semi
    // share it, so each sets FileMoto before use and clears it after.
    static cDinamicaPunto* m = [] {
        cPolilinea pl;
        for (const cPointR& p : {cPointR(0, 60), cPointR(20, 45), cPointR(22, 30), cPointR(40, 20)})
            pl.AddF(p);
        // Forty points run from x 40.25 to 50 in steps of 0.25, each 0.05 lower than the last. Odd
        // i adds 0.001, so the bench zigzags very slightly; i = 1 gives (40.25, 19.951).
        for (int i = 1; i <= 40; i++)
            pl.AddF(cPointR(40 + i * 0.25, 20 - i * 0.05 + (i % 2) * 0.001));
        pl.AddF(cPointR(90, 0));
        pl.AddF(cPointR(150, -1));
        cProfilo pr(pl);
        const int n = pr.NPoint();
        pr.Kn.Realloc(n);
        pr.Kt.Realloc(n);
        pr.Phi.Realloc(n);
        pr.Materiali.assign(static_cast<size_t>(n), 0);
        // Only the first n - 1 entries of Kn, Kt and Phi are set; the last one keeps what Realloc
        // gives it.
        for (int i = 0; i + 1 < n; i++) {
            pr.Kn[i] = {0.3, 0.4};
            pr.Kt[i] = {0.75, 0.85};
            pr.Phi[i] = {30, 35};
        }
        cBarriera b(100);
        b.Altezza = 3;
        b.Kr = 0.2;
        pr.Barriere.push_back(b);
        cGestionePosizione gp;
        gp.Add(cPosizione(cPoint3D(2, 0, 62)));
        gp.Add(cPosizione(cPoint3D(30, 0, 30)));
        cOpzAnalisi opz;
        opz.TipoAnalisi = 1;
        return new cDinamicaPunto(pr, gp, opz);
    }();
    return *m;
}

void Prova(const uint8_t* d, size_t n)
{
    Ingresso in;
    if (!Dividi(d, n, in))
        return;
    cDinamicaPunto& m = Motore();
    // The input's data becomes the engine's replay stream. The loop below replays at most 16
    // records of it, which bounds the work of one run.
    m.FileMoto = Flusso(in.dati);
    // The records follow one another; a damaged one ends the replay.
    for (int k = 0; k < 16; k++) {
        bool ok = false;
        const cTraiettoria t = m.Calcola2(&ok);
        if (!ok)
            break;
        if (t.Esito != 0 && t.Esito != 5)
            Difetto("a replayed trajectory with an outcome of its own");
    }
    // The stream is closed and FileMoto reset, so the shared engine is not left holding a closed
    // stream for the next call or for Semi.
    std::fclose(m.FileMoto);
    m.FileMoto = nullptr;
}

void Semi(Seminatore& s)
{
    cDinamicaPunto& m = Motore();
    // Four starts, one per j. The first two begin at (2, 62) and (30, 30), the x and z of the
    // engine's two release positions.
    const cPointR partenze[][2] = {{{2, 62}, {1, 0}}, {{30, 30}, {0, 0}}, {{5, 58}, {4, 2}}, {{45, 25}, {-2, 1}}};
    std::vector<uint8_t> tutte;
    for (int j = 0; j < 4; j++) {
        std::vector<uint8_t> b;
        if (!Scritto(
                [&](FILE* f) {
                    m.FileMoto = f;
                    // The generator is reseeded before each run, with a seed derived from the
                    // trajectory index j.
                    VSSrand(VSTrajectorySeed(1, 0, j));
                    (void)m.Calcola(partenze[j][0], partenze[j][1], {0, -9.80665}, j % 2);
                    m.FileMoto = nullptr;
                    return !m.ErroreFileMoto;
                },
                b))
            Difetto("a replay record cannot be written");
        s.Seme("moto", 0, b);
        tutte.insert(tutte.end(), b.begin(), b.end());
    }
    // After the four single records, one more seed holds all four in a row: the case where Prova's
    // loop replays record after record.
    s.Seme("moto", 0, tutte);
}

} // namespace fuzz_moto

VS_FUZZ_BERSAGLIO(fuzz_moto::Prova)
