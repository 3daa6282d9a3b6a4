#pragma once
// Small DXF drawings written by hand for the reader tests: groups with right-aligned codes,
// a header with the version, a LAYER table, blocks and entities in the R12 layout or in the
// layout of later versions (subclass markers).

#include "platform/U_Testo.h"

#include <string>
#include <vector>

namespace vstest {

struct P3 {
    double x, y, z;
};

inline std::string Num(double v) { return FormatC("%.12g", v); }

// One group: the code right-aligned in three columns, then the value.
inline std::string G(int codice, const std::string& valore) { return FormatC("%3d", codice) + "\n" + valore + "\n"; }
inline std::string G(int codice, double v) { return G(codice, Num(v)); }

// The LAYER table of the version's layout.
inline std::string TabellaLayer(const std::string& versione, const std::vector<std::string>& layer)
{
    const bool r12 = versione.empty() || versione == "AC1009";
    std::string s = G(0, "SECTION") + G(2, "TABLES") + G(0, "TABLE") + G(2, "LAYER") + G(70, std::to_string(layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) {
        s += G(0, "LAYER");
        if (r12)
            s += G(2, layer[i]);
        else
            s += G(5, FormatC("%X", static_cast<unsigned>(0x20 + i))) + G(330, "2") + G(100, "AcDbSymbolTableRecord") +
                 G(100, "AcDbLayerTableRecord") + G(2, layer[i]);
        s += G(70, "0") + G(62, "7") + G(6, "CONTINUOUS");
    }
    return s + G(0, "ENDTAB") + G(0, "ENDSEC");
}

// A whole drawing; an empty version writes no header.
inline std::string Disegno(const std::string& versione, const std::vector<std::string>& layer, const std::string& entita,
                           const std::string& blocchi = "")
{
    std::string s;
    if (!versione.empty())
        s += G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, versione) + G(9, "$INSUNITS") + G(70, "6") +
             G(0, "ENDSEC");
    s += TabellaLayer(versione, layer);
    if (!blocchi.empty())
        s += G(0, "SECTION") + G(2, "BLOCKS") + blocchi + G(0, "ENDSEC");
    s += G(0, "SECTION") + G(2, "ENTITIES") + entita + G(0, "ENDSEC");
    return s + G(0, "EOF");
}

// The head of an entity: R12 (handle, layer) or later (handle, owner, subclass, layer, then the
// entity's own subclass).
inline std::string Testa(bool r12, const std::string& tipo, const std::string& layer, const std::string& classe)
{
    if (r12)
        return G(0, tipo) + G(5, "1F") + G(8, layer);
    return G(0, tipo) + G(5, "1F") + G(330, "1F") + G(100, "AcDbEntity") + G(8, layer) + G(100, classe);
}

inline std::string Linea(bool r12, const std::string& layer, P3 a, P3 b)
{
    return Testa(r12, "LINE", layer, "AcDbLine") + G(10, a.x) + G(20, a.y) + G(30, a.z) + G(11, b.x) + G(21, b.y) + G(31, b.z);
}

inline std::string Punto(bool r12, const std::string& layer, P3 p)
{
    return Testa(r12, "POINT", layer, "AcDbPoint") + G(10, p.x) + G(20, p.y) + G(30, p.z);
}

inline std::string Faccia(const std::string& layer, P3 a, P3 b, P3 c, P3 d)
{
    std::string s = Testa(true, "3DFACE", layer, "");
    int k = 0;
    for (const P3& p : {a, b, c, d}) {
        s += G(10 + k, p.x) + G(20 + k, p.y) + G(30 + k, p.z);
        ++k;
    }
    return s;
}

// An R12 POLYLINE: flags 8 for a 3D polyline; the header carries the 2D elevation.
inline std::string PolilineaR12(const std::string& layer, const std::vector<P3>& punti, int flag = 0, double quota = 0.0,
                                bool seqend = true)
{
    std::string s = G(0, "POLYLINE") + G(5, "2A") + G(8, layer) + G(66, "1") + G(10, 0.0) + G(20, 0.0) + G(30, quota) +
                    G(70, std::to_string(flag));
    for (const P3& p : punti)
        s += G(0, "VERTEX") + G(5, "2B") + G(8, layer) + G(10, p.x) + G(20, p.y) + G(30, p.z) + G(70, flag & 8 ? "32" : "0");
    if (seqend)
        s += G(0, "SEQEND") + G(5, "2C") + G(8, layer);
    return s;
}

// An LWPOLYLINE; elevation written when conQuota, bulge on vertex conBulge (-1 none), widths on
// every vertex when conLarghezze.
inline std::string LwPolilinea(const std::string& layer, const std::vector<P3>& punti, bool conQuota, double quota,
                               int conBulge = -1, bool conLarghezze = false)
{
    std::string s = Testa(false, "LWPOLYLINE", layer, "AcDbPolyline") + G(90, std::to_string(punti.size())) + G(70, "0") +
                    G(43, 0.0);
    if (conQuota)
        s += G(38, quota);
    for (size_t i = 0; i < punti.size(); ++i) {
        s += G(10, punti[i].x) + G(20, punti[i].y);
        if (conLarghezze)
            s += G(40, 0.5) + G(41, 0.5);
        if (static_cast<int>(i) == conBulge)
            s += G(42, 0.75);
    }
    return s;
}

} // namespace vstest
