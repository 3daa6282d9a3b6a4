// MeshPoligono: parameters, construction, storage, results and element construction.
#include "meshing/U_MeshPoligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"
#include "regions/U_Regione.h"
#include "regions/U_ScPoligono.h"

#include <algorithm>
#include <cmath>

// Starts null. The first constructor points it at a static default. A caller who sets it
// beforehand has its own parameters used instead.
cPARAMS_MESHPOL* parms_meshpol = nullptr;
int checkarea = 0;
int checkregione = 0;

// Clears the error flags and derives each tolerance from its factor times d. The area tolerance
// uses d squared, so with d = 2 it is four times fArea.
void cPARAMS_MESHPOL::Init(double d)
{
    areaDaRegione = 0;
    errMesh = 0;
    errPuntiNotevoli = 0;
    errArea = 0;
    areaNegativa = 0;
    esitoSovrapposizioni[0] = esitoSovrapposizioni[1] = 0;
    tolArea = fArea * d * d;
    tolSpostamento = fSpostamento * d;
    tolNodo = fNodo * d;
    tolVicino = fVicino * d;
    tolMezzo = fMezzo * d;
}

MeshPoligono::MeshPoligono(const cPoligono& p, int nd, const double* d, int dispari)
    : pol(p), polIniziale(p), nDiv(nd), ammettiDispari(dispari)
{
    if (d != nullptr) {
        dim = *d;
    } else {
        const cPointR wh = pol.Dim();
        const int n = nDiv > 0 ? nDiv : 1;
        // Each component of pol.Dim() is divided by nDiv (by 1 when nDiv is 0 or less), and dim is
        // the hypotenuse. With components 10 and 4 and nDiv 2, dim = sqrt(25 + 4) ≈ 5.39.
        dim = std::sqrt((wh.x / n) * (wh.x / n) + (wh.y / n) * (wh.y / n));
    }
    // Init writes into the shared object, then params takes a copy. So this instance keeps
    // tolerances computed from its own dim even after another instance runs Init again.
    static cPARAMS_MESHPOL globale;
    if (parms_meshpol == nullptr)
        parms_meshpol = &globale;
    parms_meshpol->Init(dim);
    params = *parms_meshpol;
}

MeshPoligono::~MeshPoligono() = default;

void MeshPoligono::SetIndicizzato(int on)
{
    // Marks the form as chosen, so Execute does not switch to the indexed form on its own.
    formaScelta = true;
    Indicizza(on);
}

void MeshPoligono::Indicizza(int on)
{
    indicizzato = on ? 1 : 0;
    // The hash cell is a quarter of dim, never below 1e-5, and 1e-3 when dim is not positive. The
    // hash is rebuilt lazily on the next indexed search.
    const double lato = dim > 0.0 ? dim * 0.25 : 1e-3;
    hash = cHashPiano(std::max(lato, 1e-5), 1e-6);
    hashNodo.clear();
    hashValido = false;
}

ProgressoMesh& MeshPoligono::Progresso() const
{
    return progresso != nullptr ? *progresso : ProgressoMeshPiattaforma::Istanza();
}

void MeshPoligono::Meter(const std::string& testo, int massimo, int posizione)
{
    testoMeter = testo;
    Progresso().Meter(testo, massimo, posizione);
}

void MeshPoligono::MeterPos(int posizione, int massimo) { Progresso().Meter(testoMeter, massimo, posizione); }

bool MeshPoligono::Interrompi(int passo)
{
    // The platform's poll lets pending events through: a few hundred polls per run at most.
    constexpr int kOgni = 16;
    // Polls only on multiples of 16. Once stopped, it stays stopped until Execute clears fermato.
    if (!fermato && passo % kOgni == 0 && Progresso().Stop())
        fermato = true;
    return fermato;
}

// ================================================================ input

int MeshPoligono::PuntoInRegione(cPointR p) const
{
    if (regione != nullptr)
        return regione->Contiene(p, 0) ? 1 : 0;
    return pol.Contiene(p, 1) ? 1 : 0;
}

