/*
 * Collects triangles with their normals and colours, then draws them, sending to a vertex buffer
 * only those that reach a pixel sample in the current view. Aggiungi stores positions as floats,
 * one normal and a palette index per triangle, and marks the buffer stale. Disegna reads
 * projection, modelview and viewport, and rebuilds the buffer through Visibili and Costruisci only
 * when these, the margin or the triangles changed; otherwise it redraws the kept buffer. Outside
 * plain filled rendering it draws every triangle directly. Rilascia forgets the buffer, deleting
 * it only while its context lives.
 */
#include "drawing/gl/U_TriangoliGL.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

cTriangoliGL* cTriangoliGL::raccolta = nullptr;
bool cTriangoliGL::attivo = true;

namespace {

// Kept without a test: triangles spanning more pixel centres than this surely cover one.
constexpr int kCampioniMax = 16;
// Margin of the coverage test in pixels, well above the rounding of the rasteriser's
// fixed-point vertices (1/256 of a pixel) and of the float transform.
constexpr double kMargine = 0.02;

uint64_t Chiave(const float* c)
{
    // FNV-1a over the bit patterns of the four floats, taken a word at a time. Equal colours give
    // equal keys; colours that collide share a bucket, and the bucket search tells them apart.
    uint32_t b[4];
    std::memcpy(b, c, sizeof b);
    uint64_t h = 1469598103934665603ull;
    for (uint32_t v : b) h = (h ^ v) * 1099511628211ull;
    return h;
}

} // namespace

void cTriangoliGL::Aggiungi(const double* a, const double* b, const double* c, const float* colore,
                            const float* normale)
{
    // Nine floats per triangle (three vertices) and three floats of normal, so triangle t starts
    // at 9t and 3t.
    for (const double* p : {a, b, c})
        for (int k = 0; k < 3; ++k) vertici_.push_back(static_cast<float>(p[k]));
    normali_.insert(normali_.end(), normale, normale + 3);
    // Consecutive faces mostly share their colour.
    uint32_t indice = 0;
    // Fast path: a triangle the same colour as the previous one reuses its index without hashing.
    // The comparison is bitwise.
    if (!colori_.empty() && std::memcmp(tavolozza_[colori_.back()].data(), colore, 4 * sizeof(float)) == 0) {
        indice = colori_.back();
    } else {
        // The bucket holds the palette indices whose colours share this key; it is searched for an
        // exact match, and a new colour is appended to the palette and the bucket.
        std::vector<uint32_t>& uguali = indiceColori_[Chiave(colore)];
        const auto it = std::find_if(uguali.begin(), uguali.end(), [&](uint32_t i) {
            return std::memcmp(tavolozza_[i].data(), colore, 4 * sizeof(float)) == 0;
        });
        if (it != uguali.end()) {
            indice = *it;
        } else {
            indice = static_cast<uint32_t>(tavolozza_.size());
            tavolozza_.push_back({colore[0], colore[1], colore[2], colore[3]});
            uguali.push_back(indice);
        }
    }
    colori_.push_back(indice);
    // Any addition makes the uploaded buffer stale, so the next Disegna rebuilds it.
    bufferValido_ = false;
}

