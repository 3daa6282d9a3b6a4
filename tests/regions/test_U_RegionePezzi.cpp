/*
 * Checks operations on a region whose polygon 0 is a 4 x 2 container and whose later polygons are
 * pieces inside it. These are adjacency lists and the boundary pieces, Semplifica merging adjacent
 * pieces over repeated passes, DividiPol cutting a polygon with a polyline, and
 * ModificaRegioneAdiacenze adding to the container the piece vertices that fall on its sides.
 * EliminaTerminiUgualiX is tested on a plain point list. Contenitore adds the container first, so
 * the k-th piece passed in gets index k.
 */
#include "regions/U_Regione.h"

#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

namespace {

using aiutiregione::Rett;

// A 4 x 2 container with the given pieces.
cRegione Contenitore(std::initializer_list<cPoligono> pezzi)
{
    cRegione r;
    r.AddPol(Rett(0, 0, 4, 2));
    for (const cPoligono& p : pezzi)
        r.AddPol(p);
    return r;
}

TEST(RegionePezzi, Adjacency)
{
    const cRegione r = Contenitore({Rett(0, 0, 2, 2), Rett(2, 0, 4, 1), Rett(2, 1, 4, 2)});
    int contenitore = -1;
    // Piece 1, the left half, touches the container 0 and pieces 2 and 3. With a last argument of
    // 0 the container is listed; with 1 it is left out.
    const Lista<int> a = r.ListaAdiacenze(1, &contenitore, 0);
    ASSERT_EQ(a.count, 3);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(contenitore, 1);
    const Lista<int> b = r.ListaAdiacenze(1, &contenitore, 1);
    ASSERT_EQ(b.count, 2);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(contenitore, 0);
    // All three pieces touch the container's outline.
    const Lista<int> bordo = r.PoligBordo();
    EXPECT_EQ(bordo.count, 3);
}

TEST(RegionePezzi, SemplificaMerges)
{
    int cambiato = -1;
    const cRegione due = Contenitore({Rett(0, 0, 2, 2), Rett(2, 0, 4, 2)});
    // The container is returned unchanged, and the two halves become one polygon of area 8.
    const cRegione s = due.Semplifica(&cambiato);
    EXPECT_EQ(cambiato, 1);
    ASSERT_EQ(s.Npol(), 2);
    aiuti::ExpectVertici(s[0], aiuti::Vertici(due[0]));
    EXPECT_NEAR(s[1].Area(), 8.0, 1e-12);
    EXPECT_EQ(s[1] ^ Rett(0, 0, 4, 2), 1);

    cRegione lontani;
    lontani.AddPol(Rett(0, 0, 10, 10));
    lontani.AddPol(Rett(1, 1, 2, 2));
    lontani.AddPol(Rett(5, 5, 6, 6));
    // Pieces that touch nothing but the container are left as they are, and cambiato is 0.
    const cRegione c = lontani.Semplifica(&cambiato);
    EXPECT_EQ(cambiato, 0);
    aiutiregione::ExpectUguali(c, lontani);

    // The 1 + 2 + 1 strips end as a single piece of area 8.
    const cRegione tre = Contenitore({Rett(0, 0, 1, 2), Rett(1, 0, 3, 2), Rett(3, 0, 4, 2)});
    const cRegione t = tre.Semplifica(&cambiato);
    EXPECT_EQ(cambiato, 1);
    ASSERT_EQ(t.Npol(), 2) << "passes repeat until nothing merges";
    EXPECT_NEAR(t[1].Area(), 8.0, 1e-12);

    const cRegione piccola = Contenitore({Rett(0, 0, 2, 2)});
    EXPECT_TRUE(piccola.Semplifica(&cambiato) == piccola);
    EXPECT_EQ(cambiato, 0);
}

TEST(RegionePezzi, EliminaTerminiUgualiX)
{
    Lista<TPoint> l;
    l.Add(TPoint(1, 5));
    l.Add(TPoint(2, 6));
    l.Add(TPoint(1, 7));
    // (1, 5) is dropped because the later (1, 7) shares x = 1. The survivors keep their order, and
    // the new count 2 is returned.
    EXPECT_EQ(EliminaTerminiUgualiX(l), 2);
    EXPECT_EQ(l[0], TPoint(2, 6));
    EXPECT_EQ(l[1], TPoint(1, 7));
}

TEST(RegionePezzi, DividiPol)
{
    const cRegione r = Contenitore({Rett(0, 0, 2, 2), Rett(2, 0, 4, 2)});
    LPointR fuori;
    fuori.Add(cPointR(10, 10));
    fuori.Add(cPointR(11, 12));
    int indice = 7;
    // A cut outside every polygon returns an empty polygon and sets indice to -1.
    EXPECT_EQ(r.DividiPol(fuori, indice).NPoint(), 0);
    EXPECT_EQ(indice, -1);
    LPointR taglio;
    taglio.Add(cPointR(3, -1));
    taglio.Add(cPointR(3, 3));
    // The line x = 3 crosses piece 2 (x from 2 to 4) and the container. Piece 2 is chosen, and the
    // returned part covers 1 * 2 = 2.
    const cPoligono p = r.DividiPol(taglio, indice);
    EXPECT_EQ(indice, 2) << "the pieces are tried before the container";
    EXPECT_NEAR(p.Area(), 2.0, 1e-9);
}

TEST(RegionePezzi, ModificaRegioneAdiacenze)
{
    // The pieces' vertices (2, 0) and (2, 2) fall on the container's sides.
    const cRegione r = Contenitore({Rett(0, 0, 2, 2), Rett(2, 0, 4, 2)});
    Lista<TPoint> lati;
    // The container gains (2, 0) and (2, 2), giving 6 vertices. Each entry has x in 0..5 and y
    // naming piece 1 or 2.
    const cPoligono C = r.ModificaRegioneAdiacenze(lati);
    EXPECT_EQ(C.NPoint(), 6);
    EXPECT_GE(C.PuntoEsiste(cPointR(2, 0)), 0);
    EXPECT_EQ(lati.count, 6) << "three sides of each piece lie on the container";
    for (const TPoint& t : lati) {
        EXPECT_GE(t.x, 0);
        EXPECT_LT(t.x, 6);
        EXPECT_TRUE(t.y == 1 || t.y == 2);
    }
    EXPECT_EQ(r[0].NPoint(), 4) << "the region is not changed";

    cRegione sola;
    sola.AddPol(Rett(0, 0, 1, 1));
    Lista<TPoint> vuota;
    // With no pieces, the container keeps its 4 vertices and nothing is listed.
    EXPECT_EQ(sola.ModificaRegioneAdiacenze(vuota).NPoint(), 4);
    EXPECT_EQ(vuota.count, 0);
}

} // namespace
