#pragma once
// Single-line edit bound to one program variable: it shows the variable in the user's unit,
// accepts only the keys that make a number of the variable's type, writes the typed value back
// in the internal unit when it loses the focus (or when the form asks), refuses values outside
// its limits, and announces a changed value.

#include "ui/U_EditLegato.h"

#include <QLineEdit>
#include <cstddef>
#include <functional>
#include <string>

class QLabel;

class TVSEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TVSEdit(QWidget* parent = nullptr);
    ~TVSEdit() override;

    // Properties (set before binding).
    TipoEdit Vtype() const { return core_.Vtype; }
    void SetVtype(TipoEdit t) { core_.Vtype = t; }
    TipoUnita VUnita() const { return core_.VUnita; }
    void SetVuni(TipoUnita u); // the next SetVar takes the new factor
    double VMinimo() const { return core_.VMinimo; }
    void SetVmin(double v);
    double VMassimo() const { return core_.VMassimo; }
    void SetVmax(double v);
    int VNumDec() const { return core_.VNumDec; }
    void Setndec(int n);
    TipoNotazione VNotaz() const { return core_.VNotaz; }
    TipoMsg tipomsg() const { return core_.tipomsg; }
    void SetTipoMsg(TipoMsg s) { core_.tipomsg = s; }
    // Label that receives the unit name at each binding (not owned).
    QLabel* VLabelAss = nullptr;

    // The form's handlers, called after the edit's own work. A key set to 0 is discarded.
    std::function<void(char& key)> OnKeyPress;
    std::function<void(int& key)> OnKeyDown;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnChange;

    // Binds the edit (target NOTIFICA_MAIN or NOTIFICA_FORM) and shows the value. The typed
    // forms also set Vtype; a char array is bound with its size.
    void SetVar(void* var, const double* vmin, const double* vmax, int target, std::size_t capacity = 0);
    void SetVar(double* var, const double* vmin = nullptr, const double* vmax = nullptr, int target = NOTIFICA_MAIN);
    void SetVar(int* var, const double* vmin = nullptr, const double* vmax = nullptr, int target = NOTIFICA_MAIN);
    void SetVar(float* var, const double* vmin = nullptr, const double* vmax = nullptr, int target = NOTIFICA_MAIN);
    void SetVar(std::string* var, int target = NOTIFICA_MAIN);
    template <std::size_t N>
    void SetVar(char (&var)[N], int target = NOTIFICA_MAIN)
    {
        core_.Vtype = TCHARP;
        SetVar(var, nullptr, nullptr, target, N);
    }

    // Commits the current text now, typed or not.
    void GetValue();
    // Shows the variable again after the program changed it.
    void Aggiorna();
    // 0 fixed, 1 exponent notation (TDOUBLE and TFLOAT only).
    void SetExp(int notation);
    // Enables the edit; a disabled edit has a grey-green background.
    void SetEnabled(bool enabled);

    // The number the edit stands for, in the user's unit (follows the typing).
    double ValoreMostrato() const { return core_.ValoreMostrato(); }
    const cEditLegato& Logica() const { return core_; }

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void focusOutEvent(QFocusEvent* ev) override;

private:
    void Update();
    void Annuncia(const EsitoCommit& e);
    void TestoCambiato(const QString& t);

    cEditLegato core_;
    bool mostrando_ = false;
};