void MeshPoligono::SetPuntiNotevoli(cPointR* p, int n, cSegmento* s, int ns, const Lista<int>* vincolati)
{
    // The arrays are kept by pointer, not copied, so they must stay alive for the whole run. The
    // point array is sorted by OrdinaPuntiXY here.
    puntiNotevoli = n > 0 ? p : nullptr;
    nPuntiNotevoli = n > 0 && p != nullptr ? n : 0;
    if (nPuntiNotevoli > 0)
        OrdinaPuntiXY(puntiNotevoli, nPuntiNotevoli, 0);
    segmentiNotevoli = ns > 0 ? s : nullptr;
    nSegmentiNotevoli = ns > 0 && s != nullptr ? ns : 0;
    int v = 0;
    // puntiContorno is not emptied here, so repeated calls add to it. It collects only the points
    // and segment ends for which PuntoLato is non-negative.
    for (int i = 0; i < nPuntiNotevoli; ++i)
        if (pol.PuntoLato(puntiNotevoli[i], v) >= 0)
            puntiContorno.AddCheck(puntiNotevoli[i], 0);
    for (int i = 0; i < nSegmentiNotevoli; ++i)
        for (const cPointR& q : {segmentiNotevoli[i].P1, segmentiNotevoli[i].P2})
            if (pol.PuntoLato(q, v) >= 0)
                puntiContorno.AddCheck(q, 0);
    // The per-segment flags are rebuilt only when a list is given. Otherwise the previous flags
    // stay, even if the segment count changed.
    if (vincolati != nullptr) {
        segmentiVincolati.Delete();
        for (int i = 0; i < nSegmentiNotevoli; ++i)
            segmentiVincolati.Add(0);
        // An index outside the segments is ignored.
        for (int i = 0; i < vincolati->count; ++i) {
            const int k = vincolati->items[i];
            if (k >= 0 && k < nSegmentiNotevoli)
                segmentiVincolati[k] = 1;
        }
    }
}

// With soloPunti set, only the special points are listed. Otherwise the outline vertices and
// segment ends are added too. The list is sorted and its count returned.
int MeshPoligono::GetPuntiNotevoli(int soloPunti)
{
    listaPunti.Delete();
    if (!soloPunti)
        for (int i = 0; i < pol.NPoint(); ++i)
            listaPunti.AddCheck(pol[i], 0);
    for (int i = 0; i < nPuntiNotevoli; ++i)
        listaPunti.AddCheck(puntiNotevoli[i], 0);
    if (!soloPunti)
        for (int i = 0; i < nSegmentiNotevoli; ++i) {
            listaPunti.AddCheck(segmentiNotevoli[i].P1, 0);
            listaPunti.AddCheck(segmentiNotevoli[i].P2, 0);
        }
    listaPunti.OrdinaPuntiXY(0);
    return listaPunti.count;
}

int MeshPoligono::Genera(int tipo)
{
    // Type 3 and any other unlisted value produce nothing and return 0.
    switch (tipo) {
    case 0:
        return MeshRettangolare();
    case 1:
        return Mesh1();
    case 2:
        return Mesh2();
    case 4:
        return MeshScomposizione();
    default:
        return 0;
    }
}

int MeshPoligono::Execute(int tipo, int& nEl, int& nNod, int elementi0, int nodi0)
{
    // Appending to an existing mesh is not supported: the start counts must be 0, and a second
    // run starts from an empty mesh.
    DeleteMesh();
    // Clears the stop flag, so a stop from an earlier run does not end this one.
    fermato = false;
    primoElemento = 0;
    primoNodo = 0;
    int esito = 0;
    if (elementi0 != 0 || nodi0 != 0) {
        VSDiagnostic("MeshPoligono: conteggi iniziali non supportati");
    } else if (tipo == 0 || tipo == 1 || tipo == 2 || tipo == 4) {
        // A run takes the indexed form unless the plain one was asked for.
        if (!formaScelta)
            Indicizza(1);
        ScalaIngresso();
        esito = Genera(tipo);
        // Type 2 skips post-processing, the conformity passes and the final check.
        if (esito && tipo != 2 && !ManipolaMesh())
            esito = 0;
        if (esito && tipo != 2) {
            AllineaContorno();
            // Nodes made one where a gap closed, or a node left hanging in a hair-wide gap,
            // need a further pass: again while a pass changes something (a few at most).
            auto conforma = [this] {
                // At most four passes, stopping at the first pass that reports no change. The
                // passes run again only when TagliaAngoliPiatti reports that it did something.
                for (int giro = 0; giro < 4 && RendiConforme(); ++giro) {
                }
            };
            conforma();
            if (TagliaAngoliPiatti())
                conforma();
        }
        // A mesh that is not valid is not handed back as a success.
        if (esito && tipo != 2 && !VerificaFinale()) {
            params.errMesh = 1;
            esito = 0;
        }
        // Runs on failure too, so the inputs always come back in the caller's units.
        ScalaUscita();
    }
    if (params.mostraErrori) {
        std::string testo;
        if (params.errMesh)
            testo = "Errore mesh     ";
        if (params.errPuntiNotevoli)
            testo += "Errore punti notevoli";
        if (params.errMesh || params.errPuntiNotevoli)
            VSDiagnostic(testo);
    }
    // The counts are filled even when the run failed.
    nEl = nElementi();
    nNod = nNodi();
    return esito;
}

