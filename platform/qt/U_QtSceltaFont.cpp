#include "platform/qt/U_QtSceltaFont.h"

#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QColorDialog>
#include <QFont>
#include <QFontDialog>

#include <algorithm>

std::string FacciaDaFamiglia(const QString& famiglia)
{
    if (famiglia == "Liberation Sans") return "Arial";
    if (famiglia == "Liberation Serif") return "Times New Roman";
    if (famiglia == "Liberation Mono") return "Courier New";
    return FromQString(famiglia);
}

bool ScegliFontDialogo(QWidget* parent, TFont& f)
{
    QFont q(FamigliaFont(f.Name));
    q.setPointSize(std::max(1, f.Size()));
    q.setBold(f.Bold());
    q.setItalic((f.Style & fsItalic) != 0);
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, q, parent, "Carattere");
    if (!ok) return false;
    const QColor c = QColorDialog::getColor(Colore(f.Color), parent, "Colore");
    f.Name = FacciaDaFamiglia(scelto.family());
    f.SetSize(std::max(1, scelto.pointSize()));
    f.Style = (scelto.bold() ? fsBold : 0) | (scelto.italic() ? fsItalic : 0) | (scelto.underline() ? fsUnderline : 0) |
              (scelto.strikeOut() ? fsStrikeOut : 0);
    if (c.isValid()) f.Color = DaQColor(c);
    return true;
}

bool ScegliColoreDialogo(QWidget* parent, TColor& c)
{
    const QColor q = QColorDialog::getColor(Colore(c), parent, "Colore");
    if (!q.isValid()) return false;
    c = DaQColor(q);
    return true;
}
