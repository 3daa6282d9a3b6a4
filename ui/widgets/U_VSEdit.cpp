/*
 * Qt face of cEditLegato. The core holds the bound variable, unit, limits and text; this widget
 * feeds it key presses, text changes and focus moves, and shows core_.Testo when asked. Update
 * writes that text with mostrando_ set, so the textChanged it raises is not taken as the user's
 * edit. Values are committed when the focus leaves, when GetValue is called or when the edit is
 * destroyed. Each result goes through Annuncia, which notifies only when the value changed.
 */
#include "ui/widgets/U_VSEdit.h"

#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QVariant>

namespace {
// The caption a label had before the first unit was added to it.
constexpr const char* kCaptionBase = "vsCaptionBase";
}

TVSEdit::TVSEdit(QWidget* parent) : QLineEdit(parent)
{
    setText("0");
    resize(70, sizeHint().height());
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Any change the user makes counts as typing (a paste from the menu included).
        core_.SegnaDigitato();
        // textEdited fires only for changes made by the user, never for setText, so only real
        // typing marks the field as typed.
        core_.CambioTesto(FromQString(t), true);
    });
    connect(this, &QLineEdit::textChanged, this, &TVSEdit::TestoCambiato);
}

TVSEdit::~TVSEdit()
{
    // A value typed into an edit that never lost the focus reaches its variable.
    Annuncia(core_.Distruzione());
}

void TVSEdit::TestoCambiato(const QString& t)
{
    // The core sees every text, but counts it as the user's change only when it does not come from
    // Update and QLineEdit's modified flag is set.
    core_.CambioTesto(FromQString(t), !mostrando_ && isModified());
    if (OnChange) OnChange();
}

void TVSEdit::Update()
{
    // An unbound edit keeps whatever text it has.
    if (!core_.Legato()) return;
    mostrando_ = true;
    setText(ToQString(core_.Testo()));
    mostrando_ = false;
}

void TVSEdit::Annuncia(const EsitoCommit& e)
{
    if (e.cambiato) InviaNotifica(this, core_.tipomsg, core_.Target(), VSTag(this));
}

void TVSEdit::SetVuni(TipoUnita u)
{
    // Each property setter returns early on an equal value, so setting the same value again does
    // not rewrite the text.
    if (core_.VUnita == u) return;
    core_.VUnita = u;
    Update();
}

void TVSEdit::SetVmin(double v)
{
    if (core_.VMinimo == v) return;
    core_.VMinimo = v;
    Update();
}

void TVSEdit::SetVmax(double v)
{
    if (core_.VMassimo == v) return;
    core_.VMassimo = v;
    Update();
}

void TVSEdit::Setndec(int n)
{
    if (core_.VNumDec == n) return;
    core_.VNumDec = n;
    Update();
}

void TVSEdit::SetVar(void* var, const double* vmin, const double* vmax, int target, std::size_t capacity)
{
    core_.SetVar(var, vmin, vmax, target, capacity);
    // The value is shown right after binding, in the unit and format the core now holds.
    Update();
    if (VLabelAss) {
        // Binding again (query windows) rebuilds the caption instead of adding a second unit.
        QVariant base = VLabelAss->property(kCaptionBase);
        // The label's first caption is stored on it as a property and every later binding rebuilds
        // from that base, so a label bound three times still shows a single unit.
        if (!base.isValid()) {
            base = VLabelAss->text();
            VLabelAss->setProperty(kCaptionBase, base);
        }
        VLabelAss->setText(ToQString(CaptionEtichettaUnita(FromQString(base.toString()), core_.VUnita)));
    }
}

void TVSEdit::SetVar(double* var, const double* vmin, const double* vmax, int target)
{
    core_.Vtype = TDOUBLE;
    SetVar(static_cast<void*>(var), vmin, vmax, target);
}

void TVSEdit::SetVar(int* var, const double* vmin, const double* vmax, int target)
{
    core_.Vtype = TINT;
    SetVar(static_cast<void*>(var), vmin, vmax, target);
}

void TVSEdit::SetVar(float* var, const double* vmin, const double* vmax, int target)
{
    core_.Vtype = TFLOAT;
    SetVar(static_cast<void*>(var), vmin, vmax, target);
}

void TVSEdit::SetVar(std::string* var, int target)
{
    core_.Vtype = TSTRING;
    SetVar(static_cast<void*>(var), nullptr, nullptr, target);
}

void TVSEdit::GetValue()
{
    const EsitoCommit e = core_.Commit(FromQString(text()));
    Annuncia(e);
    // A refused value, such as one outside the limits, is replaced in the field by the variable's
    // current value.
    if (e.rifiutato) Update();
}