void MeshPoligono::ScalaIngresso()
{
    Originali& o = originali;
    o = Originali();
    // The unit is the element size, or the shortest side of the outline when that is shorter:
    // the elements along it are that small.
    double unita = dim;
    for (int i = 0; i < pol.NPoint(); ++i) {
        const double l = pol.Lato(i).Norm();
        if (l > 0.0)
            unita = std::min(unita, l);
    }
    // When the unit is already 1 or more, or is not a positive finite number, nothing is scaled
    // and originali stays freshly reset.
    if (!(unita > 0.0) || unita >= 1.0 || !std::isfinite(unita))
        return;
    int e = 0;
    // For unita = 0.3, frexp gives 0.6 × 2^-1, so e = -1 and s = 2^2 = 4, taking the unit to 1.2.
    // A power of two scales coordinates without rounding their mantissas.
    std::frexp(unita, &e);
    // unita = m 2^e with m in [0.5, 1): 2^(1 - e) takes it into [1, 2).
    const double s = std::ldexp(1.0, 1 - e);
    o.scala = s;
    o.dim = dim;
    o.pol = pol;
    o.polIniziale = polIniziale;
    o.puntiContorno = puntiContorno;
    o.listaPunti = listaPunti;
    // The area tolerance scales by s squared and the others by s. The originals are saved in the
    // same order that ScalaUscita restores them.
    double* tol[5] = {&params.tolArea, &params.tolSpostamento, &params.tolNodo, &params.tolVicino, &params.tolMezzo};
    for (int k = 0; k < 5; ++k) {
        o.tol[k] = *tol[k];
        *tol[k] *= k == 0 ? s * s : s;
    }
    dim *= s;
    pol *= s;
    polIniziale *= s;
    for (int i = 0; i < puntiContorno.count; ++i)
        puntiContorno[i] *= s;
    for (int i = 0; i < listaPunti.count; ++i)
        listaPunti[i] *= s;
    // The caller's arrays are never written. Scaled copies live in o and the pointers are
    // redirected to them until ScalaUscita puts the originals back.
    o.puntiNotevoli = puntiNotevoli;
    if (puntiNotevoli != nullptr) {
        o.punti.assign(puntiNotevoli, puntiNotevoli + nPuntiNotevoli);
        for (cPointR& p : o.punti)
            p *= s;
        puntiNotevoli = o.punti.data();
    }
    o.segmentiNotevoli = segmentiNotevoli;
    if (segmentiNotevoli != nullptr) {
        o.segmenti.assign(segmentiNotevoli, segmentiNotevoli + nSegmentiNotevoli);
        for (cSegmento& q : o.segmenti) {
            q.P1 *= s;
            q.P2 *= s;
        }
        segmentiNotevoli = o.segmenti.data();
    }
    o.regione = regione;
    if (regione != nullptr) {
        o.regioneScalata = std::make_shared<cRegione>(*regione);
        *o.regioneScalata *= s;
        regione = o.regioneScalata.get();
    }
    // The hash cell depends on dim, so the index is reset for the scaled size.
    Indicizza(indicizzato);
}

void MeshPoligono::ScalaUscita()
{
    Originali& o = originali;
    // Nothing to undo when no scale was applied.
    if (o.scala == 1.0)
        return;
    const double inversa = 1.0 / o.scala;
    // Only node coordinates are scaled back. Elements hold node indices and need no change.
    for (NODE& v : nodi)
        v.punto *= inversa;
    dim = o.dim;
    double* tol[5] = {&params.tolArea, &params.tolSpostamento, &params.tolNodo, &params.tolVicino, &params.tolMezzo};
    for (int k = 0; k < 5; ++k)
        *tol[k] = o.tol[k];
    pol = o.pol;
    polIniziale = o.polIniziale;
    puntiContorno = o.puntiContorno;
    listaPunti = o.listaPunti;
    puntiNotevoli = o.puntiNotevoli;
    segmentiNotevoli = o.segmentiNotevoli;
    regione = o.regione;
    Indicizza(indicizzato);
    // Clearing o here means a second call finds nothing saved to put back.
    o = Originali();
}

