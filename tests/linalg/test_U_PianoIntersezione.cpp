#include "linalg/U_PianoIntersezione.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
void Punto(const cPoint3D& p, const cPoint3D& q, double tol, const char* nome)
{
    EXPECT_NEAR(p.x, q.x, tol) << nome;
    EXPECT_NEAR(p.y, q.y, tol) << nome;
    EXPECT_NEAR(p.z, q.z, tol) << nome;
}

double F(const cPiano& p, const cPoint3D& q) { return p.a * q.x + p.b * q.y + p.c * q.z + p.d; }
} // namespace

TEST(PianoIntersezione, HorizontalAndVerticalPlanesMeetOnTheYAxis)
{
    cPoint3D A, B;
    ASSERT_EQ(Piano(0).IntersezionePiani(PianoVerticaleX(0), A, B), 1);
    Punto(A, cPoint3D(0, 0, 0), 0, "A");
    Punto(B, cPoint3D(0, 1, 0), 0, "B");
}

TEST(PianoIntersezione, CommonLineLiesOnBothPlanes)
{
    struct Caso {
        const char* nome;
        cPiano p, q;
    };
    const std::vector<Caso> casi = {
        {"inclined and y = 2", cPiano(1, 0, -1, 1), PianoVerticaleY(2)},
        {"two inclined", cPiano(1, 2, 3, -4), cPiano(-2, 1, 0.5, 7)},
        {"vertical pair", PianoVerticaleX(3), PianoVerticaleY(-1)},
        {"three points", Piano(cPoint3D(0, 0, 1), cPoint3D(5, 0, 2), cPoint3D(0, 4, 3)), Piano(7.5)},
    };
    for (const Caso& k : casi) {
        cPoint3D A, B;
        ASSERT_EQ(k.p.IntersezionePiani(k.q, A, B), 1) << k.nome;
        for (const cPoint3D& X : {A, B}) {
            EXPECT_NEAR(F(k.p, X), 0, 1e-12) << k.nome;
            EXPECT_NEAR(F(k.q, X), 0, 1e-12) << k.nome;
        }
        const cPoint3D dir = B - A;
        EXPECT_NEAR(dir.Norm(), 1, 1e-12) << k.nome << ": the direction is a unit vector";
        Punto(dir, (k.p.Versore() ^ k.q.Versore()).Vers(), 1e-15, k.nome);
    }
}

TEST(PianoIntersezione, ParallelPlanesHaveNoLine)
{
    RecordingDiagnostics diag;
    for (const cPiano& q : {Piano(0), Piano(3), cPiano(0, 0, -2, 5)}) {
        cPoint3D A(1, 2, 3), B(4, 5, 6);
        EXPECT_EQ(Piano(0).IntersezionePiani(q, A, B), 0);
        Punto(A, cPoint3D(1e20, 1e20, 1e20), 0, "A");
        Punto(B, cPoint3D(1e20, 1e20, 1e20), 0, "B");
    }
    EXPECT_TRUE(diag.reports.empty()) << "parallel planes are not an error";
}

// Planes that meet, but whose coefficients are too small for any pair of unknowns to be solved.
TEST(PianoIntersezione, UnsolvableLineIsReported)
{
    RecordingDiagnostics diag;
    cPoint3D A, B;
    EXPECT_EQ(cPiano(1e-6, 0, 0, 0).IntersezionePiani(cPiano(0, 0, 1e-6, 0), A, B), 0);
    Punto(A, cPoint3D(1e20, 1e20, 1e20), 0, "A");
    Punto(B, cPoint3D(1e20, 1e20, 1e20), 0, "B");
    EXPECT_EQ(diag.reports, (std::vector<std::string>{"errore intersezione piani"}));
}

TEST(PianoIntersezione, RotationMatrixRowsAreTheFrame)
{
    const Matrice I = Piano(0).MatriceRotazione();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(I[i][j], i == j ? 1.0 : 0.0);

    const cPiano p = Piano(cPoint3D(0, 0, 1), cPoint3D(5, 0, 2), cPoint3D(0, 4, 3));
    const Matrice R = p.MatriceRotazione();
    const cPoint3D assi[3] = {p.e1, p.e2, p.e3};
    for (int i = 0; i < 3; ++i) Punto(cPoint3D(R[i][0], R[i][1], R[i][2]), assi[i], 0, "row");
    // R maps a global vector to the frame: the normal becomes (0, 0, 1).
    const cPoint3D v = p.Versore();
    Vettore w(3);
    w[0] = v.x;
    w[1] = v.y;
    w[2] = v.z;
    const Vettore n = R * w;
    EXPECT_NEAR(n[2], 1, 1e-15);
}
