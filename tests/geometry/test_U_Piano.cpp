#include "geometry/U_Piano.h"
#include "ContaAllocazioni.h"

#include "geometry/U_Segmento3D.h"
#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(const cPoint3D& got, const cPoint3D& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The frame of a plane: orthonormal, right-handed, e3 along the normal, e1 in the plane
// (except on a plane flagged horizontal, whose e1 is (1, 0, 0) whatever the tilt).
void ExpectFrame(const cPiano& p)
{
    EXPECT_NEAR(p.e1.Norm(), 1.0, 1e-14);
    EXPECT_NEAR(p.e2.Norm(), 1.0, 1e-14);
    EXPECT_NEAR(p.e3.Norm(), 1.0, 1e-14);
    EXPECT_NEAR(p.e2 * p.e3, 0.0, 1e-14);
    ExpectPoint(p.e3, cPoint3D(p.a, p.b, p.c) / cPoint3D(p.a, p.b, p.c).Norm(), 1e-14);
    if (!p.orizzontale) {
        EXPECT_NEAR(p.e1 * p.e3, 0.0, 1e-14);
        ExpectPoint(p.e1 ^ p.e2, p.e3, 1e-14);
    }
}

const cPoint3D O(0, 0, 0), X(1, 0, 0), Y(0, 1, 0);

