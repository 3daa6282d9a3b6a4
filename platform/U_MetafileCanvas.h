#pragma once
// A canvas that writes a placeable Windows metafile (WMF). The drawing's logical coordinates
// are turned into device pixels by the canvas's own mapping, so the metafile holds a picture
// of larghezza x altezza pixels at 96 pixels per inch (text mode), with GDI pens, brushes and
// logical fonts created and selected as the drawing changes them. Texts are measured by a
// canvas given for the purpose (a screen or image canvas with the same mapping), or estimated.

#include "platform/U_Canvas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TMetafileCanvas : public TCanvas {
public:
    TMetafileCanvas(int larghezza, int altezza, TCanvas* misuratore = nullptr);

    void LineTo(int x, int y) override;
    void Polyline(const TPoint* pts, int count) override;
    void Polygon(const TPoint* pts, int count) override;
    void PolyBezier(const TPoint* pts, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    int GetDeviceCaps(int index) const override;

    // The complete file: placeable header, metafile header, records, end record.
    std::vector<uint8_t> Dati() const;
    // Writes the file (whole or not at all).
    [[nodiscard]] bool Salva(const std::string& file) const;

private:
    struct Stato {
        TPen pen;
        TBrush brush;
        TFont font;
        bool conPenna = false, conPennello = false, conFont = false;
    };
    void Record(uint16_t funzione, const std::vector<int16_t>& parametri);
    void RecordByte(uint16_t funzione, const std::vector<uint8_t>& parametri);
    int NuovoOggetto();
    void Seleziona(int& attuale, int nuovo);
    void PreparaPenna();
    void PreparaPennello();
    void PreparaFont();
    void PreparaStato();
    int16_t X(int x, int y) const;
    int16_t Y(int x, int y) const;
    void Punti(const TPoint* pts, int count, std::vector<int16_t>& out) const;

    int larghezza_, altezza_;
    TCanvas* misuratore_;
    std::vector<uint16_t> parole_;    // records, in 16-bit words
    uint32_t maxRecord_ = 3;
    std::array<bool, 16> oggetti_{};  // object table slots in use
    int nOggetti_ = 0;
    int penna_ = -1, pennello_ = -1, font_ = -1;
    Stato stato_;
    int bkMode_ = -1, rop_ = -1, align_ = -1;
    TColor coloreTesto_ = -1, coloreSfondo_ = -1;
};