// Returns, in ascending order, the indices of the triangles that reach a pixel centre within the
// viewport, widened by margine. When dati is given it also fills one interleaved array per worker
// part.
std::vector<uint32_t> cTriangoliGL::Visibili(const double* m, const int* viewport, double margine,
                                             std::vector<std::vector<float>>* dati) const
{
    const int n = Numero();
    const double vx = viewport[0], vy = viewport[1], vw = viewport[2], vh = viewport[3];
    // Inclusive pixel index ranges of the viewport.
    const int x0 = viewport[0], x1 = viewport[0] + viewport[2] - 1;
    const int y0 = viewport[1], y1 = viewport[1] + viewport[3] - 1;

    auto copre = [&](int t) {
        const float* v = &vertici_[static_cast<size_t>(t) * 9];
        double sx[3], sy[3];
        for (int k = 0; k < 3; ++k) {
            const double x = v[3 * k], y = v[3 * k + 1], z = v[3 * k + 2];
            // m is column-major, so clip = m · (x, y, z, 1).
            const double cx = m[0] * x + m[4] * y + m[8] * z + m[12];
            const double cy = m[1] * x + m[5] * y + m[9] * z + m[13];
            const double cz = m[2] * x + m[6] * y + m[10] * z + m[14];
            const double cw = m[3] * x + m[7] * y + m[11] * z + m[15];
            // Near or past the near and far planes GL clips: leave it to GL.
            if (!(cw > 1e-9) || cz < -cw || cz > cw) return true;
            // Normalised to window coordinates: with viewport (0, 0, 800, 600), cx/cw = 0 gives sx
            // = 400.
            sx[k] = vx + (cx / cw + 1.0) * 0.5 * vw;
            sy[k] = vy + (cy / cw + 1.0) * 0.5 * vh;
        }
        // Pixel centres (i + 0.5) within the bounding box grown by the margin.
        const int i0 = std::max(x0, static_cast<int>(std::ceil(std::min({sx[0], sx[1], sx[2]}) - margine - 0.5)));
        const int i1 = std::min(x1, static_cast<int>(std::floor(std::max({sx[0], sx[1], sx[2]}) + margine - 0.5)));
        if (i0 > i1) return false;
        const int j0 = std::max(y0, static_cast<int>(std::ceil(std::min({sy[0], sy[1], sy[2]}) - margine - 0.5)));
        const int j1 = std::min(y1, static_cast<int>(std::floor(std::max({sy[0], sy[1], sy[2]}) + margine - 0.5)));
        if (j0 > j1) return false;
        if ((i1 - i0 + 1) * (j1 - j0 + 1) > kCampioniMax) return true;
        // Twice the signed screen area; its sign is the winding.
        const double area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sy[1] - sy[0]) * (sx[2] - sx[0]);
        // Degenerate triangles are kept and left to GL.
        if (std::fabs(area) < 1e-12) return true;
        // The sign turns each edge's normal inward for either winding.
        const double segno = area > 0.0 ? 1.0 : -1.0;
        double ex[3], ey[3], ec[3];
        for (int k = 0; k < 3; ++k) {
            // Edge k -> k+1 as a x + b y + c >= -margin |edge| on the inner side.
            const int h = (k + 1) % 3;
            const double dx = sx[h] - sx[k], dy = sy[h] - sy[k];
            const double l = std::hypot(dx, dy);
            ex[k] = -dy * segno;
            ey[k] = dx * segno;
            // The edge normal has length l, so adding margine * l accepts points up to margine
            // pixels outside the edge.
            ec[k] = -(ex[k] * sx[k] + ey[k] * sy[k]) + margine * l;
        }
        // The first covered centre settles it, so the scan stops early.
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const double px = i + 0.5, py = j + 0.5;
                if (ex[0] * px + ey[0] * py + ec[0] >= 0.0 && ex[1] * px + ey[1] * py + ec[1] >= 0.0 &&
                    ex[2] * px + ey[2] * py + ec[2] >= 0.0)
                    return true;
            }
        return false;
    };

    // Below 20000 triangles one thread does it all; otherwise up to four. A hardware count of 0 is
    // clamped to 1.
    const int nThread = n < 20000 ? 1 : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::vector<uint32_t>> parti(static_cast<size_t>(nThread));
    if (dati) dati->assign(static_cast<size_t>(nThread), {});
    auto lavora = [&](int p) {
        // Contiguous ranges computed in 64 bits so n * p cannot overflow; n = 30000 on 3 threads
        // gives 0–10000, 10000–20000 and 20000–30000.
        const int da = static_cast<int>(static_cast<long long>(n) * p / nThread);
        const int a = static_cast<int>(static_cast<long long>(n) * (p + 1) / nThread);
        // Each part writes only its own vectors, so no locking is needed. Joining the parts in
        // order keeps the result ascending.
        std::vector<uint32_t>& scelti = parti[static_cast<size_t>(p)];
        for (int t = da; t < a; ++t)
            if (copre(t)) scelti.push_back(static_cast<uint32_t>(t));
        if (!dati) return;
        // Interleaved per vertex: position, normal, colour.
        std::vector<float>& d = (*dati)[static_cast<size_t>(p)];
        // 30 floats per triangle: 3 vertices of 3 position, 3 normal and 4 colour floats.
        d.resize(scelti.size() * 30);
        float* q = d.data();
        for (uint32_t t : scelti) {
            const float* v = &vertici_[static_cast<size_t>(t) * 9];
            const float* nn = &normali_[static_cast<size_t>(t) * 3];
            const float* c = tavolozza_[colori_[t]].data();
            for (int k = 0; k < 3; ++k, q += 10) {
                std::memcpy(q, v + 3 * k, 3 * sizeof(float));
                std::memcpy(q + 3, nn, 3 * sizeof(float));
                std::memcpy(q + 6, c, 4 * sizeof(float));
            }
        }
    };
    std::vector<std::thread> fili;
    for (int p = 1; p < nThread; ++p) fili.emplace_back(lavora, p);
    // Part 0 runs on the calling thread while the others work.
    lavora(0);
    for (std::thread& f : fili) f.join();
    std::vector<uint32_t> r = std::move(parti[0]);
    for (size_t p = 1; p < parti.size(); ++p) r.insert(r.end(), parti[p].begin(), parti[p].end());
    return r;
}

