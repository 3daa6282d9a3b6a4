#pragma once
// TfrmPreview ("Anteprima di stampa"): the pages of the page layout as they will be printed, a
// white sheet in the proportions of the printer's paper with the printable area and its tick
// marks, the drawings of the current page drawn live by their windows. Drawings are moved with
// the mouse, cut from one page and pasted on another, deleted; pages are turned, the scale is
// stepped, the printer is set up and printing is asked for.

#include "graphics/layout/U_LogicaPreview.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMouseEvent;
class QPrinter;
class QToolBar;
class TAreaImmagine;
class TfrmElencoDisegni;

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    // richiestaStampa: set to 1 by "Stampa". geometria: the page (null: the application's printer).
    TfrmPreview(QWidget* owner, int* richiestaStampa, const std::vector<std::string>& nomiViste,
                const GeometriaFoglio* geometria = nullptr);
    ~TfrmPreview() override;

    cLogicaPreview Logica;
    TAreaImmagine* Area = nullptr;  // the printable area
    QFrame* Foglio = nullptr;       // the sheet
    QLabel* pnScala = nullptr;
    QLabel* pnLettura = nullptr;
    QLabel* pnConteggi = nullptr;
    QLabel* pnPagina = nullptr;
    QMenu* Popup = nullptr;
    QAction* Taglia1 = nullptr;
    QAction* Incolla1 = nullptr;
    QAction* Azione(const char* nome) const;

    // The printer set-up (tests replace it); false when cancelled.
    static std::function<bool(QWidget* owner, QPrinter& stampante)> SetupStampante;

    void Disegna();
    void ContaPagine();
    // Page point of a device point of the printable area.
    TPoint Logico(QPoint p) const;

    void SpostaClick(bool giu);
    void SelezionaClick(bool giu);
    void TagliaClick();
    void IncollaClick();
    void EliminaClick();
    void CancellaTuttiClick();
    void PaginaPrecedenteClick();
    void PaginaSuccessivaClick();
    void CentraHClick();
    void CentraVClick();
    void DecrementaScalaClick();
    void IncrementaScalaClick();
    void OpzioniClick();
    void SetupStampanteClick();
    void ElencoDisegniClick();
    void StampaClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    QAction* NuovaAzione(QToolBar* barra, const char* nome, const QString& testo, const QString& hint, bool toggle);
    void DimPanelGrph();
    void DisegnaScena(TCanvas* c);
    void DrawMetafile(TCanvas* c, int i);
    void Premuto(QMouseEvent* e);
    void Mosso(QMouseEvent* e);
    void Rilasciato(QMouseEvent* e);
    void ScriviScala();
    void AggiornaElenco();

    int* richiesta_;
    std::vector<std::string> nomi_;
    QWidget* centro_ = nullptr;
    QToolBar* alta_ = nullptr;
    QToolBar* bassa_ = nullptr;
    int margine_ = 0;
    bool pan_ = false, seleziona_ = false, muove_ = false, muoveDida_ = false;
    int didascalia_ = -1;
    TPoint ancora_{}, ancoraDida_{}, destro_{};
    QPointer<TfrmElencoDisegni> elenco_;
};

extern TfrmPreview* frmPreview;