void TVSEdit::Aggiorna()
{
    core_.Aggiorna();
    Update();
}

void TVSEdit::SetExp(int notation)
{
    // Only floating types have an exponent notation; other types ignore the call.
    if (core_.Vtype != TDOUBLE && core_.Vtype != TFLOAT) return;
    core_.SetExp(notation);
    Update();
}

void TVSEdit::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    QPalette p = palette();
    // The background colour is set for all three palette groups, so it holds whether or not the
    // window is active.
    const QColor fondo = enabled ? QColor(255, 255, 255) : QColor(0xE6, 0xF0, 0xF0);
    p.setColor(QPalette::Active, QPalette::Base, fondo);
    p.setColor(QPalette::Inactive, QPalette::Base, fondo);
    p.setColor(QPalette::Disabled, QPalette::Base, fondo);
    setPalette(p);
}

void TVSEdit::keyPressEvent(QKeyEvent* ev)
{
    int key = ev->key();
    // Up and Down move to the previous or next control instead of moving the caret; OnKeyDown then
    // receives 0, because the key has already been handled.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        focusNextPrevChild(key == Qt::Key_Down);
        key = 0;
        if (OnKeyDown) OnKeyDown(key);
        ev->accept();
        return;
    }
    // Delete marks the field as typed before OnKeyDown can discard the key.
    if (key == Qt::Key_Delete) core_.SegnaDigitato();
    if (OnKeyDown) {
        OnKeyDown(key);
        if (key == 0) {
            ev->accept();
            return;
        }
    }

    const QString t = ev->text();
    // A key counts as a character only if it carries text and is not Return, Enter, Escape, Tab,
    // Backtab or Delete; the rest, such as the arrows and Home, go straight to QLineEdit.
    const bool carattere = !t.isEmpty() && key != Qt::Key_Return && key != Qt::Key_Enter &&
                           key != Qt::Key_Escape && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
                           key != Qt::Key_Delete;
    if (!carattere) {
        QLineEdit::keyPressEvent(ev);
        return;
    }
    if (!TipoNumerico(core_.Vtype)) {
        // In text fields, a non-ASCII key reaches OnKeyPress as '?', but QLineEdit still inserts
        // the original character unless the handler sets the key to 0.
        char k = t[0].unicode() < 128 ? static_cast<char>(t[0].unicode()) : '?';
        core_.SegnaDigitato();
        if (OnKeyPress) OnKeyPress(k);
        if (k == 0) {
            ev->accept();
            return;
        }
        QLineEdit::keyPressEvent(ev);
        return;
    }

    // For numeric types, Backspace becomes 8 and a non-ASCII key becomes 0. FiltraTasto judges the
    // key against the current text and selection, and a 0 from it, or from OnKeyPress, drops the
    // key.
    char k = key == Qt::Key_Backspace ? 8 : (t[0].unicode() < 128 ? static_cast<char>(t[0].unicode()) : 0);
    k = core_.FiltraTasto(k, FromQString(text()), FromQString(selectedText()));
    if (OnKeyPress) OnKeyPress(k);
    if (k == 0) {
        ev->accept();
        return;
    }
    // Backspace is left to QLineEdit, so it deletes the selection or the character before the
    // caret.
    if (k == 8) {
        QLineEdit::keyPressEvent(ev);
        return;
    }
    // The filtered character is inserted, replacing any selection; it may differ from the key
    // pressed.
    insert(QString(QChar(k)));
    ev->accept();
}

void TVSEdit::focusInEvent(QFocusEvent* ev)
{
    QLineEdit::focusInEvent(ev);
    // The focus coming back from a popup or from window activation is not an entry into the field,
    // so neither Entrata nor OnEnter runs.
    if (ev->reason() == Qt::PopupFocusReason || ev->reason() == Qt::ActiveWindowFocusReason) return;
    core_.Entrata();
    if (OnEnter) OnEnter();
}

void TVSEdit::focusOutEvent(QFocusEvent* ev)
{
    QLineEdit::focusOutEvent(ev);
    // A menu or another window taking the focus for a while is not leaving the field.
    if (ev->reason() == Qt::PopupFocusReason || ev->reason() == Qt::ActiveWindowFocusReason) return;
    if (core_.Legato()) {
        // Uscita commits the typed text, and Update then shows the variable as it is now stored,
        // formatted by the core.
        Annuncia(core_.Uscita(FromQString(text())));
        Update();
    }
    if (OnExit) OnExit();
}
