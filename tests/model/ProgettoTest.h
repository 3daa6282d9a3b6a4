#pragma once
// A test fixture over the project objects the model reads (extents, descriptor, standard,
// options, materials, profile, release positions): they are at the program's start values
// (extents (0, 0) to (100, 50), the default materials, an empty profile over the extents, no
// release position), under the project-state guard.

#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class ProgettoTest : public ::testing::Test {
public:
    void SetUp() override { stato_.emplace(); }
    void TearDown() override { stato_.reset(); }

    // A profile in the work area through the points, the segments taking the materials.
    static cProfilo Crea(std::initializer_list<cPointR> punti, std::vector<int> materiali = {})
    {
        cProfilo p(Est.Min, Est.Max);
        cPolilinea pl;
        for (const cPointR& q : punti) pl.AddF(q);
        p = pl;
        for (size_t i = 0; i < materiali.size(); ++i) p.SetCaratteristicheTratto(materiali[i], static_cast<int>(i));
        return p;
    }

    static Lista<int> Indici(std::initializer_list<int> v)
    {
        Lista<int> l;
        for (int i : v) l.Add(i);
        return l;
    }

    // Every segment's ranges are those of its material; the last entry belongs to none.
    static void VerificaTratti(const cProfilo& p)
    {
        const int n = p.NPoint();
        ASSERT_EQ(static_cast<int>(p.Materiali.size()), n);
        ASSERT_EQ(p.Kn.count, n);
        ASSERT_EQ(p.Kt.count, n);
        ASSERT_EQ(p.Phi.count, n);
        for (int i = 0; i + 1 < n; ++i) {
            const cMateriale& m = Mat[static_cast<size_t>(p.Materiali[static_cast<size_t>(i)])];
            EXPECT_EQ(p.Kn[i], m.Kn) << "segment " << i;
            EXPECT_EQ(p.Kt[i], m.Kt) << "segment " << i;
            EXPECT_EQ(p.Phi[i], m.Phi) << "segment " << i;
        }
        for (int i = 0; i + 1 < n; ++i) EXPECT_LE(p.Punti[i].x, p.Punti[i + 1].x) << "abscissas along the profile";
    }

private:
    std::optional<vsprog::StatoProgetto> stato_;
};
