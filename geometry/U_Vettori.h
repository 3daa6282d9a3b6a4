#pragma once
// Editing, sorting and searching of raw arrays of points and values. The arrays are a pointer
// and a count kept by the caller; nothing here takes ownership. Where a function needs room for
// more elements than it receives, the row says so and the caller provides it; the arrays that
// grow by an unknown amount are std::vector.

#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_TPoint.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------- growing arrays by one
// Inserts elem at index i (0..n) of the array of n elements; n grows by one. Refuses (false,
// nothing changed) an index outside 0..n or a count that is not the array's size.
template <class T>
bool InserimentoVettore(int i, int& n, std::vector<T>& arr, const T& elem)
{
    if (n < 0 || static_cast<size_t>(n) != arr.size() || i < 0 || i > n) {
        VSDiagnostic("InserimentoVettore: indice " + std::to_string(i) + " fuori dai limiti");
        return false;
    }
    arr.insert(arr.begin() + i, elem);
    n = static_cast<int>(arr.size());
    return true;
}

// Removes element i (0..n-1); n shrinks by one and an emptied array gives back its storage.
// Refuses (false, nothing changed) an empty array, an index outside 0..n-1 or a count that is
// not the array's size.
template <class T>
bool CancellaVettore(int i, int& n, std::vector<T>& arr)
{
    if (n <= 0 || static_cast<size_t>(n) != arr.size() || i < 0 || i >= n)
        return false;
    arr.erase(arr.begin() + i);
    n = static_cast<int>(arr.size());
    if (n == 0)
        std::vector<T>().swap(arr);
    return true;
}

// Does nothing.
inline void DeletePointer(void**) {}

// ---------------------------------------------------------------- point arrays (in place)
// Removes repeated points anywhere (pairs closer than 1e-5), keeping the later copy; in v the
// survivor takes the smaller value. Returns the new count.
int EliminaTerminiUguali(cPointR* p, int n, double* v = nullptr);
// Removes the earlier of two neighbours that coincide: mode 0 |dx| < tol, 1 |dy| < tol,
// 2 distance < tol; a follows. Any other mode changes nothing.
int EliminaPuntiCoincidenti(cPointR* p, int n, int mode, double tol, int* a = nullptr);
// Removes a point exactly equal to the next one; a (one int per point) follows.
int EliminaPunti(cPointR* p, int* a, int n);
// Removes every point whose x (coord 0) or y (coord 1) lies between a and b.
int EliminaPuntiDaVettore(cPointR* p, int n, double a, double b, int coord);
// Inserts the m points of src as one block into dst (room for n + m), both ordered by x.
int AggiungiPuntiAVettore(cPointR* dst, int n, const cPointR* src, int m, int = 0);
// Keeps p ordered by distance from O (room for one more point); returns the index of P, or of
// the entry at the same distance within 1e-4 (P then not inserted).
int InserimentoOrdinato(cPointR* p, int& n, const cPointR& P, const cPointR& O, const cPointR& = cPointR());

// ---------------------------------------------------------------- value arrays
int EliminaAscisseCoincidenti(double* v, int n, double tol);
int EliminaTerminiUguali(double* v, int* n, double tol, double* par = nullptr);
int EliminaTerminiUguali(double* v, int* n, double tol, int* par);
// Inserts x into the ascending array (room for one more) unless a value within tol is met;
// returns n + 1 after an insertion, n otherwise.
int InserimentoOrdinato(double* v, int n, double x, double tol);
// Inserts x into an ascending int array (room for one more) kept free of near-duplicates;
// returns the index of x, or -1 when x is too close to a value.
int InserimentoOrdinato(int* v, int* n, int x, int tol);
// Refines the first n values of an ascending array so that no gap exceeds step; the array
// grows as needed. Returns the new count.
int GeneraPunti(std::vector<double>& v, double step, int n);

// ---------------------------------------------------------------- sorting
void OrdinaPuntiXY(cPointR* p, int n, int flag);
void OrdinaPunti(cPointR* p, int n, int flag);
void OrdinaPuntiDir(cPointR* p, int n, const cPointR& d);
void OrdinaTPoint(TPoint* p, int n, int flag);
int sortPoint_X(const void* a, const void* b);
int sortPoint_Y(const void* a, const void* b);

// ---------------------------------------------------------------- searching
// An int list with a negative count is read up to its first -1.
int IsVertice(int n, const cPointR* p, const cPointR& P);
int PuntoPoligono(const cPointR& P, int n, const cPointR* p);
bool InLista(int key, const int* v, int n);
int NValueLista(const int* v);
int PosInLista(int key, const int* v, int n);
// Entries among the first na of a that occur in b; common, when given, receives them (in the
// order of a) in an array of max(na, nb) entries.
int ListeSovrapposte(int na, const int* a, int nb, const int* b, std::vector<int>* common = nullptr);
int NTerminiUguali(void* const* v, int n, int& first);
int PosElementoInVett(int n, const void* v, int stride, int len, const void* key);
bool GetBit(int w, int k);

int PosInLista(double x, const double* v, int end, int start, double tol);
int GetIndex(const double* v, int n, double x);
int GetIndex(const double* v, int n, double x, double tol);
int GetIndex(const double* v, int n, double x, const double* tol);
Lista<int> GetLIndex(const double* v, int n, double x);
int GetAscissa(const double* v, int n, double x, double tol);
int GetAscissa(const double* v, int n, double x, int& side);
int GetAscissa(const cPointR* p, int n, double x, int which);
int GetIndexs(const double* v, int n, double a, double b, int& j);
// 2 with both ordinates of a vertical jump at x, 1 with one ordinate, 0 when no point has the
// abscissa x at 1/1000.
int VRisultante(int n, const cPointR* p, double x, double* y1, double* y2);
