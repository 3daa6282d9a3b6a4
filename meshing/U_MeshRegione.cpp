/*
 * Turns an outline with holes, fixed points and per-point spacings into EasyMesh input, then
 * unpacks its nodes, element rows and neighbours into flat vectors. MeshDelaunayRegione does that
 * work: it orients the rings, pads the spacing lists, lends EasyMesh raw pointers into local
 * vectors and trims the oversized output buffers. DatiDaRegione and GetEasyMesh build its input
 * from a cRegione, and GetEasyMesh also chooses the spacings. PolMesh instead goes to a
 * rectangular grid or to MeshPoligono.
 */
#include "meshing/U_MeshRegione.h"

#include "meshing/U_MeshPoligono.h"
#include "regions/U_Regione.h"

#include <algorithm>

namespace {

// Sums p[i] ^ p[i+1] over every edge, with the last point joined back to the first; Orienta reads
// only its sign, and a positive sum counts as counter-clockwise.
double AreaDoppia(const std::vector<cPointR>& p)
{
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i] ^ p[(i + 1) % p.size()];
    return a;
}

// The ring in the wanted turn (counter-clockwise or not), with its spacings following it.
void Orienta(std::vector<cPointR>& p, std::vector<double>& f, bool antiorario)
{
    if ((AreaDoppia(p) > 0.0) == antiorario)
        return;
    // Reversing from the second point keeps the start fixed, so A B C D becomes A D C B. The
    // spacings turn the same way only when there is one per point, so each spacing stays with its
    // point.
    std::reverse(p.begin() + 1, p.end());
    if (f.size() == p.size())
        std::reverse(f.begin() + 1, f.end());
}

// One spacing per point: the given values come first, passo fills the rest and extras are dropped;
// dati {0.5} with n 3 and passo 2 gives {0.5, 2, 2}.
std::vector<double> Passi(const std::vector<double>& dati, size_t n, double passo)
{
    std::vector<double> f(n, passo);
    for (size_t i = 0; i < n && i < dati.size(); ++i)
        f[i] = dati[i];
    return f;
}

} // namespace

RisultatoMeshDelaunay MeshDelaunayRegione(const DatiMeshDelaunay& dati, EasyMesh::Metodo metodo,
                                          ProgressoMesh* progresso)
{
    RisultatoMeshDelaunay ris;
    // With fewer than three outline points the default result comes back: esito Fallito and no
    // nodes.
    if (dati.contorno.size() < 3)
        return ris;
    std::vector<std::vector<cPointR>> anelli;
    std::vector<std::vector<double>> passi;
    anelli.push_back(dati.contorno);
    passi.push_back(Passi(dati.passiContorno, dati.contorno.size(), dati.passo));
    // The outline ends up counter-clockwise and the holes clockwise, whatever turn they came in.
    Orienta(anelli.back(), passi.back(), true);
    for (size_t h = 0; h < dati.fori.size(); ++h) {
        // Holes under three points are dropped, but spacings are still picked by the hole's own
        // index h, so the later holes keep theirs.
        if (dati.fori[h].size() < 3)
            continue;
        anelli.push_back(dati.fori[h]);
        passi.push_back(Passi(h < dati.passiFori.size() ? dati.passiFori[h] : std::vector<double>{},
                              dati.fori[h].size(), dati.passo));
        Orienta(anelli.back(), passi.back(), false);
    }
    // EasyMesh gets raw pointers into anelli and passi; neither is changed again before the mesh
    // is read back, so the pointers stay valid.
    std::vector<cPointR*> pr;
    std::vector<double*> pf;
    std::vector<int> pn;
    for (size_t r = 0; r < anelli.size(); ++r) {
        pr.push_back(anelli[r].data());
        pf.push_back(passi[r].data());
        pn.push_back(static_cast<int>(anelli[r].size()));
    }
    const int nRing = static_cast<int>(anelli.size());
    EasyMesh mesh(nRing, pr.data(), pf.data(), pn.data(), nRing, dati.tipo);
    mesh.SetMetodo(metodo);
    mesh.SetProgresso(progresso);
    std::vector<cPointR> fissi = dati.puntiFissi;
    std::vector<double> passiFissi = Passi(dati.passiFissi, fissi.size(), dati.passo);
    if (!fissi.empty())
        mesh.AddFixedPoint(static_cast<int>(fissi.size()), fissi.data(), passiFissi.data(), 0, nullptr, nullptr);
    if (dati.segmenti != nullptr)
        mesh.SetSegmenti(dati.segmenti);

    ris.esito = mesh.Execute(1, 0, 0);
    if (ris.esito == EasyMesh::Fallito)
        return ris;
    // Ints per element row: 6 and 4 as asked, and 3 for any other type.
    ris.larghezza = dati.tipo == 6 ? 6 : dati.tipo == 4 ? 4 : 3;
    // Enough room for every layout: the packed counts never exceed the working ones.
    std::vector<cPointR> nodi(static_cast<size_t>(mesh.Nn) + 1);
    const size_t maxRighe = static_cast<size_t>(mesh.Ne) + 1;
    std::vector<int> righe(maxRighe * static_cast<size_t>(ris.larghezza));
    std::vector<int> vicini(maxRighe * 3);
    // GetMesh fills rows through one pointer per row, each aimed at its own slice of the flat
    // buffer, so the result needs no repacking.
    std::vector<int*> pRighe(maxRighe), pVicini(maxRighe);
    for (size_t q = 0; q < maxRighe; ++q) {
        pRighe[q] = righe.data() + q * static_cast<size_t>(ris.larghezza);
        pVicini[q] = vicini.data() + q * 3;
    }
    // Quadrilateral meshes get no neighbour table (null), so their vicini ends up empty.
    const int ne = mesh.GetMesh(nodi.data(), pRighe.data(), dati.tipo == 4 ? nullptr : pVicini.data(), 1.0, 0, 0);
    // The buffers are cut to what was written: NnOut nodes and ne rows.
    nodi.resize(static_cast<size_t>(mesh.NnOut));
    righe.resize(static_cast<size_t>(ne) * static_cast<size_t>(ris.larghezza));
    vicini.resize(dati.tipo == 4 ? 0 : static_cast<size_t>(ne) * 3);
    ris.nodi = std::move(nodi);
    ris.elementi = std::move(righe);
    ris.vicini = std::move(vicini);
    return ris;
}

