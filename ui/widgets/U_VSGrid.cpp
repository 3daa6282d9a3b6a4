/*
 * A QTableView that acts as GridVista for GridEditor: the model and the delegate ask Disegna for
 * each cell's text and look, while the core keeps the logic. Grid row 0 is the header, so grid row
 * r is view row r−1, and view column 0 is the marker column. One hidden line edit, and one combo
 * inside a frame, are placed over a cell when the core asks. Key, mouse, wheel and focus events
 * become core calls. dentro_, raised while a Dentro lives around each core call, keeps signals and
 * focus changes from re-entering the core, and chiuso_ stops them once destruction starts.
 */
#include "ui/widgets/U_VSGrid.h"

#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

// ---------------------------------------------------------------- model

// Rows and columns of the view; every value comes from the grid when asked.
class VSGridModel : public QAbstractTableModel {
public:
    VSGridModel(VSGrid& g, QObject* parent) : QAbstractTableModel(parent), g_(g) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The table is flat: no index has children.
        return parent.isValid() ? 0 : righe_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : colonne_;
    }

    QVariant data(const QModelIndex& ix, int role) const override
    {
        // Column 0 is the marker column and has no text; ix.row()+1 turns the view row into the
        // grid row.
        if (role != Qt::DisplayRole || !ix.isValid() || ix.column() == 0)
            return QVariant();
        // Disegna needs the cell's rectangle as left, top, right, bottom, so the text is fetched
        // through the same path as the painting.
        const QRect r = g_.visualRect(ix);
        const DisegnoCella d =
            g_.Disegna(ix.column(), ix.row() + 1, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        return ToQString(d.testo);
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // Section 0, the marker column, and sections past ColCount have no header data.
        if (o != Qt::Horizontal || section < 1 || section > g_.ColCount())
            return QVariant();
        const TVSGridColumn& c = *g_.Colonna(section);
        switch (role) {
        case Qt::DisplayRole:
            return c.visible ? ToQString(g_.TestoIntestazione(section)) : QString();
        case Qt::ToolTipRole: {
            const std::string h = g_.HintIntestazione(section);
            return h.empty() ? QVariant() : QVariant(ToQString(h));
        }
        case Qt::FontRole:
            return g_.FontDi(c.headerFont);
        case Qt::ForegroundRole:
            // A header font with no name falls back to the column's text colour.
            return VSGrid::Colore(c.headerFont.Name.empty() ? c.textColor : c.headerFont.Color);
        case Qt::TextAlignmentRole:
            return static_cast<int>(
                (c.headerAlign == taLeft    ? Qt::AlignLeft
                 : c.headerAlign == taRight ? Qt::AlignRight
                                            : Qt::AlignHCenter) |
                Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }

    void SetRighe(int n)
    {
        // At least one row is kept; the begin and end calls around each change in count let the
        // view add or drop rows properly.
        n = std::max(n, 1);
        if (n > righe_) {
            beginInsertRows(QModelIndex(), righe_, n - 1);
            righe_ = n;
            endInsertRows();
        } else if (n < righe_) {
            beginRemoveRows(QModelIndex(), n, righe_ - 1);
            righe_ = n;
            endRemoveRows();
        }
    }

    void SetColonne(int n)
    {
        // At least one column is kept, with the same begin and end bracketing as the rows.
        n = std::max(n, 1);
        if (n > colonne_) {
            beginInsertColumns(QModelIndex(), colonne_, n - 1);
            colonne_ = n;
            endInsertColumns();
        } else if (n < colonne_) {
            beginRemoveColumns(QModelIndex(), n, colonne_ - 1);
            colonne_ = n;
            endRemoveColumns();
        }
    }

    void Tutto()
    {
        // Marks every cell and every header section as changed, so the view asks for all of them
        // again.
        emit dataChanged(index(0, 0), index(righe_ - 1, colonne_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, colonne_ - 1);
    }

private:
    VSGrid& g_;
    int righe_ = 1;
    int colonne_ = 1;
};

// ---------------------------------------------------------------- painting

class VSGridDelegate : public QStyledItemDelegate {
public:
    VSGridDelegate(VSGrid& g, QObject* parent) : QStyledItemDelegate(parent), g_(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& ix) const override
    {
        const QRect r = opt.rect;
        const DisegnoCella d = g_.Disegna(ix.column(), ix.row() + 1,
                                          {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        p->save();
        // Marker column: filled with the button colour, with a dot of radius d.raggio on the row
        // Disegna marks.
        if (ix.column() == 0) {
            // The marker column looks like a fixed cell; the current row carries a dot.
            p->fillRect(r, g_.palette().color(QPalette::Button));
            if (d.marcatore) {
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::black);
                p->setBrush(Qt::black);
                p->drawEllipse(QRectF(r).center(), d.raggio, d.raggio);
            }
            p->restore();
            return;
        }
        // When Disegna says not to draw, the cell is left as the view painted it.
        if (!d.disegna) {
            p->restore();
            return;
        }
        p->fillRect(r, VSGrid::Colore(d.sfondo));
        if (!d.soloSfondo) {
            p->setFont(g_.FontDi(d.font));
            p->setPen(VSGrid::Colore(d.colore));
            const Qt::Alignment al = d.allineamento == taRight    ? Qt::AlignRight
                                     : d.allineamento == taCenter ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
            // Text is inset 5 px on the left and 4 px on the right; with an arrow or button image,
            // it ends 2 px before the image's x.
            QRect t = r.adjusted(5, 0, -4, 0);
            if (d.bitmap == DisegnoCella::freccia)
                t.setRight(d.xBitmap - 2);
            else if (d.bitmap == DisegnoCella::bottone)
                t.setRight(d.xBitmap - 2);
            if (!d.testo.empty())
                p->drawText(t, static_cast<int>(al | Qt::AlignVCenter) | Qt::TextSingleLine, ToQString(d.testo));
            const QPixmap* bm = nullptr;
            switch (d.bitmap) {
            case DisegnoCella::nonSpuntata: bm = &g_.bitmapNonSpuntata; break;
            case DisegnoCella::spuntata: bm = &g_.bitmapSpuntata; break;
            case DisegnoCella::freccia: bm = &g_.bitmapFreccia; break;
            case DisegnoCella::bottone: bm = &g_.bitmapBottone; break;
            default: break;
            }
            if (bm != nullptr) {
                // Clipping to the cell keeps an image from spilling into the next cell.
                p->setClipRect(r);
                p->drawPixmap(d.xBitmap, d.yBitmap, *bm);
            }
        }
        // The current cell of a focused grid shows the focus frame.
        if (g_.hasFocus() && ix.column() == g_.CurrentDataCol() && ix.row() + 1 == g_.CurrentDataRow()) {
            p->setClipping(false);
            QPen pen(Qt::black);
            pen.setStyle(Qt::DotLine);
            p->setPen(pen);
            p->setBrush(Qt::NoBrush);
            // The frame is drawn one pixel inside the right and bottom edges, so it stays within
            // the cell.
            p->drawRect(r.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

private:
    VSGrid& g_;
};

namespace {

// The four small images of the cells, drawn here.
QPixmap ImmagineCasella(bool spuntata)
{
    // A 16×16 transparent image with a white 13×13 box; the checked image adds a tick drawn as a
    // three-point line.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(1, 1, 13, 13), Qt::white);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawRect(QRectF(1.5, 1.5, 12, 12));
    if (spuntata) {
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{4.0, 8.0}, {6.5, 10.5}, {11.5, 4.5}};
        p.drawPolyline(tick, 3);
    }
    return pm;
}

QPixmap ImmagineFreccia(const QPalette& pal)
{
    QPixmap pm(15, 14);
    pm.fill(pal.color(QPalette::Button));
    QPainter p(&pm);
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(0, 0, 14, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint tri[] = {{4, 5}, {11, 5}, {7, 9}};
    p.drawPolygon(tri, 3);
    return pm;
}

QPixmap ImmagineBottone(const QPalette& pal)
{
    QPixmap pm(14, 13);
    pm.fill(pal.color(QPalette::Button));
    QPainter p(&pm);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 0, 13, 0);
    p.drawLine(0, 0, 0, 12);
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(13, 0, 13, 12);
    p.drawLine(0, 12, 13, 12);
    p.setPen(Qt::black);
    for (int x : {4, 7, 10})
        p.drawPoint(x - 1, 8);
    return pm;
}

bool Stampabile(const QString& t)
{
    // Printable means the first character is neither a control code below 0x20 nor DEL.
    return !t.isEmpty() && t.at(0).unicode() >= 0x20 && t.at(0).unicode() != 0x7F;
}

} // namespace

// ---------------------------------------------------------------- inner combo box

VSGridCombo::VSGridCombo(QWidget* parent, VSGrid& grid) : QComboBox(parent), grid_(grid)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
}

void VSGridCombo::Clear() { clear(); }
void VSGridCombo::Add(const std::string& text) { addItem(ToQString(text)); }
int VSGridCombo::Count() const { return count(); }
std::string VSGridCombo::Text(int i) const { return FromQString(itemText(i)); }
int VSGridCombo::ItemIndex() const { return currentIndex(); }
void VSGridCombo::SetItemIndex(int i) { setCurrentIndex(i >= 0 && i < count() ? i : -1); }

void VSGridCombo::showPopup()
{
    QComboBox::showPopup();
    // A popup the user opens is reported through OpenComboDown; one the core opens through
    // ApriListaCombo runs with dentro_ raised and so is not reported back.
    if (grid_.dentro_ == 0 && !grid_.chiuso_) {
        VSGrid::Dentro d(grid_.dentro_);
        grid_.OpenComboDown();
    }
}

void VSGridCombo::hidePopup()
{
    QComboBox::hidePopup();
    // The same rule applies to closing: only a user closing reaches CloseComboUp.
    if (grid_.dentro_ == 0 && !grid_.chiuso_) {
        VSGrid::Dentro d(grid_.dentro_);
        grid_.CloseComboUp();
    }
}

// ---------------------------------------------------------------- the grid

VSGrid::VSGrid(QWidget* parent) : QTableView(parent), GridEditor(static_cast<GridVista&>(*this))
{
    setFont(QFont(FamigliaFont("MS Sans Serif"), 8));
    model_ = new VSGridModel(*this, this);
    setModel(model_);
    setItemDelegate(new VSGridDelegate(*this, this));
    // Qt's own selection and editing are off: the core tracks the current cell and runs its own
    // editors.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // The grid takes the focus itself when a press asks for it.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight());
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The header is two pixels taller than a row.
    horizontalHeader()->setFixedHeight(DefaultRowHeight() + 2);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultSectionSize(64);

    edit_ = new QLineEdit(viewport());
    edit_->setFrame(false);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->hide();
    // The filter passes the edit's key presses to the core before QLineEdit sees them.
    edit_->installEventFilter(this);

    pannello_ = new QFrame(viewport());
    pannello_->setFrameShape(QFrame::NoFrame);
    pannello_->setAutoFillBackground(true);
    pannello_->hide();
    combo_ = new VSGridCombo(pannello_, *this);
    connect(combo_, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        // Activations that happen during a core call or after destruction has started are ignored.
        if (dentro_ > 0 || chiuso_)
            return;
        Dentro d(dentro_);
        ComboSelect();
    });
    // Focus changes across the whole application are watched, so the core learns when the user
    // leaves the grid or its editors; the destructor disconnects this.
    connect(qApp, &QApplication::focusChanged, this, &VSGrid::FocusCambiato);

    bitmapNonSpuntata = ImmagineCasella(false);
    bitmapSpuntata = ImmagineCasella(true);
    bitmapFreccia = ImmagineFreccia(palette());
    bitmapBottone = ImmagineBottone(palette());

    // Two platform rows mean the header plus one data row.
    SetRighePiattaforma(2);
    SetWidthCol0(20);
}

VSGrid::~VSGrid()
{
    // chiuso_ is set first, so signals raised while the children are torn down reach no core call.
    chiuso_ = true;
    disconnect(qApp, nullptr, this, nullptr);
}

QColor VSGrid::Colore(TColor c)
{
    // Example: 0x302010 becomes red 0x10, green 0x20, blue 0x30.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont VSGrid::FontDi(const cCarFont& f) const
{
    if (f.Name.empty())
        return font();
    // A size of 0 or less falls back to 8 points.
    QFont q(FamigliaFont(f.Name), f.Size > 0 ? f.Size : 8);
    q.setBold((f.Style & fsBold) != 0);
    q.setItalic((f.Style & fsItalic) != 0);
    q.setUnderline((f.Style & fsUnderline) != 0);
    q.setStrikeOut((f.Style & fsStrikeOut) != 0);
    return q;
}

QRect VSGrid::CellRect(int gridCol, int gridRow) const
{
    if (gridRow == 0) {
        const int x = horizontalHeader()->sectionViewportPosition(gridCol);
        // The header row gets a rectangle at negative y, just above the viewport, so every cell
        // rectangle uses viewport coordinates.
        return QRect(x, -horizontalHeader()->height(), columnWidth(gridCol), horizontalHeader()->height());
    }
    return visualRect(model_->index(gridRow - 1, gridCol));
}

// ---------------------------------------------------------------- GridVista

void VSGrid::MostraEdit(int col, int row)
{
    edit_->setFont(font());
    edit_->setGeometry(CellRect(col, row));
    edit_->show();
    edit_->raise();
}

void VSGrid::NascondiEdit()
{
    Dentro d(dentro_);
    // The focus is moved to the grid before the edit hides, so it does not jump to another
    // control; dentro_ keeps FocusCambiato quiet meanwhile.
    if (edit_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    edit_->hide();
}

std::string VSGrid::TestoEdit() const { return FromQString(edit_->text()); }

void VSGrid::SetTestoEdit(const std::string& text) { edit_->setText(ToQString(text)); }

int VSGrid::CaretEdit() const
{
    // With text selected, the caret reported is the start of the selection.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

void VSGrid::SetCaretEdit(int pos) { edit_->setCursorPosition(pos); }

void VSGrid::SelezionaTuttoEdit() { edit_->selectAll(); }

void VSGrid::FocusEdit()
{
    Dentro d(dentro_);
    edit_->setFocus(Qt::OtherFocusReason);
}

bool VSGrid::EditHaFocus() const { return edit_->isVisible() && edit_->hasFocus(); }

void VSGrid::MostraCombo(int col, int row)
{
    const QRect r = CellRect(col, row);
    pannello_->setPalette(palette());
    // The frame is inset by one pixel from the cell's top and left edges, so the grid lines stay
    // visible.
    pannello_->setGeometry(r.left() + 1, r.top() + 1, r.width() - 1, r.height() - 1);
    combo_->setFont(font());
    combo_->setGeometry(0, 0, pannello_->width(), pannello_->height());
    pannello_->show();
    pannello_->raise();
    combo_->show();
}

void VSGrid::NascondiCombo()
{
    Dentro d(dentro_);
    // An open list is closed first; its hidePopup finds dentro_ raised and does not call
    // CloseComboUp.
    if (combo_->view() != nullptr && combo_->view()->isVisible())
        combo_->hidePopup();
    if (combo_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    pannello_->hide();
}

void VSGrid::FocusCombo()
{
    Dentro d(dentro_);
    combo_->setFocus(Qt::OtherFocusReason);
}

bool VSGrid::ComboHaFocus() const
{
    if (!pannello_->isVisible())
        return false;
    // An open list counts as the combo having the focus.
    return combo_->hasFocus() || (combo_->view() != nullptr && combo_->view()->isVisible());
}

void VSGrid::ApriListaCombo()
{
    Dentro d(dentro_);
    combo_->showPopup();
}

void VSGrid::MostraMenu(int col, int row, const std::vector<std::string>& voci, int scelta)
{
    // The menu is made on first use and reused; each entry carries its index, which the triggered
    // handler passes to MenuSelect.
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
        connect(menu_, &QMenu::triggered, this, [this](QAction* a) {
            Dentro d(dentro_);
            MenuSelect(a->data().toInt());
        });
    }
    menu_->clear();
    for (size_t i = 0; i < voci.size(); i++) {
        QAction* a = menu_->addAction(ToQString(voci[i]));
        a->setData(static_cast<int>(i));
        a->setCheckable(true);
        // The entry at index scelta is checked; −1 checks none.
        a->setChecked(static_cast<int>(i) == scelta);
    }
    const QRect r = CellRect(col, row);
    // The menu opens at the cell's bottom-left corner, mapped to screen coordinates.
    menu_->popup(viewport()->mapToGlobal(r.bottomLeft()));
}

void VSGrid::FocusGriglia()
{
    Dentro d(dentro_);
    setFocus(Qt::OtherFocusReason);
}

void VSGrid::SelezionaCella(int col, int row)
{
    const QModelIndex ix = model_->index(row - 1, col);
    // Row 0 and cells outside the model give an invalid index and are ignored.
    if (!ix.isValid())
        return;
    // NoUpdate moves the current index without selecting anything.
    selectionModel()->setCurrentIndex(ix, QItemSelectionModel::NoUpdate);
    scrollTo(ix);
}

void VSGrid::RidisegnaCella(int col, int row)
{
    if (row == 0) {
        horizontalHeader()->viewport()->update();
        return;
    }
    const QModelIndex ix = model_->index(row - 1, col);
    if (ix.isValid())
        viewport()->update(visualRect(ix));
}

void VSGrid::RidisegnaTutto()
{
    model_->Tutto();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// The platform row count includes the header row, so the model holds n−1 rows.
void VSGrid::SetRighePiattaforma(int n) { model_->SetRighe(n - 1); }

void VSGrid::SetColonnePiattaforma(int n)
{
    const int prima = model_->columnCount();
    model_->SetColonne(n);
    // Only the added columns take their stored widths; existing columns keep theirs.
    for (int c = prima; c < n; c++)
        ApplicaLarghezza(c);
}

void VSGrid::ApplicaLarghezza(int col)
{
    // A missing entry counts as 0. A negative width hides the column, 0 hides column 0 only, and 0
    // for any other column means 64. Example: with larghezze_ {20}, column 3 gets 64.
    const int w = col < static_cast<int>(larghezze_.size()) ? larghezze_[static_cast<size_t>(col)] : 0;
    if (w < 0 || (w == 0 && col == 0)) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, w == 0 ? 64 : w);
}

void VSGrid::SetLarghezzaColonna(int col, int width)
{
    if (col < 0)
        return;
    // The list grows with zeros, so columns not yet set still count as having no width.
    if (col >= static_cast<int>(larghezze_.size()))
        larghezze_.resize(static_cast<size_t>(col) + 1, 0);
    // 0 and -1 both leave the column out of sight; 0 is "no width set" only for a new column.
    larghezze_[static_cast<size_t>(col)] = width <= 0 ? -1 : width;
    // Columns not yet in the model take this width when SetColonnePiattaforma adds them.
    if (col < model_->columnCount())
        ApplicaLarghezza(col);
}

bool VSGrid::CellaDa(int x, int y, int& col, int& row) const
{
    const int r = rowAt(y);
    const int c = columnAt(x);
    // Points outside the data cells, the header included, give −1 from rowAt or columnAt, so
    // CellaDa never reports row 0.
    if (r < 0 || c < 0)
        return false;
    col = c;
    row = r + 1;
    return true;
}

RettangoloCella VSGrid::Rettangolo(int col, int row) const
{
    const QRect r = CellRect(col, row);
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool VSGrid::Abilitata() const { return isEnabled(); }

void VSGrid::NotificaForm(int bits, int param)
{
    // The bits travel as the message type, sent to the form.
    InviaNotifica(this, static_cast<TipoMsg>(bits), NOTIFICA_FORM, param);
}

// ---------------------------------------------------------------- events

int VSGrid::Tasto(int qtKey)
{
    // Qt keys become the core's key codes; any other key gives 0. Backtab maps to tTab, and the
    // caller sets shift.
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return tInvio;
    case Qt::Key_F2: return tF2;
    case Qt::Key_Space: return tSpazio;
    case Qt::Key_Left: return tSinistra;
    case Qt::Key_Up: return tSu;
    case Qt::Key_Right: return tDestra;
    case Qt::Key_Down: return tGiu;
    default: return 0;
    }
}

void VSGrid::keyPressEvent(QKeyEvent* e)
{
    Dentro d(dentro_);
    const int k = Tasto(e->key());
    // Backtab counts as shifted even when the modifier is missing.
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0 || e->key() == Qt::Key_Backtab;
    if (k != 0 && KeyDown(k, shift)) {
        e->accept();
        return;
    }
    if (Stampabile(e->text())) {
        KeyPress(FromQString(e->text().left(1)));
        e->accept();
        return;
    }
    // Keys the core did not take, which are not printable, go to the parent widget.
    e->ignore();
}

bool VSGrid::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses on the edit are intercepted, and only while the grid is alive.
    if (o != edit_ || e->type() != QEvent::KeyPress || chiuso_)
        return QTableView::eventFilter(o, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    Dentro d(dentro_);
    const int k = Tasto(ke->key());
    const bool shift = (ke->modifiers() & Qt::ShiftModifier) != 0 || ke->key() == Qt::Key_Backtab;
    // Space goes to the edit as a character, not as tSpazio.
    if (k != 0 && k != tSpazio && EditKeyDown(k, shift))
        return true;
    const QString t = ke->text();
    // Backspace, DEL and keys without text go to QLineEdit untouched.
    if (t.isEmpty() || t.at(0).unicode() == 0x7F || ke->key() == Qt::Key_Backspace)
        return false;
    const std::string originale = FromQString(t.left(1));
    std::string ch = originale;
    // A false result drops the key. A changed character is inserted in place of the pressed one,
    // and an unchanged one goes on to QLineEdit.
    if (!EditKeyPress(ch))
        return true;
    if (ch != originale) {
        edit_->insert(ToQString(ch));
        return true;
    }
    return false;
}

void VSGrid::mousePressEvent(QMouseEvent* e)
{
    Dentro d(dentro_);
    const QPoint p = e->position().toPoint();
    MouseDown(p.x(), p.y());
    e->accept();
}

// A double click counts as another press, so two quick clicks reach the core as two presses.
void VSGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// Moves and releases are accepted without reaching QTableView, so Qt's own selection and dragging
// never start.
void VSGrid::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void VSGrid::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void VSGrid::wheelEvent(QWheelEvent* e)
{
    Dentro d(dentro_);
    // Wheel deltas add up until they reach 120, one notch, so small touchpad steps add up to a
    // move (two deltas of 60 make one). If the core refuses a step, the remainder is dropped and
    // the event ignored, so it goes on to the parent.
    rotella_ += e->angleDelta().y();
    while (rotella_ >= 120 || rotella_ <= -120) {
        const bool su = rotella_ > 0;
        rotella_ += su ? -120 : 120;
        if (!(su ? DoMouseWheelUp() : DoMouseWheelDown())) {
            rotella_ = 0;
            e->ignore();
            return;
        }
    }
    e->accept();
}

bool VSGrid::focusNextPrevChild(bool next)
{
    // Tab moves between the cells of a table with rows.
    if (DataRowCount() > 0)
        return false;
    return QTableView::focusNextPrevChild(next);
}

bool VSGrid::Contiene(const QWidget* w) const
{
    // w is this grid or lies somewhere below it in the parent chain.
    for (; w != nullptr; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void VSGrid::FocusCambiato(QWidget* prima, QWidget* ora)
{
    // Focus changes the core asked for, and those of a window that is deactivated or
    // activated again, are not the user moving from one control to another.
    if (dentro_ > 0 || chiuso_ || prima == nullptr || ora == nullptr)
        return;
    const bool primaDentro = Contiene(prima);
    const bool oraDentro = Contiene(ora);
    auto sotto = [](const QWidget* w, const QWidget* sopra) {
        for (; w != nullptr; w = w->parentWidget())
            if (w == sopra)
                return true;
        return false;
    };
    // daCombo is true when the focus comes from the combo or from a widget below it, such as its
    // open list.
    const bool daCombo = sotto(prima, combo_);
    Dentro d(dentro_);
    // Moving from inside the grid to outside it goes to DoExit, with whether the focus left from
    // the edit or from the combo.
    if (primaDentro && !oraDentro) {
        DoExit(prima == edit_, daCombo);
        return;
    }
    // Within the grid, leaving the edit calls ExitEdit, entering it calls EnterEdit, and reaching
    // the combo from outside it calls ComboEnter.
    if (prima == edit_ && ora != edit_)
        ExitEdit();
    if (ora == edit_ && prima != edit_)
        EnterEdit();
    if (ora == combo_ && !daCombo)
        ComboEnter();
}