void cTriangoliGL::Costruisci(const std::vector<std::vector<float>>& dati)
{
    size_t totale = 0;
    for (const std::vector<float>& d : dati) totale += d.size();
    // The buffer name is made once and reused.
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Storage for all parts is allocated first, then each part is uploaded at its running offset,
    // in the same order Visibili produced it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(totale * sizeof(float)), nullptr, GL_STATIC_DRAW);
    size_t inizio = 0;
    for (const std::vector<float>& d : dati) {
        if (!d.empty())
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(inizio * sizeof(float)),
                            static_cast<GLsizeiptr>(d.size() * sizeof(float)), d.data());
        inizio += d.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Ten floats per vertex, so this counts vertices.
    nBuffer_ = static_cast<int>(totale / 10);
}

void cTriangoliGL::DisegnaTutti() const
{
    // Immediate mode, setting colour and normal once per triangle.
    glBegin(GL_TRIANGLES);
    for (int t = 0; t < Numero(); ++t) {
        glColor4fv(tavolozza_[colori_[static_cast<size_t>(t)]].data());
        glNormal3fv(&normali_[static_cast<size_t>(t) * 3]);
        for (int k = 0; k < 3; ++k) glVertex3fv(&vertici_[static_cast<size_t>(t) * 9 + 3 * k]);
    }
    glEnd();
}

void cTriangoliGL::Disegna()
{
    if (Vuoto()) return;
    // GL_POLYGON_MODE returns two values, front and back.
    GLint modo = GL_RENDER, facce[2] = {GL_FILL, GL_FILL};
    glGetIntegerv(GL_RENDER_MODE, &modo);
    glGetIntegerv(GL_POLYGON_MODE, facce);
    // Selection or feedback, and line or point polygon modes, get every triangle: culling by
    // sample coverage only holds for filled rendering to pixels.
    if (modo != GL_RENDER || facce[0] != GL_FILL || facce[1] != GL_FILL) {
        DisegnaTutti();
        return;
    }
    // Samples away from the pixel centre (multisampling, smoothed polygons): every triangle
    // reaching the pixel's square is kept.
    GLint campioni = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &campioni);
    const bool quadrato = glIsEnabled(GL_POLYGON_SMOOTH) || (campioni > 0 && glIsEnabled(GL_MULTISAMPLE));
    // A pixel square's corner lies about 0.707 from its centre, so 0.75 keeps any triangle
    // touching the square.
    const double margine = quadrato ? 0.75 : kMargine;
    GLdouble p[16], mv[16];
    GLint vp[4];
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetIntegerv(GL_VIEWPORT, vp);
    std::array<double, 16> m{};
    // m = projection × modelview in column-major order: m[c*4 + r] = Σk p[k*4 + r] · mv[c*4 + k].
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) m[static_cast<size_t>(c * 4 + r)] += p[k * 4 + r] * mv[c * 4 + k];
    const std::array<int, 4> v{vp[0], vp[1], vp[2], vp[3]};
    // The buffer is rebuilt after new triangles, when there is no buffer, or on any exact change
    // of matrix, viewport or margin, so every camera move rebuilds it.
    if (!bufferValido_ || !buffer_ || m != matrice_ || v != viewport_ || margine != margine_) {
        std::vector<std::vector<float>> dati;
        Visibili(m.data(), vp, margine, &dati);
        Costruisci(dati);
        matrice_ = m;
        viewport_ = v;
        margine_ = margine;
        bufferValido_ = true;
    }
    // Triangles actually sent, three vertices each.
    disegnati_ = nBuffer_ / 3;
    if (nBuffer_ > 0) {
        const GLsizei passo = 10 * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // Saving the client attributes restores the array enables afterwards.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, passo, nullptr);
        glNormalPointer(GL_FLOAT, passo, reinterpret_cast<const void*>(3 * sizeof(float)));
        glColorPointer(4, GL_FLOAT, passo, reinterpret_cast<const void*>(6 * sizeof(float)));
        glDrawArrays(GL_TRIANGLES, 0, nBuffer_);
        glPopClientAttrib();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    // The current attributes as the plain list leaves them.
    glColor4fv(tavolozza_[colori_.back()].data());
    glNormal3fv(&normali_[normali_.size() - 3]);
}

void cTriangoliGL::Rilascia(bool viva)
{
    // The GL name is deleted only while its context is alive (viva); otherwise it is just
    // forgotten.
    if (viva && buffer_) glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    nBuffer_ = 0;
    bufferValido_ = false;
}
