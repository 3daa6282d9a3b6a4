// The generation types of the quadrilateral-dominant mesher on 50 random regions with holes:
// time per region and, as counters, the runs that succeeded, the share of quadrilaterals and the
// worst interior angle of the successful meshes and the meshes with a free side inside the region
// (not conforming). With VS_GEO_DIR set the regions are also written
// there as gmsh geometry files (bench/gmsh_confronto.py meshes them for comparison).
#include "meshing/U_MeshPoligono.h"
#include "tests/meshing/RegioniCasuali.h"
#include "tests/meshing/VerificaMesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

void ScriviGeo(const std::vector<cRegione>& regioni, const std::string& cartella)
{
    for (size_t c = 0; c < regioni.size(); ++c) {
        const cRegione& r = regioni[c];
        const std::string nome = cartella + "/regione" + std::to_string(c) + ".geo";
        FILE* f = std::fopen(nome.c_str(), "w");
        if (f == nullptr)
            continue;
        const cPointR wh = r[0].Dim();
        const double e = std::min(wh.x, wh.y) / 10.0;
        int p = 1, l = 1;
        std::string anelli;
        for (int k = 0; k < r.Npol(); ++k) {
            const int p0 = p, l0 = l;
            for (int i = 0; i < r[k].NPoint(); ++i)
                std::fprintf(f, "Point(%d) = {%.12g, %.12g, 0, %.12g};\n", p++, r[k][i].x, r[k][i].y, e);
            for (int i = 0; i < r[k].NPoint(); ++i)
                std::fprintf(f, "Line(%d) = {%d, %d};\n", l++, p0 + i, p0 + (i + 1) % r[k].NPoint());
            std::fprintf(f, "Curve Loop(%d) = {", k + 1);
            for (int i = l0; i < l; ++i)
                std::fprintf(f, "%s%d", i > l0 ? ", " : "", i);
            std::fprintf(f, "};\n");
            anelli += (k > 0 ? ", " : "") + std::to_string(k + 1);
        }
        std::fprintf(f, "Plane Surface(1) = {%s};\nRecombine Surface{1};\n", anelli.c_str());
        std::fclose(f);
    }
}

// A side of one element only that lies on no outline of the region.
bool NonConforme(const MeshPoligono& m, const cRegione& reg)
{
    std::map<std::pair<int, int>, int> lati;
    for (const MeshPoligono::ELEM& e : m.elementi)
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    for (const auto& [l, n] : lati) {
        if (lati.count({l.second, l.first}))
            continue;
        const cPointR mezzo = (m.GetNodo(l.first) + m.GetNodo(l.second)) * 0.5;
        bool suContorno = false;
        for (int k = 0; k < reg.Npol() && !suContorno; ++k) {
            int v = 0;
            suContorno = reg[k].PuntoLato(mezzo, v) >= 0;
        }
        if (!suContorno)
            return true;
    }
    return false;
}

void BM_MeshRegioni(benchmark::State& state)
{
    const int tipo = static_cast<int>(state.range(0));
    const std::vector<cRegione> regioni = regionicasuali::Regioni(50);
    if (const char* d = std::getenv("VS_GEO_DIR"); d != nullptr && tipo == 0)
        ScriviGeo(regioni, d);
    int riusciti = 0, quad = 0, elementi = 0, nonConformi = 0;
    double peggiore = 180.0;
    for (auto _ : state) {
        riusciti = quad = elementi = nonConformi = 0;
        peggiore = 180.0;
        for (const cRegione& r0 : regioni) {
            const cPointR wh = r0[0].Dim();
            verificamesh::MesherRegione x(r0, tipo, std::min(wh.x, wh.y) / 10.0);
            const MeshPoligono& m = x.m;
            const cRegione& reg = x.regione;
            int ne = 0, nn = 0;
            if (!x.m.Execute(tipo, ne, nn))
                continue;
            ++riusciti;
            nonConformi += NonConforme(m, reg) ? 1 : 0;
            for (int i = 0; i < m.nElementi(); ++i) {
                const cPoligono p = m.Pol(i);
                ++elementi;
                quad += p.NPoint() == 4 ? 1 : 0;
                for (int k = 0; k < p.NPoint(); ++k)
                    peggiore = std::min(peggiore, p.Angolo(k, 1));
            }
        }
    }
    state.counters["riusciti"] = riusciti;
    state.counters["quota_quad"] = elementi > 0 ? static_cast<double>(quad) / elementi : 0.0;
    state.counters["angolo_min"] = peggiore;
    state.counters["elementi"] = elementi;
    state.counters["non_conformi"] = nonConformi;
}
BENCHMARK(BM_MeshRegioni)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