DatiMeshDelaunay DatiDaRegione(const cRegione& regione, double passo, int tipo)
{
    DatiMeshDelaunay d;
    d.passo = passo;
    d.tipo = tipo;
    for (int p = 0; p < regione.Npol(); ++p) {
        std::vector<cPointR> anello;
        for (int i = 0; i < regione[p].NPoint(); ++i)
            anello.push_back(regione[p][i]);
        if (p == 0)
            d.contorno = std::move(anello);
        else
            d.fori.push_back(std::move(anello));
    }
    return d;
}

int GetEasyMesh(const cRegione& regione, std::vector<cPointR>& nodi, std::vector<std::vector<int>>& righe,
                const LPointR& fissi, int tipo, double fattore, const double* passo, const double* passoFissi,
                ListaSeg* segmenti)
{
    // Cleared first, so every failure hands back empty lists.
    nodi.clear();
    righe.clear();
    if (regione.Npol() == 0)
        return EasyMesh::Fallito;
    const cPointR wh = regione[0].Dim();
    // A bounding box of 10 by 4 with fattore 0.1 gives s = 1.
    const double s = passo != nullptr ? *passo : std::max(wh.x, wh.y) * fattore;
    std::vector<int> conti;
    std::vector<std::vector<cPointR>> anelli;
    regione.GetPunti(conti, anelli, 0);
    if (anelli.empty())
        return EasyMesh::Fallito;
    DatiMeshDelaunay d;
    d.passo = s;
    d.tipo = tipo == 1 ? 6 : 3;
    d.segmenti = segmenti;
    d.contorno = anelli[0];
    for (const cPointR& p : d.contorno) {
        const int v = regione[0].PuntoEsiste(p);
        // Outline points not found on polygon 0 (v < 0) keep s; concave vertices get s / 2.
        d.passiContorno.push_back(v >= 0 && regione[0].ConcavoAt(v) ? s * 0.5 : s);
    }
    for (size_t h = 1; h < anelli.size(); ++h) {
        d.fori.push_back(anelli[h]);
        d.passiFori.emplace_back(anelli[h].size(), s * 0.5);
    }
    for (int i = 0; i < fissi.count; ++i) {
        d.puntiFissi.push_back(fissi[i]);
        d.passiFissi.push_back(passoFissi != nullptr ? *passoFissi : s * 0.5);
    }
    const RisultatoMeshDelaunay r = MeshDelaunayRegione(d);
    if (r.esito == EasyMesh::Fallito)
        return EasyMesh::Fallito;
    nodi = r.nodi;
    for (int e = 0; e < r.NElementi(); ++e) {
        const auto a = r.elementi.begin() + static_cast<long>(e) * r.larghezza;
        righe.emplace_back(a, a + r.larghezza);
    }
    return r.esito;
}

int PolMesh(const cRegione& regione, LPointR& nodi, std::vector<std::array<int, 4>>& righe, int& n, int nx, int ny)
{
    n = 0;
    righe.clear();
    if (regione.Npol() == 0)
        return EasyMesh::Fallito;
    if (regione.AngoliRetti(0.01)) {
        righe = regione.RettMesh(nodi, n, nx, ny);
        return n > 0 ? EasyMesh::Completo : EasyMesh::Fallito;
    }
    cPoligono contorno = regione.Poligono();
    const cPointR wh = regione[0].Dim();
    // Tolerance for the polygon mesher: a 20 by 5 box gives 0.5.
    const double e = std::min(wh.x, wh.y) / 10.0;
    // The mesh keeps to the region, holes included, not only to the joined outline.
    cRegione r = regione;
    MeshPoligono m(contorno, 10, &e, 0);
    m.SetRegione(&r);
    int ne = 0;
    int nn = 0;
    if (!m.Execute(4, ne, nn, 0, 0))
        return EasyMesh::Fallito;
    // Rows start as all -1 so that a triangle's fourth entry stays -1.
    righe.assign(static_cast<size_t>(ne), {-1, -1, -1, -1});
    for (int j = 0; j < ne; ++j) {
        int riga[5] = {-1, -1, -1, -1, -1};
        int k = 0;
        m.GetIncidenze(j, riga, k, nullptr);
        // The finished mesh has elements of three or four nodes only.
        if (k < 3 || k > 4) {
            // One bad element throws away the whole mesh; the node list has not been touched at
            // this point.
            righe.clear();
            return EasyMesh::Fallito;
        }
        for (int c = 0; c < k; ++c)
            righe[static_cast<size_t>(j)][static_cast<size_t>(c)] = riga[c];
    }
    nodi = m.GetNodi();
    n = ne;
    return EasyMesh::Completo;
}
