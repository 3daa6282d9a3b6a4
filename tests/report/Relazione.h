#pragma once
// Helpers of the report tests: a temporary folder, the bytes of a written file, the report
// options and project globals put back after each test, a drawing source that records what it
// is asked, and the checks every written document must pass.

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "report/U_DisegniRelazione.h"
#include "report/U_StiliRelazione.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vsrel {

class CartellaTemporanea {
public:
    CartellaTemporanea()
    {
        char modello[] = "/tmp/vs_relazione_XXXXXX";
        const char* c = mkdtemp(modello);
        percorso = c != nullptr ? c : "";
    }
    ~CartellaTemporanea()
    {
        std::error_code ec;
        if (!percorso.empty()) std::filesystem::remove_all(percorso, ec);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    std::string operator/(const std::string& nome) const { return percorso + "/" + nome; }
    std::string percorso;
};

inline std::string LeggiFile(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The project the report reads, at the program's start values (a 2D project, every report
// switch on) with the default styles, under the project-state guard; no drawing source.
struct ProgettoRelazione {
    vsprog::StatoProgetto stato;
    ProgettoRelazione()
    {
        opzF.InitPredefinito();
        RegistraSorgenteDisegni(nullptr);
    }
    ~ProgettoRelazione() { RegistraSorgenteDisegni(nullptr); }
};

// A drawing source that gives fixed bytes and records the values it was asked to draw with.
class SorgenteFinta : public SorgenteDisegniRelazione {
public:
    int vista = 5, traiettoria = 2, mappa = 1, statistica = 4;
    std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF};
    int larghezza = 850, altezza = 425;
    bool riesce = true;
    struct Richiesta {
        int vista, traiettoria, mappa, statistica;
    };
    std::vector<Richiesta> richieste;

    SorgenteFinta() { RegistraSorgenteDisegni(this); }
    ~SorgenteFinta() override { RegistraSorgenteDisegni(nullptr); }
    void GetParametriRtf(int& v, int& t, int& m, int& s) const override
    {
        v = vista;
        t = traiettoria;
        m = mappa;
        s = statistica;
    }
    void ImpostaParametriRtf(int v, int t, int m, int s) override
    {
        vista = v;
        traiettoria = t;
        mappa = m;
        statistica = s;
    }
    bool StampaSuStream(std::vector<unsigned char>& out, int& w, int& h) override
    {
        richieste.push_back({vista, traiettoria, mappa, statistica});
        if (!riesce) return false;
        out = jpeg;
        w = larghezza;
        h = altezza;
        return true;
    }
};

// Every line break is CR LF and every byte is a character of Windows-1252 (tabs allowed) that
// Latin-1 reads the same.
inline void ControllaByte(const std::string& doc)
{
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto c = static_cast<unsigned char>(doc[i]);
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && doc[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (c == '\r') {
            ASSERT_TRUE(i + 1 < doc.size() && doc[i + 1] == '\n') << "bare CR at byte " << i;
        } else {
            ASSERT_FALSE(c < 0x20 && c != '\t') << "control byte " << int(c) << " at " << i;
            // The block 0x80 to 0x9F, where Windows-1252 differs from Latin-1, goes as \'hh.
            ASSERT_FALSE(c >= 0x80 && c <= 0x9F) << "byte " << int(c) << " at " << i;
        }
    }
}

// The RTF groups are balanced (escaped braces and backslashes aside).
inline void ControllaGruppi(const std::string& doc)
{
    int livello = 0;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == '\\') {
            ++i;
            continue;
        }
        if (doc[i] == '{') ++livello;
        if (doc[i] == '}') --livello;
        ASSERT_GE(livello, 0) << "group closed twice at byte " << i;
    }
    EXPECT_EQ(livello, 0);
}

// The heading texts in document order, read from their bookmarks.
inline std::vector<std::string> Titoli(const std::string& doc)
{
    std::vector<std::string> titoli;
    size_t p = 0;
    for (int n = 1;; ++n) {
        const std::string inizio = "{\\*\\bkmkstart _Toc" + std::to_string(n) + "}";
        const std::string fine = "{\\*\\bkmkend _Toc" + std::to_string(n) + "}";
        p = doc.find(inizio, p);
        if (p == std::string::npos) break;
        const size_t a = p + inizio.size();
        const size_t b = doc.find(fine, a);
        if (b == std::string::npos) break;
        titoli.push_back(doc.substr(a, b - a));
        p = b;
    }
    return titoli;
}

} // namespace vsrel