// ================================================================ results

int MeshPoligono::GetNodi(std::vector<cPointR>& out) const
{
    out.clear();
    for (const NODE& n : nodi)
        out.push_back(n.punto);
    return nNodi();
}

LPointR MeshPoligono::GetNodi() const
{
    LPointR l;
    for (const NODE& n : nodi)
        l.Add(n.punto);
    return l;
}

std::vector<std::vector<int>> MeshPoligono::GetIncidenze(int& n) const
{
    n = nElementi();
    std::vector<std::vector<int>> r(elementi.size());
    for (size_t i = 0; i < elementi.size(); ++i)
        r[i].assign(elementi[i].nodi, elementi[i].nodi + std::clamp(elementi[i].nNodi, 0, 5));
    return r;
}

void MeshPoligono::GetIncidenze(int i, int* nod, int& nn, int* adiacenti) const
{
    nn = 0;
    // nn is 0 for an index out of range. Otherwise both arrays, when not null, need room for nNodi
    // entries.
    if (i < 0 || i >= nElementi())
        return;
    const ELEM& e = elementi[static_cast<size_t>(i)];
    nn = e.nNodi;
    for (int k = 0; k < nn; ++k) {
        if (nod != nullptr)
            nod[k] = e.nodi[k];
        if (adiacenti != nullptr)
            adiacenti[k] = e.adiacenti[k];
    }
}

int MeshPoligono::NTipiElementi(int& n3) const
{
    // n3 receives the triangle count, and the return value counts all other elements.
    n3 = 0;
    for (const ELEM& e : elementi)
        if (e.nNodi == 3)
            ++n3;
    return nElementi() - n3;
}

// ================================================================ storage

void MeshPoligono::AllocaVarFem(int nEl, int nNod)
{
    // Called once per piece of a decomposition: the room grows at least by half, so that a run
    // of many pieces does not copy the arrays at each one.
    auto riserva = [](auto& v, int n) {
        // The room grows to what is needed, but at least by half the capacity. With capacity 100,
        // size 90 and 20 more, it reserves max(110, 150) = 150.
        const size_t serve = v.size() + static_cast<size_t>(std::max(n, 0));
        if (serve > v.capacity())
            v.reserve(std::max(serve, v.capacity() + v.capacity() / 2));
    };
    riserva(elementi, nEl);
    riserva(nodi, nNod);
}

int MeshPoligono::NodoEsiste(cPointR p, double* dist, int* indice) const
{
    // The indexed search is used only when neither the distance nor the index is asked for.
    if (indicizzato && dist == nullptr && indice == nullptr)
        return NodoEsisteIndicizzato(p);
    const int n = nNodi();
    double best = 1e20;
    int ib = -1;
    // The scan visits 0, n-1, 1, n-2 and so on. It returns the first node within 1e-6 in that
    // order; an earlier node within that distance would already have returned. For odd n the
    // middle node is looked at twice.
    for (int k = 0; k < (n + 1) / 2; ++k) {
        for (int j : {k, n - 1 - k}) {
            const double d = (nodi[static_cast<size_t>(j)].punto - p).Norm2();
            if (d < best) {
                best = d;
                ib = j;
                if (d < 1e-12) {
                    if (dist != nullptr)
                        *dist = std::sqrt(d);
                    if (indice != nullptr)
                        *indice = j;
                    return j;
                }
            }
        }
    }
    // When no node matches, the nearest distance and index are still reported. For an empty mesh
    // these are 1e10 and -1.
    if (dist != nullptr)
        *dist = std::sqrt(best);
    if (indice != nullptr)
        *indice = ib;
    return -1;
}

void MeshPoligono::TroncaNodi(size_t n)
{
    nodi.resize(n);
    // The entries of the nodes dropped stay in the hash: one past the count is skipped and one
    // whose number is taken again is checked against that node's own point, which is hashed
    // too. Once they outnumber the nodes the hash is built again.
    if (hashNodo.size() > 2 * nodi.size() + 1024)
        HashInvalida();
}

