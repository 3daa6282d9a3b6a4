#pragma once
// Triangles of a display list kept aside in arrays so that a frame can leave out the ones that
// cover no pixel centre. On terrains whose elements are far below a pixel most triangles cover
// none: GL would produce no fragment for them, yet its per-triangle set-up dominates the frame.
// Leaving them out gives the same pixels. The kept triangles go through a vertex buffer that is
// rebuilt only when the matrices or the viewport change.
//
// Only filled triangles of one colour and one normal per triangle, without outline, are kept
// here (an outline of a sub-pixel triangle does reach pixels). Selection and feedback modes
// and polygons drawn as lines or points get every triangle, in order, so that picking sees the
// full drawing.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class cTriangoliGL {
public:
    cTriangoliGL() = default;
    ~cTriangoliGL() = default;
    cTriangoliGL(const cTriangoliGL&) = delete;
    cTriangoliGL& operator=(const cTriangoliGL&) = delete;

    // The batch that Faccia fills while a list is compiled (null: faces go to GL at once).
    static cTriangoliGL* raccolta;
    // False: lists are compiled as plain display lists, every triangle drawn (the reference
    // path, also for comparing the two).
    static bool attivo;

    // Appends a triangle in the colour (RGBA) with the normal.
    void Aggiungi(const double* a, const double* b, const double* c, const float* colore, const float* normale);
    int Numero() const { return static_cast<int>(normali_.size() / 3); }
    bool Vuoto() const { return normali_.empty(); }

    // Draws in the current context: in render mode the triangles covering a pixel centre of the
    // viewport, else all. Leaves the current colour and normal at those of the last triangle.
    void Disegna();
    // The number drawn by the last render-mode call.
    int Disegnati() const { return disegnati_; }
    // Forgets the vertex buffer (the context that held it is gone or is going: when viva,
    // it is current and the buffer is deleted).
    void Rilascia(bool viva);

    // The triangles covering a pixel centre under the matrix (column-major clip = m * v) and
    // viewport (x, y, width, height); a margin in pixels keeps those that nearly do. With dati,
    // also their vertices (position, normal, colour) in parts to be joined in order.
    std::vector<uint32_t> Visibili(const double* m, const int* viewport, double margine,
                                   std::vector<std::vector<float>>* dati = nullptr) const;

private:
    void DisegnaTutti() const;
    void Costruisci(const std::vector<std::vector<float>>& dati);

    std::vector<float> vertici_;   // 9 per triangle
    std::vector<float> normali_;   // 3 per triangle
    std::vector<uint32_t> colori_; // index into tavolozza_
    std::vector<std::array<float, 4>> tavolozza_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> indiceColori_;

    unsigned int buffer_ = 0;
    int nBuffer_ = 0;
    bool bufferValido_ = false;
    std::array<double, 16> matrice_{};
    std::array<int, 4> viewport_{};
    double margine_ = 0.0;
    int disegnati_ = 0;
};
