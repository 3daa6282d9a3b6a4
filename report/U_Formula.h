#pragma once
// Mathematical expressions as RTF text with the RTF mathematics control words (\mmath, \mf,
// \msSup, \msSub, \mrad, \mnary, \md, \mfunc): fractions, powers, subscripts, roots,
// integrals, sums, brackets, functions, case lists, Greek letters and relation signs. Every
// function returns a text. With wrap not 0 a fragment is enclosed as a math zone.

#include <string>

class Formula {
public:
    // Always the zone with picture fallback; mode 1 "\par " before, 2 after, 3 both.
    static std::string MMath(const std::string& testo, int modo);

    static std::string Frazione(const std::string& num, const std::string& den, int wrap);
    static std::string Frazione(const std::string& num, double den, int dec, int wrap);
    static std::string Frazione(double num, const std::string& den, int dec, int wrap);
    static std::string Frazione(double num, double den, int decNum, int decDen, int wrap);

    static std::string Apice(const std::string& base, const std::string& esp, int wrap);
    static std::string Apice(const std::string& base, double esp, int dec, int wrap);
    static std::string Apice(double base, const std::string& esp, int dec, int wrap);
    static std::string Apice(double base, double esp, int decBase, int decEsp, int wrap);

    static std::string Exp(const std::string& esp, int wrap);
    static std::string Exp(double esp, int dec, int wrap);

    static std::string Pedice(const std::string& base, const std::string& ped, int wrap);
    static std::string Pedice(const std::string& base, double ped, int dec, int wrap);
    static std::string Pedice(double base, const std::string& ped, int dec, int wrap);
    static std::string Pedice(double base, double ped, int decBase, int decPed, int wrap);

    static std::string PediceApice(const std::string& base, const std::string& ped, const std::string& apice, int wrap);

    static std::string Radice(const std::string& radicando, const std::string& grado, int wrap);
    static std::string Radice(const std::string& radicando, int grado, int wrap);
    static std::string Radice(double radicando, const std::string& grado, int dec, int wrap);
    static std::string Radice(double radicando, int grado, int dec, int wrap);
    static std::string RadiceQ(const std::string& radicando, int wrap);
    static std::string RadiceQ(double radicando, int dec, int wrap);

    static std::string DerivataPar();
    static std::string Integrale(const std::string& integranda, int wrap);
    static std::string Integrale(const std::string& integranda, const std::string& inf, const std::string& sup, int wrap);
    static std::string Sommatoria(const std::string& inf, const std::string& sup, const std::string& termine, int wrap);
    static std::string Parentesi(const std::string& apre, const std::string& chiude, const std::string& contenuto, int wrap);
    static std::string Funzione(const std::string& nome, const std::string& argomento, int parentesi,
                                const std::string& esponente, int wrap);
    static std::string Condizioni(const std::string& c1, const std::string& c2, const std::string& c3,
                                  const std::string& c4, int wrap);
    // A Greek letter by its Latin key as in the Symbol font ("a" alpha ... "S" sum, "D" delta).
    static std::string Symbol(const std::string& lettera);
    // A relation or operator sign: "<", ">", "<=", ">=", "<<", ">>", "+-", "-+", "i" (infinity),
    // "d" (not equal), "~", "~=", "~~", "." (bullet operator).
    static std::string Simbolo(const std::string& operatore);
};