// ================================================================ construction and frames
TEST(Piano, FramesOfThreePoints)
{
    struct Case {
        const char* name;
        cPoint3D p1, p2, p3;
        int orizzontale;
        cPoint3D e1, e2, e3;
    };
    const double r = std::sqrt(0.5);
    const Case cases[] = {
        {"counter-clockwise", O, X, Y, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"clockwise", O, Y, X, 1, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        // Falling towards +x: e1 runs down the slope.
        {"inclined", O, {1, 0, -1}, Y, 0, {r, 0, -r}, {0, 1, 0}, {r, 0, r}},
        // The same plane listed clockwise: the normal points down and e1 up the slope.
        {"inclined clockwise", O, Y, {1, 0, -1}, 0, {-r, 0, r}, {0, 1, 0}, {-r, 0, -r}},
        // Third point 2e-8 higher: no longer horizontal, e1 follows the slope (down towards -y).
        {"tilted 2e-8", O, X, {0, 1, 2e-8}, 0, {0, -1, -2e-8}, {1, 0, 0}, {0, -2e-8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cPiano p(c.p1, c.p2, c.p3);
        EXPECT_EQ(p.orizzontale, c.orizzontale);
        EXPECT_EQ(p.tipoAssi, 0);
        ExpectPoint(p.e1, c.e1, 1e-14);
        ExpectPoint(p.e2, c.e2, 1e-14);
        ExpectPoint(p.e3, c.e3, 1e-14);
        ExpectFrame(p);
        EXPECT_EQ(p > c.p1, 1);
        EXPECT_EQ(p > c.p2, 1);
        EXPECT_EQ(p > c.p3, 1);
    }
}

TEST(Piano, NearlyHorizontalPointsStillCountAsHorizontal)
{
    const cPiano p(O, X, cPoint3D(0, 1, 1e-8));
    EXPECT_EQ(p.orizzontale, 1);
    EXPECT_GT(std::fabs(p.b), 0.0);   // tilted normal ...
    ExpectPoint(p.e1, X, 0);           // ... yet e1 is the global x axis
    ExpectPoint(p.DirMassimaPendenza(), X, 0);
    EXPECT_EQ(p.MassimaPendenza(), 0.0);
}

TEST(Piano, SteepestSlope)
{
    const cPiano p(O, cPoint3D(1, 0, -1), Y);
    const cPoint3D dir = p.DirMassimaPendenza();
    EXPECT_LT(dir.z, 0.0);
    EXPECT_NEAR(p.MassimaPendenza(), -1.0, 1e-15);
    const cPointR plan = p.RettaMassimaPendenza();
    EXPECT_NEAR(plan.x, 1.0, 1e-15);
    // Clockwise: the normal points down and the direction climbs.
    const cPiano q(O, Y, cPoint3D(1, 0, -1));
    EXPECT_GT(q.DirMassimaPendenza().z, 0.0);
    EXPECT_NEAR(q.MassimaPendenza(), 1.0, 1e-15);
    // A slope of 1 in 2.
    const cPiano d(O, cPoint3D(2, 0, -1), Y);
    EXPECT_NEAR(d.MassimaPendenza(), -0.5, 1e-15);
    EXPECT_EQ(PianoVerticaleX(3).MassimaPendenza(), 1000.0);
    ExpectPoint(PianoVerticaleX(3).DirMassimaPendenza(), cPoint3D(0, 0, -1), 0);
}

TEST(Piano, CollinearPointsGiveNoFrame)
{
    const cPiano p(O, X, cPoint3D(2, 0, 0));
    EXPECT_EQ(p.a, 0.0);
    EXPECT_EQ(p.b, 0.0);
    EXPECT_EQ(p.c, 0.0);
    EXPECT_EQ(p.IsValid(), 0);
    ExpectPoint(p.e1, O, 0);
    ExpectPoint(p.e3, O, 0);
    EXPECT_EQ(cPiano().IsValid(), 0);
    EXPECT_EQ(cPiano().orizzontale, 1);
}

TEST(Piano, OtherConstructions)
{
    // Normal and point.
    const cPiano n(cPoint3D(0, 0, 2), cPoint3D(1, 2, 3));
    EXPECT_EQ(n.orizzontale, 1);
    EXPECT_EQ(n.norma, 2.0);
    ExpectPoint(n.P2, cPoint3D(2, 2, 3));
    ExpectPoint(n.P3, cPoint3D(1, 3, 3));
    EXPECT_EQ(n > cPoint3D(7, -4, 3), 1);

    // Vertical plane through the plan line A -> B: normal on the right, e1 straight down.
    const cPiano v(cPointR(1, 1), cPointR(4, 5));
    ExpectPoint(v.e3, cPoint3D(0.8, -0.6, 0), 1e-15);
    ExpectPoint(v.e1, cPoint3D(0, 0, -1), 1e-15);
    ExpectPoint(v.e2, cPoint3D(0.6, 0.8, 0), 1e-15);
    ExpectPoint(v.P3, cPoint3D(1, 1, -5), 1e-14);
    EXPECT_EQ(v.orizzontale, 0);
    EXPECT_EQ(v.Verticale(), 1);
    ExpectFrame(v);

    // Coefficients: points over the plan corners, or at height 0 for a vertical plane.
    const cPiano k(1, 2, 4, -8);
    ExpectPoint(k.P1, cPoint3D(0, 0, 2));
    ExpectPoint(k.P2, cPoint3D(1, 0, 1.75));
    ExpectPoint(k.P3, cPoint3D(0, 1, 1.5));
    ExpectFrame(k);
    for (const cPiano& w : {cPiano(2, 0, 0, -6), cPiano(0, 3, 0, 6), cPiano(1, 1, 0, -1)}) {
        EXPECT_EQ(w > w.P1, 1);
        EXPECT_EQ(w > w.P2, 1);
        EXPECT_EQ(w > w.P3, 1);
        EXPECT_GT((w.P2 - w.P1).Norm(), 0.5);
        ExpectFrame(w);
    }
    // 0 < |c| <= 1e-6: no height over the plan corners (1e20), yet all three points lie on
    // the plane: near the origin like a vertical plane when the normal is mostly horizontal,
    // over the corners when it is mostly vertical.
    struct SenzaQuota {
        cPiano p;
        cPoint3D P1;
    } senza[] = {
        {cPiano(1, 0, 1e-7, -2), {2, 1, 0}},
        {cPiano(0.6, 0.8, -1e-6, -3), {(3 - 0.8) / 0.6, 1, 0}},
        {cPiano(1e-9, 0, 1e-7, -2e-7), {0, 0, 2}},
        {cPiano(0, 0, 5e-7, 1e-6), {0, 0, -2}},
    };
    for (const SenzaQuota& k : senza) {
        SCOPED_TRACE(k.P1.x);
        ExpectPoint(k.p.P1, k.P1, 1e-9);
        for (const cPoint3D& q : {k.p.P1, k.p.P2, k.p.P3})
            EXPECT_EQ(k.p > q, 1) << q.x << ", " << q.y << ", " << q.z;
        EXPECT_GT(((k.p.P2 - k.p.P1) ^ (k.p.P3 - k.p.P1)).Norm(), 0.5);   // they span the plane
        EXPECT_EQ(k.p.Ordinata(cPointR(0, 0)), 1e20);
    }
}

TEST(Piano, NamedPlanes)
{
    const cPiano h = Piano(2.5);
    EXPECT_EQ(h.GetSistemaLocale(nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(h.Verticale(), 0);
    EXPECT_DOUBLE_EQ(h.Ordinata(cPointR(100, -7)), 2.5);
    EXPECT_EQ(PianoVerticaleX(5).Verticale(), 2);
    EXPECT_EQ(PianoVerticaleY(5).Verticale(), 3);
    EXPECT_EQ(cPiano().Verticale(), 4);
    EXPECT_EQ(PianoVerticaleX(5) > cPoint3D(5, -3, 9), 1);
    EXPECT_EQ(PianoVerticaleY(5) > cPoint3D(-2, 5, 9), 1);
    ExpectPoint(PianoVerticaleX(5).e3, X, 0);
    cPoint3D e1, e2, e3, o;
    EXPECT_EQ(Piano(O, Y, X).GetSistemaLocale(&e1, &e2, &e3, &o), 0);
    ExpectPoint(e2, cPoint3D(0, -1, 0), 0);
}

// ================================================================ queries
TEST(Piano, HeightAbovePlanPoints)
{
    const cPiano p(O, cPoint3D(1, 0, -1), Y);
    EXPECT_DOUBLE_EQ(p.Ordinata(cPointR(0.5, 0.25)), -0.5);
    EXPECT_DOUBLE_EQ(cPiano(1, 2, 4, -8).Ordinata(cPointR(2, 1)), 1.0);
    // At the vertical limit |c| = 1e-6 the height is missing; just above it, it is finite.
    EXPECT_EQ(cPiano(1, 0, 1e-6, 0).Ordinata(cPointR(1e-7, 0)), 1e20);
    EXPECT_NEAR(cPiano(1, 0, 1.0000001e-6, 0).Ordinata(cPointR(1e-7, 0)), -0.1 / 1.0000001, 1e-12);
    EXPECT_EQ(PianoVerticaleY(1).Ordinata(cPointR(0, 1)), 1e20);
}

// Asked at every impact and rolling step of the 3D trajectories: nothing is allocated.
TEST(Piano, HeightAllocatesNothing)
{
    const cPiano p(cPoint3D(512345.7, 4512345.3, 312.9), cPoint3D(512356.1, 4512347.2, 316.3),
                   cPoint3D(512349.9, 4512358.1, 318.7));
    double somma = 0.0;
    const long long prima = vstest::Allocazioni();
    for (int i = 0; i < 1000; ++i)
        somma += p.Ordinata(cPointR(512350.0 + i * 1e-3, 4512350.0));
    const long long dopo = vstest::Allocazioni();
    EXPECT_EQ(dopo, prima);
    EXPECT_TRUE(std::isfinite(somma));
}

TEST(Piano, ValuesAndDistances)
{
    const cPiano p(0, 0, 2, 10);   // z = -5
    EXPECT_DOUBLE_EQ(p.DistanzaPunto(cPoint3D(4, 4, 3)), 8.0);
    EXPECT_DOUBLE_EQ(p.FValue(cPoint3D(0, 0, 3), 0.0), 16.0);
    EXPECT_EQ(p.FValue(cPoint3D(0, 0, -5 + 1e-12), 1e-10), 0.0);
    EXPECT_DOUBLE_EQ(p.DValue(cPoint3D(0, 0, 3), 0.0), 8.0);
    EXPECT_EQ(p.PuntoContenuto(cPoint3D(0, 0, -4.9), 0.5), 1);
    EXPECT_EQ(p.PuntoContenuto(cPoint3D(0, 0, -4.9), 0.1), 0);
    EXPECT_DOUBLE_EQ(Piano(1).OrdinataSulPiano(cPoint3D(3, 3, 4)), 3.0);

    // Normal form: the constant term is never positive.
    EXPECT_DOUBLE_EQ(p.FattoreNormalizzantePiano(), -0.5);
    const cPiano nf = p.EquazioneNormale();
    EXPECT_DOUBLE_EQ(nf.c, -1.0);
    EXPECT_DOUBLE_EQ(nf.d, -5.0);
    const cPiano pos(0, 0, 2, -10);
    EXPECT_DOUBLE_EQ(pos.FattoreNormalizzantePiano(), 0.5);
    EXPECT_DOUBLE_EQ(cPiano(0, 0, 4, 0).FattoreNormalizzantePiano(), 0.25);

    cPiano m(0, 0, 2, 10);
    const cPiano copia = m.Normalize();
    EXPECT_EQ(m.norma, 1.0);
    EXPECT_EQ(m.c, 1.0);
    EXPECT_EQ(m.d, 5.0);
    EXPECT_EQ(copia.d, 5.0);
    ExpectPoint(m.P1, cPoint3D(0, 0, -5));
}

TEST(Piano, PointOnPlaneTolerance)
{
    const cPiano p(O, X, Y);   // F(Q) = z
    EXPECT_EQ(p > cPoint3D(3, 4, 0.9e-10), 1);
    EXPECT_EQ(p > cPoint3D(3, 4, 1e-10), 0);
    // The tolerance applies to the unnormalised value: a larger normal narrows it.
    const cPiano big(O, cPoint3D(100, 0, 0), cPoint3D(0, 100, 0));   // F(Q) = 1e4 z
    EXPECT_EQ(big > cPoint3D(3, 4, 0.9e-14), 1);
    EXPECT_EQ(big > cPoint3D(3, 4, 0.9e-10), 0);
    EXPECT_EQ(p.Contiene(cSegmento3D(cPoint3D(1, 1, 0), cPoint3D(5, 5, 0))), 1);
    EXPECT_EQ(p.Contiene(cSegmento3D(cPoint3D(1, 1, 0), cPoint3D(5, 5, 1e-9))), 0);
}

TEST(Piano, RelationsWithOtherPlanesAndSegments)
{
    const cPiano su(O, X, Y);
    const cPiano giu(O, Y, X);
    EXPECT_TRUE(su == giu);   // opposite normals through the same point
    EXPECT_FALSE(su == Piano(1));
    EXPECT_FALSE(su == PianoVerticaleX(0));
    EXPECT_EQ(su.Parallelo(&giu), 1);
    EXPECT_EQ(su.Parallelo(nullptr), 0);
    EXPECT_EQ(su.Ortogonale(&giu), 0);
    const cPiano vx = PianoVerticaleX(2);
    EXPECT_EQ(su.Ortogonale(&vx), 1);
    EXPECT_EQ(su.IsOrtogonale(cSegmento3D(cPoint3D(1, 1, 5), cPoint3D(1, 1, -5))), 1);
    EXPECT_EQ(su.IsOrtogonale(cSegmento3D(cPoint3D(1, 1, 5), cPoint3D(1, 1.1, -5))), 0);
}

TEST(Piano, IndexAccess)
{
    RecordingDiagnostics diag;
    cPiano p(O, X, Y);
    EXPECT_EQ(&p[2], &p.P3);
    EXPECT_TRUE(diag.reports.empty());
    EXPECT_EQ(&p[3], &p.P1);
    EXPECT_EQ(&p[-1], &p.P1);
    ASSERT_EQ(diag.reports.size(), 2u);
    EXPECT_EQ(diag.reports[0], "Errore indice piano");
    EXPECT_EQ(diag.reports[1], "Errore indice piano");
}

// ================================================================ frame transforms
TEST(Piano, LocalCoordinatesMirrorAndFoot)
{
    const cPiano p(O, cPoint3D(1, 0, -1), Y);
    const cPoint3D Q(2, 3, 4);
    const cPoint3D l = p.ToCLocale(Q);
    ExpectPoint(p.ToCGlobale(l), Q);
    EXPECT_NEAR(l.z, p.OrdinataSulPiano(Q), 1e-14);
    const cPoint3D piede = p.ToPiano(Q);
    EXPECT_EQ(p > piede, 1);
    ExpectPoint(piede, cPoint3D(-1, 3, 1));
    ExpectPoint(p.Specchia(Q), cPoint3D(-4, 3, -2));
    const cSegmento3D s = p.Specchia(cSegmento3D(Q, piede));
    ExpectPoint(s.P2, piede);
    ExpectPoint(p.To3D(cPointR(std::sqrt(2.0), 1)), cPoint3D(1, 1, -1));
    ExpectPoint(p.ToSistemaGlobale(p.ToSistemaLocale(Q)), Q);
}

TEST(Piano, MovesAndParallelPlanes)
{
    cPiano p(O, cPoint3D(1, 0, -1), Y);
    cPiano origine = p;
    EXPECT_EQ(origine.ChangeOrigine(cPoint3D(5, 7, -5)), 1);
    ExpectPoint(origine.P1, cPoint3D(5, 7, -5));
    ExpectPoint(origine.P2, cPoint3D(5, 7, -5) + p.e1);
    EXPECT_EQ(origine.a, p.a);
    EXPECT_EQ(origine.ChangeOrigine(cPoint3D(5, 7, 5)), 0);
    ExpectPoint(origine.P1, cPoint3D(5, 7, -5));

    cPiano h = Piano(0);
    h += 2.0;
    EXPECT_EQ(h > cPoint3D(5, 5, 2), 1);
    cPiano g = Piano(O, Y, X);   // normal down: a positive shift moves it down
    g += 2.0;
    EXPECT_EQ(g > cPoint3D(5, 5, -2), 1);
    cPiano t = Piano(0);
    t += cPoint3D(1, 1, 3);
    EXPECT_EQ(t > cPoint3D(-4, 9, 3), 1);

    const cPiano par = p.PianoParallelo(cPoint3D(0, 0, 2));
    EXPECT_EQ(par.Parallelo(&p), 1);
    EXPECT_EQ(par > cPoint3D(2, 5, 0), 1);
}

// ================================================================ intersections
TEST(Piano, LineMeetsPlane)
{
    const cPiano h = Piano(2);
    ExpectPoint(h.IntersezioneRetta(O, cPoint3D(1, 1, 1)), cPoint3D(2, 2, 2));
    ExpectPoint(h.IntersezioneRetta(cSegmento3D(cPoint3D(1, 1, 1), O)), cPoint3D(2, 2, 2));
    const cPiano incl(O, cPoint3D(1, 0, -1), Y);   // x + z = 0
    ExpectPoint(incl.IntersezioneRetta(cPoint3D(3, 4, 10), cPoint3D(3, 4, 9)), cPoint3D(3, 4, -3));

    const cPoint3D nessuno(1e20, 1e20, 1e20);
    ExpectPoint(h.IntersezioneRetta(O, cPoint3D(1, 0, 0)), nessuno, 0);
    ExpectPoint(h.IntersezioneRetta(O, cPoint3D(1, 0, 0.99e-6)), nessuno, 0);   // |n.u| < 1e-6
    ExpectPoint(h.IntersezioneRetta(O, O), nessuno, 0);
}

TEST(Piano, SegmentMeetsPlane)
{
    const cPiano h = Piano(0);
    struct Case {
        const char* name;
        cPoint3D A, B;
        int result;
        int meets;
        cPoint3D X;
    };
    const Case cases[] = {
        {"across", {1, 2, 3}, {1, 2, -1}, 1, 1, {1, 2, 0}},
        {"at the end", {0, 0, 1}, {3, 0, 0}, 1, 1, {3, 0, 0}},
        {"at the start", {3, 0, 0}, {0, 0, 1}, 1, 1, {3, 0, 0}},
        {"short of it", {1, 2, 2}, {1, 2, 1}, 0, 1, {1, 2, 0}},
        {"parallel", {0, 0, 1}, {1, 0, 1}, 0, 0, {0, 0, 0}},
        {"null", {1, 1, 1}, {1, 1, 1 + 5e-9}, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cPoint3D X(9, 9, 9);
        int meets = -1;
        EXPECT_EQ(h.IntersezioneSegmento(c.A, c.B, X, &meets), c.result);
        EXPECT_EQ(meets, c.meets);
        ExpectPoint(X, c.X);
        EXPECT_EQ(h.IntersezioneSegmento(cSegmento3D(c.A, c.B), X, nullptr), c.result);
    }
}

// ================================================================ plane of a point list
TEST(Piano, PlaneOfAPointList)
{
    const auto lista = [](std::initializer_list<cPoint3D> pts) {
        Lista<cPoint3D> l;
        for (const cPoint3D& p : pts)
            l.Add(p);
        return l;
    };
    const cPiano quattro = EsistePiano(lista({O, X, cPoint3D(1, 1, 0), Y}));
    EXPECT_EQ(quattro.IsValid(), 1);
    ExpectPoint(quattro.e3, cPoint3D(0, 0, 1), 0);
    // The third point is collinear with the first two: the next one makes the plane.
    EXPECT_EQ(EsistePiano(lista({O, X, cPoint3D(2, 0, 0), Y})).IsValid(), 1);
    EXPECT_EQ(EsistePiano(lista({O, X, Y, cPoint3D(0.5, 0.5, 0.9e-10)})).IsValid(), 1);
    EXPECT_EQ(EsistePiano(lista({O, X, Y, cPoint3D(0.5, 0.5, 1e-10)})).IsValid(), 0);
    EXPECT_EQ(EsistePiano(lista({O, X, cPoint3D(2, 0, 0), cPoint3D(3, 0, 0)})).IsValid(), 0);
    EXPECT_EQ(EsistePiano(lista({O, X})).IsValid(), 0);
    EXPECT_EQ(EsistePiano(lista({})).IsValid(), 0);
}

// ================================================================ projected coordinates
// Terrain in a projected system: x about 5e5 m, y about 4.5e6 m. The constant term d is then
// about 2e8 and its own rounding (a few 1e-8) is far above the 1e-10 tolerance of the point
// test, and normalising the coefficients still leaves it near 2e-10. The plane function is
// evaluated about P1, so points that lie on the plane are found on it.
TEST(Piano, ProjectedCoordinates)
{
    // The fourth point is exactly on the plane: differences of nearby doubles are exact.
    const cPoint3D p1(512345.7, 4512345.3, 312.9);
    const cPoint3D p2(512356.1, 4512347.2, 316.3);
    const cPoint3D p3(512349.9, 4512358.1, 318.7);
    const cPoint3D p4 = p1 + (p2 - p1) * 2.0 - (p3 - p1);
    const cPiano p(p1, p2, p3);
    ASSERT_GT(std::fabs(p.d), 1e8);
    for (const cPoint3D& q : {p1, p2, p3, p4})
        EXPECT_EQ(p > q, 1) << q.x << ", " << q.y << ", " << q.z;
    EXPECT_EQ(p > p4 + cPoint3D(0, 0, 1e-6), 0);
    EXPECT_NEAR(p.Ordinata(cPointR(p4.x, p4.y)), p4.z, 1e-10);
    EXPECT_NEAR(p.ToCLocale(p4).z, 0.0, 1e-10);

    Lista<cPoint3D> l;
    for (const cPoint3D& q : {p1, p2, p3, p4})
        l.Add(q);
    EXPECT_EQ(EsistePiano(l).IsValid(), 1);

    // Normalised, the plane still holds its own points.
    cPiano n = p;
    n.Normalize();
    for (const cPoint3D& q : {p1, p2, p3, p4})
        EXPECT_EQ(n > q, 1) << q.x << ", " << q.y << ", " << q.z;

    // A segment dropped onto the plane meets it where the height says.
    const cPointR piano(512350.0, 4512350.0);
    cPoint3D X;
    int meets = 0;
    ASSERT_EQ(p.IntersezioneSegmento(cPoint3D(piano, 1000.0), cPoint3D(piano, 0.0), X, &meets), 1);
    EXPECT_NEAR(X.z, p.Ordinata(piano), 1e-9);
}

}  // namespace
