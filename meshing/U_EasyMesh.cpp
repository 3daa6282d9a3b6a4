/*
 * Runs one mesh generation: it sizes the record tables, runs the tries of the refinement loop and
 * numbers the result. For each spacing multiplier, Execute rebuilds the boundary model
 * (CaricaModello), erases the outside, then alternates new_node and classify until no element is
 * left to refine or the front stalls. A failed try resets the tables at their current size and
 * starts over with the next multiplier. Afterwards the interior side counts are taken, the mesh is
 * relaxed and smoothed, and it is renumbered. Records keep a back pointer to the generator, which
 * SetParentObjs must renew whenever the tables are reassigned.
 */
#include "meshing/U_EasyMesh.h"

#include "meshing/U_EasyMeshStato.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <cstdio>

// ------------------------------------------------------------------ records

NODE* SEGMENT::operator[](int i) const
{
    // Null for an index other than 0 or 1, for a record with no generator, or for an end outside
    // the generator's input point table.
    if (parent == nullptr || (i != 0 && i != 1))
        return nullptr;
    const int p = i == 0 ? n0 : n1;
    if (p < 0 || p >= static_cast<int>(parent->point.size()))
        return nullptr;
    return &parent->point[static_cast<size_t>(p)];
}

// ------------------------------------------------------------------ set-up

const double EasyMesh::Moltiplicatori[EasyMesh::NTentativi] = {1.0, 0.9, 1.1,  0.8, 1.2, 0.75, 1.25,
                                                                0.7, 1.3, 0.6, 1.5, 0.5, 2.0,  1.0};

EasyMesh::EasyMesh(int nRing, cPointR** ring, double** ringF, int* ringN, int markCap, int tipoElem)
    : tipo(tipoElem), nRing_(nRing), ring_(ring), ringF_(ringF), ringN_(ringN), markCap_(markCap)
{
}

EasyMesh::~EasyMesh() { Progresso().Chiudi(); }

// Only the count of extra segments is kept; their points and spacings are never read, so they only
// enlarge the input tables that CostruisciDati sizes.
void EasyMesh::AddFixedPoint(int nFissi, cPointR* fissi, double* fissiF, int nExtra, cPointR*, double*)
{
    nFissi_ = nFissi;
    fissi_ = fissi;
    fissiF_ = fissiF;
    nExtra_ = nExtra;
}

void EasyMesh::SetParentObjs()
{
    for (NODE& n : node)
        n.SetParent(this);
    for (ELEMENT& e : elem)
        e.SetParent(this);
    for (SIDE& s : side)
        s.SetParent(this);
}

ProgressoMesh& EasyMesh::Progresso()
{
    return progresso_ ? *progresso_ : ProgressoMeshPiattaforma::Istanza();
}

// assign replaces every record with a default one, so the parent pointers must be set again; the
// counts restart at zero, so the tables are reused at the given size.
void EasyMesh::Azzera(int capElem, int capNodi, int capLati)
{
    elem.assign(static_cast<size_t>(capElem), ELEMENT{});
    node.assign(static_cast<size_t>(capNodi), NODE{});
    side.assign(static_cast<size_t>(capLati), SIDE{});
    SetParentObjs();
    Nn = Ne = Ns = 0;
    ugly = -1;
    nFiniti = 0;
    toccati_.clear();
    latiNuovi_.clear();
    cl_.reset();
    ultimo_ = 0;
}

void EasyMesh::Adiacenze()
{
    // Counts, for every node with mark 0, the sides with mark 0 that meet it; boundary and erased
    // sides are skipped. Nne is only increased, so it must start from zero.
    for (int s = 0; s < Ns; ++s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        if (S.mark != 0)
            continue;
        if (node[static_cast<size_t>(S.c)].mark == 0)
            node[static_cast<size_t>(S.c)].Nne++;
        if (node[static_cast<size_t>(S.d)].mark == 0)
            node[static_cast<size_t>(S.d)].Nne++;
    }
}

// ------------------------------------------------------------------ driver