void MeshPoligono::HashAggiorna(int n) const
{
    // Does nothing while the hash is invalid. Each call appends a new entry, so a moved node
    // leaves its old entry behind; searches reject that entry by distance.
    if (!hashValido)
        return;
    hash.Aggiungi(nodi[static_cast<size_t>(n)].punto, static_cast<int32_t>(hashNodo.size()));
    hashNodo.push_back(n);
}

void MeshPoligono::HashCostruisci() const
{
    hash.Svuota();
    hashNodo.clear();
    hash.Riserva(nodi.size());
    // Set before the loop, because HashAggiorna adds nothing while the flag is false.
    hashValido = true;
    for (int i = 0; i < nNodi(); ++i)
        HashAggiorna(i);
}

int MeshPoligono::NodoEsisteIndicizzato(cPointR p) const
{
    if (!hashValido)
        HashCostruisci();
    // The plain search returns the first node within 1e-6 in its two-ended order: the smallest
    // rank among the candidates.
    const int n = nNodi();
    int best = -1;
    int bestRank = 0;
    hash.Cerca(p, [&](int id) {
        const int j = hashNodo[static_cast<size_t>(id)];
        // Entries past the count belong to truncated nodes, and entries whose node has moved fail
        // the distance check.
        if (j >= n || (nodi[static_cast<size_t>(j)].punto - p).Norm2() >= 1e-12)
            return false;
        // The rank matches the plain search's order: step k visits k (rank 2k), then n-1-k (rank
        // 2k+1). For n = 5 the ranks are j=0→0, j=4→1, j=1→2, j=3→3 and j=2→4.
        const int rank = std::min(2 * j, 2 * (n - 1 - j) + 1);
        if (best < 0 || rank < bestRank) {
            best = j;
            bestRank = rank;
        }
        return false;
    });
    return best;
}

void MeshPoligono::SpostaPunto(int n, cPointR p)
{
    // Keeps the previous point and flag of this node only; the next call overwrites them.
    ultimoSpostato = n;
    puntoPrima = nodi[static_cast<size_t>(n)].punto;
    flagPrima = nodi[static_cast<size_t>(n)].flag;
    nodi[static_cast<size_t>(n)].punto = p;
    HashAggiorna(n);
}

void MeshPoligono::SetNodo(int n, const NODE& v)
{
    ultimoSpostato = n;
    puntoPrima = nodi[static_cast<size_t>(n)].punto;
    flagPrima = nodi[static_cast<size_t>(n)].flag;
    nodi[static_cast<size_t>(n)] = v;
    HashAggiorna(n);
}

bool MeshPoligono::StessoLato(cPointR a, cPointR b) const
{
    // True when a single side of the outline, or of any region polygon, passes the > test with
    // both points.
    auto su = [&](const cPoligono& P) {
        for (int k = 0; k < P.NPoint(); ++k) {
            const cSegmento s = P.Lato(k);
            if ((s > a) && (s > b))
                return true;
        }
        return false;
    };
    if (su(pol))
        return true;
    for (int j = 0; regione != nullptr && j < regione->Npol(); ++j)
        if (su((*regione)[j]))
            return true;
    return false;
}

int MeshPoligono::NodoEsiste(cPointR p, const Lista<int>& l) const
{
    // Looks only at the listed indices, in list order, and skips those out of range.
    for (int i = 0; i < l.count; ++i) {
        const int k = l.items[i];
        if (k >= 0 && k < nNodi() && (nodi[static_cast<size_t>(k)].punto - p).Norm() < 1e-6)
            return k;
    }
    return -1;
}

// A point within 1e-6 of an existing node reuses that node. The second argument is ignored.
int MeshPoligono::AddNodo(cPointR p, int /*riservato*/)
{
    const int k = NodoEsiste(p);
    if (k >= 0)
        return k;
    NODE v;
    v.punto = p;
    nodi.push_back(v);
    HashAggiorna(nNodi() - 1);
    return nNodi() - 1;
}

int MeshPoligono::AddElemento(cPoligono& p)
{
    // With more than five points, nothing is added and p is left untouched. Otherwise p is emptied
    // and the new element count is returned, not the element's index.
    if (p.NPoint() > 5)
        return -1;
    ELEM e;
    e.nNodi = e.nNodiIniziali = p.NPoint();
    for (int k = 0; k < p.NPoint(); ++k)
        e.nodi[k] = AddNodo(p[k], 0);
    elementi.push_back(e);
    p.Delete();
    return nElementi();
}

