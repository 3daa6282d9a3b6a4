/*
 * Fills the label's text from a double shown in unit VUnita, or appends the unit name to a caption
 * that has no bound value.
 */
#include "ui/widgets/U_VSLabel.h"

#include "platform/qt/U_QtPiattaforma.h"
#include "ui/U_ControlliLegati.h"

TVSLabel::TVSLabel(QWidget* parent) : QLabel(parent) {}

TVSLabel::TVSLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void TVSLabel::SetVar(double* var, int decimals)
{
    var_ = var;
    if (var_) setText(ToQString(ToStrUM(*var_, VUnita, decimals)));
}

void TVSLabel::SetLabel(int bare)
{
    // A bound label keeps its number; no name is added.
    if (var_) return;
    std::string name;
    if (NomeUnitaEtichetta(VUnita, bare != 0, name)) setText(text() + ToQString(name));
}