namespace {

std::string Testo(const char* fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// How often the insertion loop updates the meter and looks at the stop request.
constexpr int PassoProgresso = 50;

} // namespace

int EasyMesh::Execute(int renumber, int single, int keep)
{
    ProgressoMesh& prog = Progresso();
    // Input points are the fixed points plus every ring's points; a null count array counts as no
    // ring points.
    int totale = nFissi_;
    for (int r = 0; r < nRing_; ++r)
        totale += ringN_ ? ringN_[r] : 0;
    if (totale <= 0) {
        VSDiagnostic("EasyMesh: nessun punto da triangolare");
        return Fallito;
    }

    // 1000 records of each kind as the starting size.
    Azzera(1000, 1000, 1000);
    prog.Meter("Inserimento nodi fissi", 500, 0);
    prog.CaptionInterrompi("Inserimento nodi fissi");
    prog.LogBlank(1);

    // single runs one try at M = 1; otherwise up to NTentativi tries run, one per multiplier,
    // stopping at the first that completes.
    const int tentativi = single ? 1 : NTentativi;
    bool completo = false;
    for (int t = 0; t < tentativi; ++t) {
        M = single ? 1.0 : Moltiplicatori[t];
        CaricaModello();
        erase();
        classify();
        if (ugly == -1) {
            completo = true;
            break;
        }
        // A sentinel far from the input, so the first step is never taken for a repeat.
        cPointR prec(1e8, 1e8);
        int passi = 0;
        for (;;) {
            const int nn0 = Nn;
            new_node();
            classify();
            const cPointR P = node[static_cast<size_t>(Nn - 1)].P();
            if (ugly == -1) {
                completo = true;
                break;
            }
            // A stall: new_node placed no node, or placed it where the previous step did; the try
            // ends incomplete.
            if (Nn == nn0 || P == prec)
                break;
            if ((passi + 1) % PassoProgresso == 0) {
                const std::string testo = "Generazione Nn=" + std::to_string(Nn) + "  Ne=" + std::to_string(Ne);
                prog.CaptionInterrompi(testo);
                prog.Meter(testo, 500, Nn % 500);
                // A long try can be stopped too, not only between tries.
                if (prog.Stop())
                    return Fallito;
            }
            prec = P;
            ++passi;
        }
        const std::string conto = "   [loop=" + std::to_string(passi) + "] " + std::to_string(nFiniti);
        if (single)
            prog.Log(conto, false);
        else
            prog.Log("M= " + Testo("%.15g", M) + conto, true);
        if (completo)
            break;
        // In single mode an incomplete try fails unless keep asks to go on with the partial mesh,
        // which then returns Parziale.
        if (single && !keep)
            return Fallito;
        // Only before another try are the tables reset, so an incomplete final try keeps its mesh,
        // reaches smoothing and returns Parziale.
        if (t + 1 < tentativi) {
            Azzera(static_cast<int>(elem.size()), static_cast<int>(node.size()), static_cast<int>(side.size()));
            point.clear();
            chain.clear();
            if (prog.Stop())
                return Fallito;
        }
    }

    // The same counting as Adiacenze, done before relax and Smoothing run.
    for (int s = 0; s < Ns; ++s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        if (S.mark != 0)
            continue;
        if (node[static_cast<size_t>(S.c)].mark == 0)
            node[static_cast<size_t>(S.c)].Nne++;
        if (node[static_cast<size_t>(S.d)].mark == 0)
            node[static_cast<size_t>(S.d)].Nne++;
    }

    prog.MeterCaption("Smoothing");
    prog.CaptionInterrompi("Smoothing");
    relax();
    Smoothing();

    // Six-node rows need the midside nodes, which the six-node numbering creates.
    if (renumber || tipo == 6) {
        if (tipo == 6)
            renum6NODE();
        else
            Rinumera();
    } else {
        NumeraInOrdine();
    }
    return completo ? Completo : Parziale;
}

void EasyMesh::NumeraInOrdine()
{
    // Nodes and sides skip only the records marked -1, while elements keep only those with mark 0;
    // skipped records get -1.
    int n = 0;
    for (int i = 0; i < Nn; ++i)
        node[static_cast<size_t>(i)].nuovo = node[static_cast<size_t>(i)].mark != -1 ? n++ : -1;
    n = 0;
    for (int e = 0; e < Ne; ++e)
        elem[static_cast<size_t>(e)].nuovo = elem[static_cast<size_t>(e)].mark == 0 ? n++ : -1;
    n = 0;
    for (int s = 0; s < Ns; ++s)
        side[static_cast<size_t>(s)].nuovo = side[static_cast<size_t>(s)].mark != -1 ? n++ : -1;
}
