#pragma once
// LPointR: the counted, owning list of 2D points (profile points, gathered points, results along
// the profile, point sets of polygons and drawings). Copies are deep; the points are freed with
// the list. Points compare with the 2D near-equality (squared distance below 1e-16) unless a
// member says otherwise.
//
// count and items are public for reading (lp.count, lp.items[i], lp[i]); they are kept by the
// list and callers must never write them.
//
// Binary record (little-endian): int32 n, then n x (float64 x, float64 y).
// Text form: "%d\n", then one "%lf  %lf\n" line per point.

#include "platform/U_BinIO.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class TCanvas;

class LPointR {
public:
    int32_t count = 0;         // number of points (read only)
    cPointR* items = nullptr;  // the points, null when empty (read only)

    LPointR() = default;
    explicit LPointR(int n);
    LPointR(const LPointR& o);
    LPointR(LPointR&& o) noexcept;
    LPointR& operator=(const LPointR& o);
    LPointR& operator=(LPointR&& o) noexcept;
    LPointR(const cPointR* v, int n);
    LPointR(const double* xs, const double* ys, int n);
    LPointR(const cPoint3D* v, int n);
    ~LPointR() = default;

    void Delete();
    // On an empty list: n copies of p. Returns false when the list is not empty.
    bool Init(int n, const cPointR& p);
    // Resizes to n points, new points (0, 0).
    void Realloc(int n);
    void Azzera();
    void SetY(const double* ys);
    cPointR& operator[](int i) { return items[i]; }
    const cPointR& operator[](int i) const { return items[i]; }
    cPointR* Last() { return count > 0 ? items + count - 1 : nullptr; }
    const cPointR* Last() const { return count > 0 ? items + count - 1 : nullptr; }
    bool Null() const { return count == 0; }
    int Size() const { return count * 16; }
    cPointR* begin() { return items; }
    cPointR* end() { return items + count; }
    const cPointR* begin() const { return items; }
    const cPointR* end() const { return items + count; }

    // ---------------------------------------------------------- appending and deleting
    // Returns the new count; 0 when the storage cannot grow (reported, list unchanged).
    int Add(const cPointR& p);
    int Add(double x, double y);
    // Found at i: *added = 0, result i (mode != 0) or -1 (mode 0). Not found: appended,
    // *added = 1, result the new count minus mode.
    int AddCheck(const cPointR& p, int mode, int* added = nullptr);
    int AddCheck(double x, double y);
    int AddCheckToll(const cPointR& p, double t);
    int AddPoints(const cPointR* v, int n, int check);
    int AddPoints(const LPointR& other, int check);
    // Inserts p at i (0..count); a bad index is reported and changes nothing (result 0).
    int Inserisci(int i, const cPointR& p);
    // Ordered insertion: mode 0 ascending x, 1 ascending y, -1 descending y; a key equal to the
    // first one goes to the front. Returns the new count; *pos (when given) the index where p
    // went, also when appended. Any other mode: -1, *pos = -1, the list unchanged.
    int InserimentoOrdinato(const cPointR& p, int mode, int* pos = nullptr);
    // Removes point i; a bad index changes nothing. Returns the new count.
    int DelPos(int i);
    int DelPoint(const cPointR& p);
    int EliminaPunti(int i, int n);
    int EliminaTerminiUguali(double* vals = nullptr);
    // A new list of the points src[idx[k]], k < n (indices outside src are skipped).
    LPointR SubElenco(const LPointR& src, const int* idx, int n) const;

    // ---------------------------------------------------------- geometry and searches
    int PuntoEsiste(const cPointR& p, double t = 0.0, int start = 0) const;
    int GetPunto(const cPointR& p, double* maxd = nullptr) const;
    // Bisection on a list sorted by ascending x; -1 on an empty list.
    int GetAscissa(double x, int side) const;
    int GetAscissa(double x) const;
    int GetAscissaD(double x) const;
    int GetOrdinata(double y) const;
    double GetXmin(double y, int& i) const;
    double GetYmin(double x, int& i) const;
    cPointR Pmin(int start = 0) const;
    cPointR Pmax(int start = 0) const;
    double Xmax(int start = 0) const;
    double Ymax(int start = 0) const;
    double Xmin(int start = 0) const;
    double Ymin(int start = 0) const;
    cPointR Limiti(cPointR* pmin = nullptr, cPointR* pmax = nullptr, cPointR* centre = nullptr) const;
    cPointR Dim() const;
    double Sum(int which) const;
    double Area(cPointR& centre, const double* w = nullptr) const;
    cPoint3D MomentiBaricentro(double& n, cPointR* centroid, const double* w = nullptr,
                               cPointR* first = nullptr, const cPointR* origin = nullptr) const;
    int CheckPunti(int& a, int& b, int start = 0, double* mind = nullptr) const;
    int IsOrdinato(int mode) const;
    void Griglia(int& nx, int& ny) const;
    std::vector<double> GetX() const;
    std::vector<double> GetY() const;
    std::vector<cPointR> GetPoint() const;

    // ---------------------------------------------------------- transformations
    void TraslaPunti(const cPointR& d);
    void TraslaPunti(double dx, double dy);
    LPointR& operator+=(const cPointR& d);
    LPointR& operator*=(double f);
    LPointR& operator*=(const cPointR& f);
    bool operator==(const LPointR& o) const;
    void Inverti();
    void OrdinaPunti(int byY = 0);
    void OrdinaPuntiXY(int byY = 0);
    void OrdinaPuntiDir(const cPointR& d);
    void OrdinaPuntiDist();
    void Disegna(TCanvas* c, double s, double r) const;

    // ---------------------------------------------------------- records
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // Reads the binary record; a short or damaged record is refused (false) and the list is
    // unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    [[nodiscard]] bool SaveToTextFile(FILE* f) const;
    [[nodiscard]] bool ReadFromTextFile(FILE* f);

private:
    std::vector<cPointR> v_;
    void Sync()
    {
        count = static_cast<int32_t>(v_.size());
        items = v_.empty() ? nullptr : v_.data();
    }
    // Index of a point near-equal to p among those from start, looked for from both ends.
    int FindFromBothEnds(const cPointR& p, int start = 0) const;
};

// Comparators with the signature of qsort over cPointR: -1, 0 (equal keys) or 1.
int sort_X(const void* a, const void* b);
int sort_Y(const void* a, const void* b);
int sort_Xy(const void* a, const void* b);
int sort_Yx(const void* a, const void* b);
int sort_Dist(const void* a, const void* b);
// Over index triples (TPOINT3D): by the third index, descending.
int sort_XYZinv(const void* a, const void* b);
