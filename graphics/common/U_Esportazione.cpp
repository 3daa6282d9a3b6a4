/*
 * Exports a DisegnoEsportabile, described by its size, background and the callbacks Mappa and
 * Disegna, to the clipboard or to a file whose upper-cased extension picks the writer: .DXF, .WMF,
 * .BMP, and JPEG for anything else, no extension included. Each export draws off screen, into a
 * QImage or a metafile canvas, with the global Uscita set to a nonzero value while drawing and
 * reset to 0 after. EsportaDisegno asks for the name, stores the chosen name in the caller's
 * string and reports a failed write.
 */
#include "graphics/common/U_Esportazione.h"

#include "drawing/U_Dxf.h"
#include "platform/U_Jpeg.h"
#include "platform/U_Messaggi.h"
#include "platform/U_MetafileCanvas.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtCanvas.h"
#include "platform/qt/U_QtPiattaforma.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>

std::string EstensioneMaiuscola(const std::string& file)
{
    // Only a dot after the last slash counts: "a/b.jpg" gives ".JPG", while "dir.v/file" and
    // "file" give "".
    const size_t barra = file.find_last_of("/\\");
    const size_t punto = file.find_last_of('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return "";
    std::string s = file.substr(punto);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

QImage DisegnaImmagine(const DisegnoEsportabile& d)
{
    QImage img(std::max(1, d.Larghezza), std::max(1, d.Altezza), QImage::Format_RGB32);
    img.fill(Colore(d.Sfondo));
    Uscita = 3;
    {
        // The canvas lives in its own block, so it is destroyed before Uscita is reset and the
        // image returned.
        TQtCanvas c(&img);
        if (d.Disegna) d.Disegna(&c, nullptr);
    }
    Uscita = 0;
    return img;
}

bool CopiaNegliAppunti(const DisegnoEsportabile& d)
{
    const QImage img = DisegnaImmagine(d);
    QClipboard* cb = QGuiApplication::clipboard();
    if (cb != nullptr) cb->setImage(img);
    // Success is judged by reading the image back from the clipboard; no clipboard or a null image
    // gives the message and false.
    if (cb == nullptr || cb->image().isNull()) {
        VSShowMessage("Copiatura negli Appunti fallita!");
        return false;
    }
    return true;
}

bool SalvaBitmap(const DisegnoEsportabile& d, const std::string& file)
{
    const QImage img = DisegnaImmagine(d);
    // Only .BMP goes through Qt; otherwise the rows are packed 24-bit RGB and bytesPerLine is
    // passed as the stride, since rows may be padded.
    if (EstensioneMaiuscola(file) == ".BMP") return img.save(ToQString(file), "BMP");
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    return SalvaJpeg(file, rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()));
}

bool SalvaMetafile(const DisegnoEsportabile& d, const std::string& file)
{
    const int w = std::max(1, d.Larghezza), h = std::max(1, d.Altezza);
    QImage misura(w, h, QImage::Format_RGB32);
    // A canvas over a scratch image measures for the metafile; Mappa sets the mapping on it before
    // Disegna draws into the metafile.
    TQtCanvas misuratore(&misura);
    TMetafileCanvas wmf(w, h, &misuratore);
    Uscita = 3;
    if (d.Mappa) d.Mappa(&misuratore);
    if (d.Disegna) d.Disegna(&wmf, nullptr);
    Uscita = 0;
    return wmf.Salva(file);
}

bool SalvaDxf(const DisegnoEsportabile& d, const std::string& file)
{
    QImage img(std::max(1, d.Larghezza), std::max(1, d.Altezza), QImage::Format_RGB32);
    img.fill(Qt::white);
    Uscita = 2;
    bool ok = false;
    {
        TQtCanvas c(&img);
        // For DXF Disegna receives the file name and writes the file itself, its return being the
        // result; the white image only gives it a canvas.
        ok = d.Disegna && d.Disegna(&c, &file);
    }
    Uscita = 0;
    return ok;
}

bool SalvaDisegno(const DisegnoEsportabile& d, const std::string& file)
{
    const std::string ext = EstensioneMaiuscola(file);
    if (ext == ".DXF") return SalvaDxf(d, file);
    if (ext == ".WMF") return SalvaMetafile(d, file);
    return SalvaBitmap(d, file);
}

void EsportaDisegno(const DisegnoEsportabile& d, std::string& file)
{
    OpzioniSceltaFile opz;
    opz.filtro = "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg";
    opz.estensione = "dxf";
    opz.nome = file;
    opz.chiediSovrascrittura = true;
    std::string scelto;
    // A cancelled choice returns at once and leaves the caller's name unchanged.
    if (!ScegliFileDaSalvare(opz, scelto)) return;
    file = scelto;
    if (!SalvaDisegno(d, scelto)) VSShowMessage("Impossibile scrivere il file " + scelto);
}
