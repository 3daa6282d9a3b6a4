/*
 * Builds RTF math fragments as strings, using \mmath and \moMath control words: fractions,
 * superscripts, subscripts, roots, integrals, sums, brackets, functions, case lists and symbols.
 * Each builder returns a bare fragment, or one enclosed in a math zone when wrap is nonzero. The
 * numeric overloads format with ToStrUM at the given decimals, then call the string version.
 * Fragments nest by passing one builder's output to another with wrap 0 and wrapping only the
 * outermost. MMath encloses finished math text and can add paragraph breaks around it.
 */
#include "report/U_Formula.h"

#include "ui/U_UnitaMisura.h"

#include <cstring>

namespace {

// ZonaFigura adds the \mmathPict group and Zona does not. Fractions, powers, subscripts, roots,
// integrals and sums use the former; the others use the latter.
std::string ZonaFigura(const std::string& f) { return "{\\mmath{\\*\\moMath" + f + "}{\\mmathPict}}"; }
std::string Zona(const std::string& f) { return "{\\mmath{\\*\\moMath" + f + "}}"; }
std::string ConFigura(const std::string& f, int wrap) { return wrap != 0 ? ZonaFigura(f) : f; }
std::string Semplice(const std::string& f, int wrap) { return wrap != 0 ? Zona(f) : f; }
// Num shares the same ToStrUM and UDIM formatting as the report tables, with the given number of
// decimals.
std::string Num(double v, int dec) { return ToStrUM(v, UDIM, dec); }

} // namespace

std::string Formula::MMath(const std::string& testo, int modo)
{
    // modo 1 adds a break before, 2 a break after and 3 both; any other value adds none. For
    // example, modo 3 gives "\par " + zone + "\par ".
    const std::string prima = (modo == 1 || modo == 3) ? "\\par " : "";
    const std::string dopo = (modo == 2 || modo == 3) ? "\\par " : "";
    return prima + ZonaFigura(testo) + dopo;
}

std::string Formula::Frazione(const std::string& num, const std::string& den, int wrap)
{
    // The numerator and denominator each sit in their own \mr run within a bar fraction.
    return ConFigura("{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr " + num + "}}{\\mden{\\mr " + den + "}}}", wrap);
}
std::string Formula::Frazione(const std::string& num, double den, int dec, int wrap) { return Frazione(num, Num(den, dec), wrap); }
std::string Formula::Frazione(double num, const std::string& den, int dec, int wrap) { return Frazione(Num(num, dec), den, wrap); }
std::string Formula::Frazione(double num, double den, int decNum, int decDen, int wrap)
{
    return Frazione(Num(num, decNum), Num(den, decDen), wrap);
}

std::string Formula::Apice(const std::string& base, const std::string& esp, int wrap)
{
    return ConFigura("{\\msSup{\\me{\\mr " + base + "}}{\\msup{\\mr " + esp + "}}}", wrap);
}
std::string Formula::Apice(const std::string& base, double esp, int dec, int wrap) { return Apice(base, Num(esp, dec), wrap); }
std::string Formula::Apice(double base, const std::string& esp, int dec, int wrap) { return Apice(Num(base, dec), esp, wrap); }
std::string Formula::Apice(double base, double esp, int decBase, int decEsp, int wrap)
{
    return Apice(Num(base, decBase), Num(esp, decEsp), wrap);
}

std::string Formula::Exp(const std::string& esp, int wrap)
{
    return ConFigura("{\\msSup{\\me{\\mr e}}{\\msup{\\mr " + esp + "}}}", wrap);
}
std::string Formula::Exp(double esp, int dec, int wrap) { return Exp(Num(esp, dec), wrap); }

std::string Formula::Pedice(const std::string& base, const std::string& ped, int wrap)
{
    return ConFigura("{\\msSub{\\me{\\mr " + base + "}}{\\msub{\\mr " + ped + "}}}", wrap);
}
std::string Formula::Pedice(const std::string& base, double ped, int dec, int wrap) { return Pedice(base, Num(ped, dec), wrap); }
std::string Formula::Pedice(double base, const std::string& ped, int dec, int wrap) { return Pedice(Num(base, dec), ped, wrap); }
std::string Formula::Pedice(double base, double ped, int decBase, int decPed, int wrap)
{
    return Pedice(Num(base, decBase), Num(ped, decPed), wrap);
}

std::string Formula::PediceApice(const std::string& base, const std::string& ped, const std::string& apice, int wrap)
{
    return Semplice("{\\msSubSup{\\me{\\mr " + base + "}}{\\msub{\\mr " + ped + "}}{\\msup{\\mr " + apice + "}}}", wrap);
}

std::string Formula::Radice(const std::string& radicando, const std::string& grado, int wrap)
{
    return ConFigura("{\\mrad{\\mdeg {\\mr " + grado + "}}{\\me " + radicando + "}}", wrap);
}
std::string Formula::Radice(const std::string& radicando, int grado, int wrap)
{
    // An integer degree is formatted with zero decimals, so 3 becomes "3".
    return Radice(radicando, Num(grado, 0), wrap);
}
std::string Formula::Radice(double radicando, const std::string& grado, int dec, int wrap)
{
    return Radice(Num(radicando, dec), grado, wrap);
}
std::string Formula::Radice(double radicando, int grado, int dec, int wrap)
{
    return Radice(Num(radicando, dec), Num(grado, 0), wrap);
}

std::string Formula::RadiceQ(const std::string& radicando, int wrap)
{
    // The degree is hidden and left empty, so the root shows no index.
    return ConFigura("{\\mrad{\\mradPr{\\mdegHide on}}{\\mdeg}{\\me {\\mr\\mscr0\\msty2 " + radicando + "}}}", wrap);
}
std::string Formula::RadiceQ(double radicando, int dec, int wrap) { return RadiceQ(Num(radicando, dec), wrap); }

