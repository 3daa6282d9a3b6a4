// The theory chapter and the declarations chapter of the report: fixed text with the 2D or 3D
// variants, formulas in centred paragraphs. Greek letters are written as Unicode characters
// with the Symbol-font letter as the fallback of readers that do not know \u.

#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "report/U_RelazioneVORNASLIP.h"

#include <initializer_list>

namespace {

// The flight parabola through the impact point (xp, yp).
constexpr const char* kParabola =
    R"( y = -0.5 g (x-x{\sub p}){\super 2} / v{\sub 1x}{\super 2} + v{\sub 1y}/v{\sub 1x} (x-x{\sub p}) + y{\sub p})";

} // namespace

void RelazioneVORNASLIP::RichiamiTeorici()
{
    // The text goes through "%s" rather than serving as the format itself, so a '%' in the fixed
    // text is printed and not read as a directive.
    auto testo = [this](const char* t) { Scrivi("%s", t); };
    // Each call makes one centred paragraph. The line breaks between its formulas come from the
    // \par inside the strings, and the block's last line has none. That is why the text after each
    // block starts with \par.
    auto centrato = [this](std::initializer_list<const char*> righe) {
        (void)BEGIN_PARAGRAFO(2);
        for (const char* r : righe) Scrivi("%s", r);
        END_PARAGRAFO();
    };
    // piana switches only the introductory section; the model and equations sections are the same
    // for 2D and 3D analyses.
    const bool piana = Des.IsAnalisiPiana() != 0;

    Titolo("Richiami teorici", 0, 1);
    // Section headings use 1 where the chapter heading uses 0.
    if (piana) {
        Titolo("Analisi bidimensionale", 1, 1);
        // Raw strings keep RTF control words such as \par free of C++ escaping.
        testo(R"(\par Il pendio viene discretizzato con una serie di segmenti, e il masso è considerato come punto materiale, considerando quindi il moto del suo baricentro.\par La modellazione del masso avviene tramite il suo peso, posizione e velocità iniziali al momento del distacco da pendio.\par )");
    } else {
        Titolo("Analisi tridimensionale", 1, 1);
        testo(R"(Dato il piano quotato, il programma effettuare automaticamente la triangolazione con il metodo di Delaunay. L’analisi viene condotta nell’ipotesi di punto materiale che si muove lungo una traiettoria spaziale a partire da una zona individuata dall’Utente in fase di input.\par )");
    }

    Titolo("Modello di calcolo", 1, 1);
    testo(R"(I parametri necessari per il calcolo dell'interazione masso-versante sono rappresentati dai coeff. di restituzione (Kt e Kn) che rappresentano il rapporto fra la velocità prima e dopo l'impatto del masso con il terreno (movimento in volo) e dall’angolo di attrito massoversante ({\f1\u966 f}) attraverso il quale si porta in conto la dissipazione dell’energia cinetica (movimento di rotazione e traslazione). Per i parametri Kt, Kn e {\f1\u966 f} è possibile definire dei valori minimi e massimi per potere effettuare un analisi di sensitività.\par Per quanto riguarda le condizioni iniziali l’utente ha la possibilità di inserire un intervallo di valori sia per la posizione che per la velocità.\par La traiettoria di un masso in caduta è costituita da tratti parabolici (rimbalzi), eventuali tratti rettilinei in aria (caduta libera) e da tratti rettilinei sul pendio (moto di rotolamento o scivolamento).\par Quando si muove nell’aria, il masso percorre traiettorie paraboliche, funzione della velocità iniziale, e cioè immediatamente successiva all’impatto i, e dell’accelerazione gravitazionale, si considerino trascurabili gli attriti tra aria e corpo.\par La dissipazione dell’energia è messa in conto (in modo semplificato) mediante i cosiddetti coefficienti di restituzione normale (Kn) e tangenziale Kt.\par I suddetti coefficienti vengono definiti come il rapporto fra la velocità immediatamente dopo l’impatto (Vo) e la velocità al momento dell’impatto (Vi).\par )");
    // The coefficients are ratios of the velocity after impact to the velocity before it: v_ti =
    // 10 and v_t0 = 8 give k_t = 0.8.
    centrato({R"( k{\sub t} = v{\sub t0} / v{\sub ti}\par )", R"( k{\sub n} = v{\sub n0} / v{\sub ni})"});
    // At 0 all of that velocity component is lost; at 1 none is.
    testo(R"(\par I valori di tali coefficienti sono compresi fra 0 (urto completamente anelastico) ed 1 (urto completamente elastico).\par )");

    Titolo("Equazioni", 1, 1);
    testo(R"(Con riferimento al sistema di assi cartesiani (o,x,y) le componenti dell’accelerazione secondo gli assi x e y sono:\par )");
    // Gravity acts only along y, so the x speed stays constant in the equations that follow.
    centrato({R"( a{\sub x} = 0.0)", R"(\par a{\sub y} = - g)"});
    testo(R"(\par Integrando rispetto al tempo t misurato dall’istante dell’impatto i, si ha:\par )");
    // v_y falls by g per unit time: v_1y = 4 and g = 9.81 give v_y of about -5.8 at t = 1.
    centrato({R"( v{\sub x} = v{\sub 1x})", R"(\par v{\sub y} = v{\sub 1y} - g t)"});
    testo(R"(\par integrando ancora:\par )");
    // Integrating twice from the impact point (x_p, y_p): with v_1x = 3, v_1y = 4, g = 9.81 and t
    // = 1, x = x_p + 3 and y = y_p + 4 - 4.905.
    centrato({R"( x = v{\sub 1x} t + x{\sub p}\par )", R"( y = v{\sub 1y} t - 0.5* g t{\super 2} + y{\sub p} )"});
    testo(R"(\par Dalla prima equazione si ricava:\par )");
    // Inverts the x equation: x - x_p = 6 with v_1x = 3 gives t = 2.
    centrato({R"( t = (x-x{\sub p}) / v{\sub 1x})"});
    testo(R"(\par che sostituita nella seconda equazione fornisce:\par )");
    // kParabola is shared with the impact-point block below, so both copies of the parabola stay
    // identical.
    centrato({kParabola});
    testo(R"(\par Le due componenti della velocità v{\sub 1x} e v{\sub 1y} sono ricavabili a partire dalla velocità pre-impatto secondo il seguente procedimento:\par )");
    // Projects the velocity onto the slope axes at inclination a (Unicode 945): for a = 0, v_0n =
    // v_0y and v_0t = v_0x.
    centrato({R"( v{\sub 0n} = -v{\sub 0x} sin{\f1\u945 a} + v{\sub 0y} cos{\f1\u945 a})",
              R"(\par v{\sub 0t} = v{\sub 0x} cos{\f1\u945 a} + v{\sub 0y} sin{\f1\u945 a})"});
    testo(R"(\par essendo vo la velocità pre-impatto, pertanto vox e voy sono le componenti di vo nel riferimento (o,x,y) mentre von e vot sono le componenti nel riferimento (o,t,n); {\f1\u945 a} è l’inclinazione del tratto di pendio.\par Le componenti della velocità dopo l’impatto possono essere determinate dalle relazioni:\par )");
    // The normal component reverses sign and is scaled by k_n, while the tangential one is only
    // scaled: k_n = 0.5 and v_0n = -4 give v_1n = 2.
    centrato({R"( v{\sub 1n} = -k{\sub n} v{\sub 0n})", R"(\par v{\sub 1t} = k{\sub t} v{\sub 0t})"});
    testo(R"(\par con: kn = coeff. di restituzione normale; kt =coeff. di restituzione tangenziale.\par Adesso le componenti della velocità post-impatto nel riferimento (o,x,y) possono essere espresse come somma delle componenti di v{\sub 1n} e v{\sub 1t} secondo gli assi x ed y:\par )");
    // Rotates back to x and y: for a = 0 these reduce to v_1x = k_t v_0t and v_1y = -k_n v_0n.
    centrato({R"( v{\sub 1x} = k{\sub n} v{\sub 0n} sin{\f1\u945 a} + k{\sub t} v{\sub 0t} cos{\f1\u945 a})",
              R"(\par v{\sub 1y} = -k{\sub n} v{\sub 0n} cos{\f1\u945 a} + k{\sub t} v{\sub 0t} sin{\f1\u945 a})"});
    testo(R"(\par Note le velocità, è possibile determinare le coordinate del punto di impatto successivo date dall’intersezione della parabola che descrive il moto di caduta con il segmento che discretizza il profilo trasversale del versante nella sezione contenente il movimento di caduta.\par )");
    // The next impact comes from solving the parabola together with the segment line of slope m
    // through (x_i, y_i), written here as one centred pair.
    centrato({kParabola, R"(\par y = mx - mx{\sub i} + y{\sub i})"});
    testo(R"(\par essendo:\par m = coeff. angolare del generico segmento che discretezza il pendio;\par xi, yi = coordinate dell’estremo del segmento.\par \par Il programma consente di affrontare il problema della caduta massi sia in modo {\b deterministico} che {\b probabilistico}.L’approccio probabilistico si rende necessario a causa dell’incertezza insita nella scelta delle grandezze da introdurre nella simulazione del modello quali il coefficiente di restituzione, l’angolo di attrito masso-versante. Viene utilizzato il metodo probabilistico di Monte Carlo basato sulla generazione dei numeri casuali.\par Il procedimento di calcolo consente di individuare ed analizzare un serie di traiettorie. Per ogni traiettoria vengono determinati il punto di arresto, le altezze di rimbalzo e le velocità dei massi in ogni punto. Inoltre vengono determinate le quantità di energia cinetica e totale possedute dal corpo rigido in moto.\par )");
    // Ec is the kinetic energy of mass m, and Et is height plus velocity head: h = 2 m, v = 10 m/s
    // and g = 9.81 give an Et of about 7.1 m.
    centrato({R"( Ec = 0.5 m v{\super 2})", R"(\par Et = h + 0.5* v{\super 2} / g)"});
    // These two paragraphs start with \par but end without one.
    testo(R"(\par Dall’osservazione delle traiettorie e delle energie dei massi lungo il pendio è possibile effettuare il posizionamento e il dimensionamento delle opere di difesa ({\b barriere paramassi rigide ed elastiche, terrapieni paramassi}).)");
    testo(R"(\par Il programma permette la definizione della barriera paramassi in funzione della dimensione e dell’energia assorbita. I parametri richiesti sono l’altezza, lo spessore e l’eventuale inclinazione della barriera per quanto riguarda la geometria mentre viene richiesta l’energia che può assorbire (fornita nella scheda dal costruttore) per quanto riguarda il dimensionamento.)");
    // The closing \par ends the chapter's last text paragraph, so the next heading starts on its
    // own line.
    testo(R"(\par)");
}

