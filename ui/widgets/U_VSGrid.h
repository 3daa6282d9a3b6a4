#pragma once
// The table control of the list windows and result tables. It holds no data: every cell is
// asked from the form (OnCellLoaded) when painted, and edits go back through OnEndCellEdit.
// The declarations, the drawing rules and the editing state machine live in GridEditor; this
// class is its window: a QTableView over a model that pulls the cells, an inner edit and an
// inner combo box placed over the cell being edited.

#include "ui/U_GridEditor.h"

#include <QComboBox>
#include <QPixmap>
#include <QTableView>

class QFrame;
class QLineEdit;
class QMenu;
class VSGrid;
class VSGridModel;

// The inner combo box: a drop-down list that tells the grid when its list opens and closes.
class VSGridCombo : public QComboBox, public GridCombo {
    Q_OBJECT
public:
    VSGridCombo(QWidget* parent, VSGrid& grid);

    void Clear() override;
    void Add(const std::string& text) override;
    int Count() const override;
    std::string Text(int i) const override;
    int ItemIndex() const override;
    void SetItemIndex(int i) override;

    void showPopup() override;
    void hidePopup() override;

private:
    VSGrid& grid_;
};

class VSGrid : public QTableView, protected GridVista, public GridEditor {
    Q_OBJECT
public:
    explicit VSGrid(QWidget* parent = nullptr);
    ~VSGrid() override;

    // The inner editors, for forms that prepare them and for tests.
    QLineEdit* InnerEdit() const { return edit_; }
    VSGridCombo* InnerCombo() const { return combo_; }
    QFrame* ComboPanel() const { return pannello_; }
    // Grid cell (col, row) in viewport pixels; grid row 0 is the header.
    QRect CellRect(int gridCol, int gridRow) const;

    // Platform colour (red in the low byte) to a QColor.
    static QColor Colore(TColor c);
    // The font of a description; an empty name gives the grid's font.
    QFont FontDi(const cCarFont& f) const;

protected:
    // GridVista
    void MostraEdit(int col, int row) override;
    void NascondiEdit() override;
    std::string TestoEdit() const override;
    void SetTestoEdit(const std::string& text) override;
    int CaretEdit() const override;
    void SetCaretEdit(int pos) override;
    void SelezionaTuttoEdit() override;
    void FocusEdit() override;
    bool EditHaFocus() const override;
    GridCombo& Combo() override { return *combo_; }
    void MostraCombo(int col, int row) override;
    void NascondiCombo() override;
    void FocusCombo() override;
    bool ComboHaFocus() const override;
    void ApriListaCombo() override;
    void MostraMenu(int col, int row, const std::vector<std::string>& voci, int scelta) override;
    void FocusGriglia() override;
    void SelezionaCella(int col, int row) override;
    void RidisegnaCella(int col, int row) override;
    void RidisegnaTutto() override;
    void SetRighePiattaforma(int n) override;
    void SetColonnePiattaforma(int n) override;
    void SetLarghezzaColonna(int col, int width) override;
    bool CellaDa(int x, int y, int& col, int& row) const override;
    RettangoloCella Rettangolo(int col, int row) const override;
    bool Abilitata() const override;
    void NotificaForm(int bits, int param) override;

    // Qt events: the platform grid's own key and mouse handling is not used.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class VSGridCombo;
    friend class VSGridDelegate;
    friend class VSGridModel;

    // Events caused by the core's own requests are not reported back to it.
    struct Dentro {
        explicit Dentro(int& n) : n_(n) { ++n_; }
        ~Dentro() { --n_; }
        int& n_;
    };
    void FocusCambiato(QWidget* prima, QWidget* ora);
    bool Contiene(const QWidget* w) const;
    static int Tasto(int qtKey);
    void ApplicaLarghezza(int col);

    VSGridModel* model_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QFrame* pannello_ = nullptr;
    VSGridCombo* combo_ = nullptr;
    QMenu* menu_ = nullptr;
    int dentro_ = 0;
    bool chiuso_ = false;
    int rotella_ = 0;  // wheel angle not yet turned into rows
    std::vector<int> larghezze_;  // widths set per grid column (0: the default)

public:
    QPixmap bitmapNonSpuntata;
    QPixmap bitmapSpuntata;
    QPixmap bitmapFreccia;
    QPixmap bitmapBottone;
};