int MeshPoligono::AddElemento(const ELEM& e, int pos)
{
    // A position out of range appends; otherwise the element is inserted and later elements move
    // up one index.
    if (pos < 0 || pos >= nElementi()) {
        elementi.push_back(e);
        return nElementi() - 1;
    }
    elementi.insert(elementi.begin() + pos, e);
    return pos;
}

void MeshPoligono::DeleteMesh()
{
    elementi.clear();
    nodi.clear();
    incidenze.clear();
    HashInvalida();
}

int MeshPoligono::CheckPoligono(double tol) const
{
    double mx = 0.0;
    for (int i = 0; i < pol.NPoint(); ++i) {
        const cPointR d = pol.Succ(i) - pol[i];
        // For each side, takes the smaller of |dx| and |dy|. The result is 1 only when every side
        // is nearly axis-parallel: a side (10, 0.01) with tol 0.1 passes, since 0.01 < 0.05.
        mx = std::max(mx, std::min(std::fabs(d.x), std::fabs(d.y)));
    }
    return mx < tol / 2.0 ? 1 : 0;
}

// ================================================================ element construction

int MeshPoligono::TipoNodo(int n) const
{
    if (n < 0 || n >= nNodi())
        return -1;
    const int f = nodi[static_cast<size_t>(n)].flag;
    if (f == 0)
        return 1;
    // Flags 2, 4 and 8 take precedence: a flag of 9 (1|8) gives 0. Flags 1 and 16 give 2, and any
    // other bits give -1.
    if (f & (2 | 4 | 8))
        return 0;
    if (f & 1)
        return 2;
    if (f & 16)
        return 2;
    return -1;
}

int MeshPoligono::CreaElemento(cPoligono& p)
{
    std::vector<cPoligono> parti;
    // A convex polygon of up to five points becomes an element directly. A concave one is split by
    // cScPoligono, and only the first np parts are kept.
    if (!p.IsConcavo()) {
        if (p.NPoint() < 6) {
            AddElemento(p);
            return nElementi();
        }
        parti.push_back(p);
    } else {
        int np = 0;
        cScPoligono sc(p);
        parti = sc.ScomposizioneConcavo(np, 0);
        parti.resize(static_cast<size_t>(std::max(np, 0)));
        if (np == 0)
            return nElementi();
    }
    bool fatto = false;
    while (!fatto) {
        fatto = true;
        // size() is re-read on each step, so halves appended in this pass are visited in the same
        // pass. The loop repeats until no part has six or more points.
        for (size_t i = 0; i < parti.size(); ++i) {
            if (parti[i].NPoint() < 6)
                continue;
            fatto = false;
            cPoligono r = Suddividi5(parti[i], nullptr, 0, 0);
            // Returns 0 when both halves came back empty.
            if (parti[i].NPoint() == 0 && r.NPoint() == 0)
                return 0;
            parti.push_back(std::move(r));
        }
    }
    for (cPoligono& q : parti) {
        if (q.NPoint() == 0) {
            // An empty part still takes an element slot, as an empty ELEM.
            elementi.push_back(ELEM());
            continue;
        }
        AddElemento(q);
    }
    return nElementi();
}

