#pragma once
// The state and arithmetic of the print preview, without a display: the sheet and printable
// area on the screen, the page size at the layout scale, the current page, the selected and
// the cut drawing, the scale steps, moving with the snap and the pointer read-out.

#include "graphics/layout/U_Impaginatore.h"
#include "platform/U_Canvas.h"

#include <string>

// The printer's page: printable area and paper, in millimetres.
struct GeometriaFoglio {
    double w = 200.0, h = 287.0;          // printable width and height
    double CartaW = 210.0, CartaH = 297.0; // paper width and height
};

// Sheet and printable area inside the preview's client, in device pixels.
struct RettangoliFoglio {
    TRect Foglio;
    TRect Stampabile; // relative to the sheet
};
RettangoliFoglio DimFoglio(int clientW, int clientH, int barraAlta, int barraBassa, int margine,
                           const GeometriaFoglio& g);

class cLogicaPreview {
public:
    explicit cLogicaPreview(IMPAGINATORE& imp, GeometriaFoglio g = {}) : imp_(imp), g_(g) { CalcolaPagina(); }

    IMPAGINATORE& Imp() { return imp_; }
    const GeometriaFoglio& Geometria() const { return g_; }
    void SetGeometria(const GeometriaFoglio& g) { g_ = g; CalcolaPagina(); }

    int W = 0, H = 0;         // page size in logical units at the layout scale
    int Pagina = 0;
    int Selezionato = -1;
    int Tagliato = -1;
    bool Posizionato = false; // the automatic placement ran in this preview
    bool Snap = false;        // the " SNAP " toggle

    // Recomputes W and H from the printable area and the layout scale.
    void CalcolaPagina();
    // The first automatic placement of this preview: drawings without a page are placed and,
    // with the option to centre vertically, every page is centred down.
    void Avvia();
    // The placement again (from "Opzioni").
    void Riposiziona();

    // "Taglia": the selected drawing leaves its page. "Incolla": the cut drawing goes to the
    // current page with its upper-left corner at the page point. Both recount the pages.
    bool Taglia();
    bool Incolla(double x, double y);
    bool PuoIncollare() const { return Tagliato >= 0 && Tagliato < imp_.NDisegni(); }
    // Deletes the selected drawing (or drawing i); the cut drawing keeps pointing at itself.
    bool Elimina(int i);
    void EliminaTutti();
    bool PaginaPrecedente();
    bool PaginaSuccessiva();
    // Scale steps: "Decrementa scala" goes to the next larger scale when the page stays within
    // 32500 units; "Incrementa scala" to the previous smaller one.
    bool DecrementaScala();
    bool IncrementaScala();
    // "Scala 1:" and the scale.
    std::string TestoScala() const;
    // "N° disegni n * N° pagine p"
    std::string TestoConteggi() const;
    // "X= x   Y= y" of a page point, in cm of paper from the upper-left corner, y downwards.
    std::string Lettura(double x, double y) const;
    // Moves drawing i by (dx, dy) page units.
    void Sposta(int i, double dx, double dy);
    // End of a move: with the snap on, the upper-left corner goes to the nearest multiples of
    // the move snap (cm of paper).
    void FineSpostamento(int i);

private:
    IMPAGINATORE& imp_;
    GeometriaFoglio g_;
};
