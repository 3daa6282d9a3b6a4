#pragma once
// TfrmGrafica: the 2D results window. The slope and the analysis results as a plane drawing in
// nine views (geometry, trajectories, four result maps, flow, arrival positions, motion); the
// trajectory selection and the vertical section along a trajectory of a 3D analysis; zoom and
// pan; the drawing to the clipboard, to BMP, JPEG, metafile and DXF files and to the report.
// Its state lives in cStatoGrafica, its drawing in U_DisegnoGrafica.

#include "graphics/common/U_Esportazione.h"
#include "graphics/layout/U_Impaginatore.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "polygons/U_Polilinea.h"
#include "report/U_DisegniRelazione.h"
#include "ui/widgets/U_Finestre.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QPushButton;
class TAreaImmagine;
class TfrmOpzVisDiag;
class WORLD;
class TCanvas;
struct TFont;

class TfrmGrafica : public QWidget,
                    public FinestraGrafica,
                    public SorgenteDisegniRelazione,
                    public SorgenteImpaginazione {
    Q_OBJECT
public:
    explicit TfrmGrafica(QWidget* owner = nullptr);
    ~TfrmGrafica() override;

    // FinestraGrafica
    void Aggiorna(int risultati, int estensioni) override;
    void AzzeraSezioneTraiettoria() override;

    cStatoGrafica Stato;
    WORLD& World() { return *world_; }
    TAreaImmagine* Area() const { return area_; }
    const cPolilinea& Sezione() const { return sezione_; }

    // Applies the window's mapping to a canvas (the area's own when null).
    void SetDC(TCanvas* c = nullptr);
    void SetPanelTraiettoria();
    void SetWorld();
    void InitFont(int forza);
    // The fonts of the current view from its drawing-font record.
    void CreaFontVista();
    void Ridisegna();

    // Views and trajectory commands.
    void CambiaVista(int vista);
    void btTraiettorieClick() { CambiaVista(vgTraiettorie); }
    void btSezTraClick();
    void btPrecClick();
    void btSuccClick();
    void btAllTraClick();
    void PCClick();
    // The answer of the trajectory input box (tests replace the box).
    std::function<bool(const std::string& predefinito, std::string& risposta)> ChiediTraiettoria;

    // Outputs. Every picture is the drawing area's size.
    DisegnoEsportabile Esportabile();
    QImage DisegnaImmagine();
    bool CopyToClipBoard();
    bool SalvaBitmap(const std::string& file);     // BMP or, for any other extension, JPEG
    bool SalvaMetafile(const std::string& file);   // placeable WMF
    bool SalvaDxf(const std::string& file);
    void btDxfClick();                             // "Esporta"
    // The JPEG picture of the current view for the report, and its size.
    // SorgenteDisegniRelazione: the report's figures, while the window is open.
    bool StampaSuStream(std::vector<uint8_t>& stream, int& larghezza, int& altezza) override;
    void GetParametriRtf(int& vista, int& traiettoria, int& mappa, int& statistica) const override;
    void ImpostaParametriRtf(int vista, int traiettoria, int mappa, int statistica) override;

    // Page layout: "Impagina disegno", "Opzioni impaginatore", "Preview" and the printing of
    // the laid-out pages.
    void Impaginadisegno1Click();
    void btOpzImpaginatoreClick();
    void btPreviewClick();
    bool Stampa(IMPAGINATORE* imp);
    // SorgenteImpaginazione: the view and trajectory of a placed drawing, on a page.
    void DisegnaImpaginato(VS_Dxf* d, const DISEGNO_PAGINA& disegno) override;

    void btOpzVisDiagClick();
    void DidascalieClick();

    // Enabling of the commands from the state.
    void AggiornaComandi();
    QAction* Azione(const char* nome) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    QAction* NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint,
                         bool checkable);
    void CreaBarre();
    // Draws the current view on a canvas with the window's mapping; with a file name also as DXF.
    bool Disegna(TCanvas* c, const std::string* dxf);
    void AggiornaFatti();
    void MostraBande();
    void DopoSelezione();
    void MouseMosso(QMouseEvent* e);
    void MousePremuto(QMouseEvent* e);
    void MouseRilasciato(QMouseEvent* e);
    TPoint Logico(QPoint p);

    std::unique_ptr<WORLD> world_;
    TAreaImmagine* area_ = nullptr;
    cPolilinea sezione_;
    double margine_ = 0.05;
    bool ingrandito_ = false;

    QToolBar* barraViste_ = nullptr;
    QToolBar* barraBasso_ = nullptr;
    QToolBar* barraTraiettorie_ = nullptr;
    QWidget* bandaDestra_ = nullptr;
    QToolBar* toolBar1_ = nullptr; // 3D maps
    QToolBar* toolBar2_ = nullptr; // 2D curves
    QPushButton* pc_ = nullptr;
    QLabel* panel1_ = nullptr;
    QMenu* popup_ = nullptr;
    QPointer<TfrmOpzVisDiag> opzVisDiag_;
    QPointer<QWidget> elencoDida_;
    std::string fileEsporta_ = "disegno";
};

// The open 2D results window, null when none.
extern TfrmGrafica* frmGrafica;