cPoligono MeshPoligono::Suddividi5(cPoligono& p, ELEM* e, int scoreAngoli, int controlloAngoli)
{
    // When coincident points are removed, no split is made. p is emptied only if its mean point
    // lies outside pol.
    if (p.EliminaPuntiCoincidenti() > 0) {
        if (!pol.Contiene(p.MediaPunti(), 1))
            p.Delete();
        return cPoligono();
    }
    const double A = p.Area();
    if (e != nullptr && Suddividi5DaElemento(p, e))
        return cPoligono();
    const int n = p.NPoint();
    double best = 1e10;
    int bi = -1, bj = -1;
    // Tries each diagonal i to i+k with k from 2 to n-2. Both halves must have positive area, be
    // convex and pass Check.
    for (int i = 0; i < n; ++i)
        for (int k = 2; k <= n - 2; ++k) {
            const int j = (i + k) % n;
            std::vector<cPoligono> pp = p.SubPoligono(i, j);
            const double a1 = pp[0].Area(), a2 = pp[1].Area();
            if (a1 <= 0 || a2 <= 0 || pp[0].IsConcavo() || pp[1].IsConcavo() || !pp[0].Check() || !pp[1].Check())
                continue;
            double r1 = 0, r2 = 0;
            if (controlloAngoli) {
                double m1 = 0, m2 = 0;
                const double M1 = pp[0].MinMaxAngle(m1, 1);
                const double M2 = pp[1].MinMaxAngle(m2, 1);
                if (M1 >= 171 || M2 >= 171)
                    continue;
                // With angle control, a half whose returned value reaches 171 is rejected. Each
                // half's ratio is the returned value over the out value, and 1e10 when the latter
                // is not positive.
                r1 = m1 > 0 ? M1 / m1 : 1e10;
                r2 = m2 > 0 ? M2 / m2 : 1e10;
            }
            double score = 1e10;
            // Without angle scoring, halves of areas 3 and 5 score 1 - 3/5 = 0.4 and halves of 4
            // and 4 score 0. A half under 1e-8 of the total keeps 1e10, which can never pass best
            // - 1e-12 when best is 1e10.
            if (a1 / A >= 1e-8 && a2 / A >= 1e-8)
                score = (scoreAngoli && controlloAngoli) ? std::fabs(1 - std::max(r1, r2))
                                                         : std::fabs(1 - std::min(a1, a2) / std::max(a1, a2));
            // Scores equal but for rounding do not replace the first.
            if (score < best - 1e-12) {
                best = score;
                bi = i;
                bj = j;
            }
        }
    if (bi < 0) {
        p.Delete();
        return cPoligono();
    }
    // p keeps the second half and the first half is returned. Either half is emptied if its mean
    // point falls outside pol.
    std::vector<cPoligono> pp = p.SubPoligono(bi, bj);
    cPoligono P1 = std::move(pp[0]);
    p = std::move(pp[1]);
    if (P1.NPoint() > 0 && !pol.Contiene(P1.MediaPunti(), 1))
        P1.Delete();
    if (p.NPoint() > 0 && !pol.Contiene(p.MediaPunti(), 1))
        p.Delete();
    return P1;
}

int MeshPoligono::Suddividi5DaElemento(cPoligono& p, ELEM* e)
{
    if (e == nullptr || e->nNodi != 5 || p.NPoint() < 2)
        return 0;
    int iMin = -1, iMax = -1;
    const cPointR mm = p.LMinMax(&iMin, &iMax);
    // Only a five-node element whose LMinMax ratio y/x is at most 1.5 is handled.
    if (mm.x <= 0.0 || mm.y / mm.x > 1.5)
        return 0;
    // The side to collapse is the first one with no neighbour; if every side has one, the side at
    // iMin is used.
    int k = -1;
    for (int s = 0; s < 5 && k < 0; ++s)
        if (e->adiacenti[s] == -1)
            k = s;
    if (k < 0)
        k = iMin;
    if (k < 0)
        return 0;
    const int a = e->nodi[k], b = e->nodi[(k + 1) % 5];
    const int ka = TipoNodo(a), kb = TipoNodo(b);
    if (ka == 0 && kb == 0)
        return 0;
    NODE& A = nodi[static_cast<size_t>(a)];
    NODE& B = nodi[static_cast<size_t>(b)];
    // A node of type 0 pulls the other onto itself. With different types, the lower-typed node is
    // copied over the higher one, flag included; for example ka = 2 and kb = 1 copies A over b.
    // Equal types meet at the midpoint.
    if (ka == 0) {
        SetNodo(b, A);
    } else if (kb == 0) {
        SetNodo(a, B);
    } else if (ka != kb) {
        if (ka > kb)
            SetNodo(b, A);
        else
            SetNodo(a, B);
    } else {
        const cPointR m = (A.punto + B.punto) * 0.5;
        SpostaPunto(a, m);
        SpostaPunto(b, m);
    }
    // p is rebuilt from the element, which now has two coincident nodes.
    p = Pol(e);
    return 1;
}