std::string Formula::DerivataPar() { return "{\\mr\\mscr0\\msty0 \\u8706\\'3f}"; }

std::string Formula::Integrale(const std::string& integranda, int wrap)
{
    // The limit slots are hidden and left empty, giving an integral sign with no bounds.
    return ConFigura("{\\mnary{\\mnaryPr{\\mlimLoc undOvr}{\\msubHide on}{\\msupHide on}}{\\msub}{\\msup} {\\me {\\mr " +
                         integranda + "}}}",
                     wrap);
}

std::string Formula::Integrale(const std::string& integranda, const std::string& inf, const std::string& sup, int wrap)
{
    // Here the bounds are filled and placed with subSup, beside the sign rather than under and
    // over it.
    return ConFigura("{\\mnary{\\mnaryPr{\\mlimLoc subSup}}{\\msub {\\mr " + inf + "}}{\\msup {\\mr " + sup +
                         "}}{\\me {\\mr " + integranda + "}}}",
                     wrap);
}

std::string Formula::Sommatoria(const std::string& inf, const std::string& sup, const std::string& termine, int wrap)
{
    // The n-ary character is set explicitly, with the bounds placed under and over the sign.
    return ConFigura("{\\mnary{\\mnaryPr{\\mchr \\u8721 ?}{\\mlimLoc undOvr}{\\mctrlPr\\i\\f34 }}{\\msub{\\mr\\mscr0\\msty2 " +
                         inf + "}}{\\msup{\\mr\\mscr0\\msty2 " + sup + "}}{\\me{\\mr\\mscr0\\msty2 " + termine + "}}}",
                     wrap);
}

std::string Formula::Parentesi(const std::string& apre, const std::string& chiude, const std::string& contenuto, int wrap)
{
    // apre and chiude are placed as given, as the begin and end delimiter characters.
    return Semplice("{\\md{\\mdPr{\\mbegChr " + apre + "}{\\mendChr " + chiude + "}}{\\me{\\mr " + contenuto + "}}}", wrap);
}

std::string Formula::Funzione(const std::string& nome, const std::string& argomento, int parentesi,
                              const std::string& esponente, int wrap)
{
    std::string parteNome = "{\\mr " + nome + "}";
    // With an exponent, the name becomes the base of an unwrapped Apice, so the exponent sits on
    // the function name and not on the argument.
    if (!esponente.empty()) parteNome = Apice(parteNome, esponente, 0);
    std::string parteArg = "{\\me " + argomento + "}";
    // A nonzero parentesi encloses the argument in a delimiter group that sets no characters,
    // leaving the default brackets.
    if (parentesi != 0) parteArg = "{\\me{\\md{\\mdPr{\\mctrPr }}" + parteArg + "}}";
    return Semplice("{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName " + parteNome + "}" + parteArg + "}", wrap);
}

std::string Formula::Condizioni(const std::string& c1, const std::string& c2, const std::string& c3,
                                const std::string& c4, int wrap)
{
    // Each case becomes one row of an equation array.
    auto caso = [](const std::string& c) { return "{\\me {\\mr\\mscr0\\msty2 " + c + "}}"; };
    // The delimiter has an opening character and an empty closing one, so only a left brace stands
    // before the rows.
    std::string f = "{\\md{\\mdPr{\\mbegChr \\'7b}{\\mendChr }{\\mctrlPr }}{\\me {{\\meqArr{\\meqArrPr{\\mctrlPr }}" +
                    caso(c1) + caso(c2);
    // c3 and c4 are skipped when empty, giving two to four rows. c1 and c2 always get a row, even
    // when empty.
    if (!c3.empty()) f += caso(c3);
    if (!c4.empty()) f += caso(c4);
    f += "}}}}";
    return Semplice(f, wrap);
}

std::string Formula::Symbol(const std::string& lettera)
{
    static const struct {
        const char* chiave;
        int codice;
    } kGreche[] = {{"a", 945}, {"b", 946}, {"g", 947}, {"d", 948}, {"e", 949}, {"z", 950}, {"h", 951},
                   {"q", 952}, {"i", 953}, {"k", 954}, {"l", 955}, {"m", 956}, {"n", 957}, {"x", 958},
                   {"o", 959}, {"p", 960}, {"r", 961}, {"s", 963}, {"t", 964}, {"j", 966}, {"c", 967},
                   {"y", 968}, {"w", 969}, {"S", 8721}, {"D", 8710}};
    std::string codice;
    // The match is exact and case-sensitive, so "S" and "D" are distinct keys from "s" and "d".
    for (const auto& g : kGreche)
        if (lettera == g.chiave) codice = std::to_string(g.codice);
    return "{\\mr\\mscr0\\msty0 \\u" + codice + "\\'3f}";
}

std::string Formula::Simbolo(const std::string& operatore)
{
    static const struct {
        const char* op;
        const char* codice;
    } kSegni[] = {{"<", "<"},
                  {">", ">"},
                  {"<=", "\\u8804\\'3d"},
                  {">=", "\\u8805\\'3d"},
                  {"<<", "\\u8810\\'ab"},
                  {">>", "\\u8811\\'bb"},
                  {"+-", "\\'b1"},
                  {"-+", "\\u8723\\'b1"},
                  {"i", "\\u8734\\'38"},
                  {"d", "\\u8800\\'3f"},
                  {"~", "~"},
                  {"~=", "\\u8773\\'3f"},
                  {"~~", "\\u8776\\'98"},
                  {".", "\\u8729\\'b7"}};
    std::string codice;
    for (const auto& s : kSegni)
        if (operatore == s.op) codice = s.codice;
    return "{\\mr " + codice + "}";
}