void RelazioneVORNASLIP::Dichiarazioni()
{
    // The option check sits inside, so Execute can call this after any completed analysis without
    // testing the option.
    if (!opzrel.Dichiarazioni) return;
    auto testo = [this](const char* t) { Scrivi("%s", t); };
    // The designer's name is escaped once for RTF and then used both in the statement and under
    // the signature.
    const std::string progettista = TestoRtf(Gen.Progettista);

    Titolo("Dichiarazioni secondo N.T.C. 2008/2018 (punto 10.2)", 0, 1);

    testo(R"(\par {\b Analisi e verifiche svolte con l'ausilio di codici di calcolo} )");
    // The name goes in through %s. The rest of this sentence is the format string, so it must hold
    // no bare '%'.
    Scrivi("\\par Il sottoscritto %s, in qualità di calcolatore delle opere in progetto, dichiara quanto segue.",
           progettista.c_str());
    testo(R"(\par)");

    testo(R"(\par {\b Tipo di analisi svolta} )");
    testo(R"(\par L'analisi e le verifiche sono condotte con l'ausilio di un codice di calcolo automatico.)");
    // The analysis-type paragraph follows the same planar/3D switch as the theory chapter.
    if (Des.IsAnalisiPiana())
        testo(R"(\par {\i Problema piano}. Il pendio viene discretizzato con una serie di segmenti, e il masso è considerato come punto materiale, considerando quindi il moto del suo baricentro. \par La modellazione del masso avviene tramite il suo peso, posizione e velocità iniziali al momento del distacco da pendio.)");
    else
        testo(R"(\par {\i Problema tridimensionale}. Dato il piano quotato, il programma effettua automaticamente la triangolazione con il metodo di Delaunay. L’analisi viene condotta nell’ipotesi di punto materiale che si muove lungo una traiettoria spaziale a partire da una zona individuata dall’Utente.)");
    // The trajectory description is common to both variants.
    testo(R"(\par La traiettoria di un masso in caduta è costituita da tratti parabolici (rimbalzi), eventuali tratti rettilinei in aria (caduta libera) e da tratti rettilinei sul pendio (moto di rotolamento o scivolamento).)");
    testo(R"(\par)");

    testo(R"(\par {\b Origine e caratteristiche dei codici di calcolo} )");
    (void)BEGIN_TABULAZIONI(0, {30});
    testo(R"(\par Software\tab VORNASLIP)");
    testo(R"(\par Versione\tab 18.0)");
    testo(R"(\par Produttore\tab Vorna Systems s.r.l.)");
    testo(R"(\par Impiego\tab Analisi della caduta massi su profili 2D e modelli 3D del versante)");
    END_TABULAZIONI();

    testo(R"({\b Affidabilità dei codici di calcolo} )");
    testo(R"(\par Un attento esame preliminare della documentazione a corredo del software ha consentito di valutarne l'affidabilità. La documentazione fornita dal produttore del software contiene un'esauriente descrizione delle basi teoriche, degli algoritmi impiegati e l'individuazione dei campi d'impiego. La società produttrice Vorna Systems srl ha verificato l'affidabilità e la robustezza del codice di calcolo attraverso un numero significativo di casi prova in cui i risultati dell'analisi numerica sono stati confrontati con soluzioni teoriche.)");
    testo(R"(\par)");

    testo(R"(\par {\b Modalità di presentazione dei risultati} )");
    testo(R"(\par La relazione di calcolo strutturale presenta i dati di calcolo tale da garantirne la leggibilità, la corretta interpretazione e la riproducibilità. La relazione di calcolo illustra in modo esaustivo i dati in ingresso ed i risultati delle analisi in forma tabellare.)");
    testo(R"(\par)");

    testo(R"(\par {\b Informazioni generali sull'elaborazione} )");
    testo(R"(\par Il software prevede una serie di controlli automatici che consentono l'individuazione di errori di modellazione, di non rispetto di limitazioni geometriche e di armatura e di presenza di elementi non verificati. Il codice di calcolo consente di visualizzare e controllare, sia in forma grafica che tabellare, i dati del modello strutturale, in modo da avere una visione consapevole del comportamento corretto del modello strutturale.)");
    testo(R"(\par)");

    testo(R"(\par {\b Giudizio motivato di accettabilità dei risultati} )");
    testo(R"(\par I risultati delle elaborazioni sono stati sottoposti a controlli dal sottoscritto utente del software. Tale valutazione ha compreso il confronto con i risultati di semplici calcoli, eseguiti con metodi tradizionali. Inoltre sulla base di considerazioni riguardanti gli stati tensionali e deformativi determinati, si è valutata la validità delle scelte operate in sede di schematizzazione e di modellazione della struttura e delle azioni. \par In base a quanto sopra, io sottoscritto asserisco che l'elaborazione è corretta ed idonea al caso specifico, pertanto i risultati di calcolo sono da ritenersi validi ed accettabili.\par)");
    testo(R"(\par)");
    // Two empty paragraphs set the signature blocks apart from the text above.
    testo(R"(\par)");

    (void)BEGIN_TABULAZIONI(1, {30});
    // Each line opens with \par\tab, so its text starts at the block's tab stop.
    testo(R"(\par\tab Luogo e data\par)");
    testo(R"(\par\tab ________________________)");
    END_TABULAZIONI();
    (void)BEGIN_TABULAZIONI(1, {120});
    testo(R"(\par\tab Il progettista)");
    // The name appears in parentheses above the signature line.
    Scrivi("\\par\\tab ( %s )\\par", progettista.c_str());
    testo(R"(\par\tab _____________________________________)");
    END_TABULAZIONI();
}