int MeshPoligono::AggiungiElemento(const cPoligono& poly, int pos, int modo, const cSegmento* seg)
{
    const int nv = poly.NPoint();
    // Rejects fewer than 3 or more than 5 points, an area under 1e-5, or a mean point outside pol.
    if (nv < 3 || nv > 5 || poly.Area() < 1e-5 || !pol.Contiene(poly.MediaPunti(), 1))
        return -1;
    ELEM e;
    e.nNodi = e.nNodiIniziali = nv;
    for (int k = 0; k < nv; ++k) {
        e.nodi[k] = AddNodo(poly[k], 0);
        // Nodes lying on seg under the >> test get flag 16. Nodes added here stay even if the
        // position turns out invalid below.
        if (seg != nullptr && (*seg >> poly[k]))
            nodi[static_cast<size_t>(e.nodi[k])].flag |= 16;
    }
    // -1 appends. Mode 1 inserts, shifting later elements. Mode 0 overwrites the slot, or appends
    // when pos equals the count.
    if (pos == -1) {
        elementi.push_back(e);
        return nElementi() - 1;
    }
    if (pos < 0 || pos > nElementi())
        return -1;
    if (modo == 1) {
        elementi.insert(elementi.begin() + pos, e);
        return pos;
    }
    if (modo == 0) {
        if (pos == nElementi())
            elementi.push_back(e);
        else
            elementi[static_cast<size_t>(pos)] = e;
        return pos;
    }
    return pos;
}

MeshPoligono::ELEM MeshPoligono::CostruisciElemento(const cPoligono& poly, const Lista<int>& candidati) const
{
    ELEM e;
    // Adds no nodes. Any vertex not found among the candidates, or more than five points, gives an
    // element with zero nodes.
    const int nv = std::min(poly.NPoint(), 5);
    bool ok = poly.NPoint() <= 5;
    for (int k = 0; k < nv; ++k) {
        e.nodi[k] = NodoEsiste(poly[k], candidati);
        if (e.nodi[k] < 0)
            ok = false;
    }
    e.nNodi = e.nNodiIniziali = ok ? nv : 0;
    return e;
}

int MeshPoligono::SommaEle(int a, int b, ELEM& out) const
{
    const ELEM& A = elementi[static_cast<size_t>(a)];
    const ELEM& B = elementi[static_cast<size_t>(b)];
    // Finds, in each element, the first side position whose neighbour is the other element.
    int ka = -1, kb = -1;
    for (int k = 0; k < A.nNodi; ++k)
        if (A.adiacenti[k] == b && ka < 0)
            ka = k;
    for (int k = 0; k < B.nNodi; ++k)
        if (B.adiacenti[k] == a && kb < 0)
            kb = k;
    out = ELEM();
    // The union must be a real element of at most five nodes.
    if (ka < 0 || kb < 0 || A.nNodi + B.nNodi - 2 > 5)
        return 0;
    int c = 0;
    // Starting after ka, all of A's nodes are taken, then B's nodes except the two shared ones.
    // For A = (0,1,2) with ka = 0 and B = (1,0,3) with kb = 0, the result is 1, 2, 0, 3.
    for (int i = 1; i <= A.nNodi; ++i)
        out.nodi[c++] = A.nodi[(ka + i) % A.nNodi];
    for (int i = 2; i < B.nNodi; ++i)
        out.nodi[c++] = B.nodi[(kb + i) % B.nNodi];
    out.nNodi = out.nNodiIniziali = c;
    return 1;
}

cPoligono MeshPoligono::Pol(const ELEM* e) const
{
    cPoligono p;
    // Invalid indices are skipped, so the polygon may have fewer points than the element.
    for (int k = 0; k < e->nNodi; ++k)
        if (e->nodi[k] >= 0 && e->nodi[k] < nNodi())
            p.Add(nodi[static_cast<size_t>(e->nodi[k])].punto, 1);
    return p;
}

cSegmento MeshPoligono::LatoE(const ELEM* e, int k) const
{
    // Side k runs from node k to the next node, wrapping at the end.
    return cSegmento(nodi[static_cast<size_t>(e->nodi[k])].punto,
                     nodi[static_cast<size_t>(e->nodi[(k + 1) % e->nNodi])].punto);
}

// Counts every node whose type is not 0, including type -1, and fills tipi when it is not null.
int MeshPoligono::NodiSpostabiliEle(const ELEM* e, int* tipi) const
{
    int c = 0;
    for (int k = 0; k < e->nNodi; ++k) {
        const int t = TipoNodo(e->nodi[k]);
        if (tipi != nullptr)
            tipi[k] = t;
        if (t != 0)
            ++c;
    }
    return c;
}

int MeshPoligono::IndexNodo(const ELEM* e, cPointR p, int& pos) const
{
    // Returns the global node index and its position in the element for the first node whose point
    // passes the && test with p; returns -1 with pos -1 when none does.
    for (int k = 0; k < e->nNodi; ++k)
        if (nodi[static_cast<size_t>(e->nodi[k])].punto && p) {
            pos = k;
            return e->nodi[k];
        }
    pos = -1;
    return -1;
}
