#include "drawing/U_VistaGL.h"

#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kGradi = 57.29577951308232;
constexpr double kRad = kPi / 180.0;
} // namespace

void VistaGL::Setta_drworld()
{
    const double hw = (xMaxDis - xMinDis) * 0.5 * opzioni.fattoreMargineX;
    const double hh = (yMaxDis - yMinDis) * 0.5 * opzioni.fattoreMargineY;
    semiAltezzaAdatta = aspect >= hw / std::max(hh, 1.0) ? hh : hw / aspect;
    // A drawing without extent (limits not set, a single point) still gets a volume.
    if (!(semiAltezzaAdatta > 0.0) || !std::isfinite(semiAltezzaAdatta)) semiAltezzaAdatta = 1.0;
}

void VistaGL::CalcolaVolume()
{
    Setta_drworld();
    semiAltezza = semiAltezzaAdatta * fattoreZoom;
    semiLarghezza = aspect * semiAltezza;
    unitaPixelY = 2.0 * semiAltezza / std::max(altezzaVp, 1);
    unitaPixelX = 2.0 * semiLarghezza / std::max(larghezzaVp, 1);
}

void VistaGL::AdattaTutto()
{
    fattoreZoom = 1.0;
    CalcolaVolume();
    centroVista.x = (xMinDis + xMaxDis) * 0.5;
    centroVista.y = (yMinDis + yMaxDis) * 0.5;
}

void VistaGL::LimitiDisegno()
{
    xMinDis = yMinDis = 1e20;
    xMaxDis = yMaxDis = -1e20;
    const cPoint3D& a = limitiMin;
    const cPoint3D& b = limitiMax;
    const cPoint3D angoli[8] = {
        {a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
        {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z},
    };
    for (const cPoint3D& p : angoli) {
        const cPoint3D q = MatrixRot(p);
        xMinDis = rmin(xMinDis, q.x);
        xMaxDis = rmax(xMaxDis, q.x);
        yMinDis = rmin(yMinDis, q.y);
        yMaxDis = rmax(yMaxDis, q.y);
    }
    opzioni.fattoreMargineX = 1.15;
    opzioni.fattoreMargineY = 1.15;
    centroVista.x = (xMinDis + xMaxDis) * 0.5;
    centroVista.y = (yMinDis + yMaxDis) * 0.5;
}

void VistaGL::SetView(TipoVista tipo, int calcola)
{
    tipoVista = tipo;
    switch (tipo) {
    case VistaPianta: direzioneVista = cPoint3D(0.0, 0.0, 1.0); break;
    case VistaFrontale: direzioneVista = cPoint3D(0.0, -1.0, 0.0); break;
    case VistaLaterale: direzioneVista = cPoint3D(1.0, 0.0, 0.0); break;
    case Vista3D: direzioneVista = cPoint3D(0.17, -1.0, 0.82); break;
    default: break;
    }
    if (calcola) CalcolaRotazioni();
}

void VistaGL::DirezionePianoLavoro()
{
    const double s = opzioni.vistaInversa ? -1.0 : 1.0;
    switch (tipoVista) {
    case VistaPianta: direzioneVista = cPoint3D(0.0, 0.0, s); break;
    case VistaFrontale: direzioneVista = cPoint3D(0.0, -s, 0.0); break;
    case VistaLaterale: direzioneVista = cPoint3D(s, 0.0, 0.0); break;
    case Vista3D: direzioneVista = cPoint3D(-s, -1.0, 1.0); break;
    default: break;
    }
}

void VistaGL::CalcolaRotazioni()
{
    const cPoint3D& d = direzioneVista;
    if (std::fabs(d.x) < 1e-7 && std::fabs(d.y) < 1e-7)
        rotZ = 0.0;
    else
        rotZ = ArcTan(d.x, d.y) + 180.0;
    const double n = d.Norm();
    const double cz = n > 0.0 ? std::clamp(d.z / n, -1.0, 1.0) : 1.0;
    rotX = -std::acos(cz) * kGradi;
}

cPoint3D VistaGL::RuotaX(cPoint3D p) const
{
    const double c = std::cos(rotX * kRad);
    const double s = std::sin(rotX * kRad);
    return cPoint3D(p.x, p.y * c - p.z * s, p.y * s + p.z * c);
}

cPoint3D VistaGL::RuotaZ(cPoint3D p) const
{
    const double c = std::cos(rotZ * kRad);
    const double s = std::sin(rotZ * kRad);
    return cPoint3D(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
}

cPoint3D VistaGL::MatrixRot(cPoint3D p) const
{
    const double cx = std::cos(rotX * kRad), sx = std::sin(rotX * kRad);
    const double cz = std::cos(rotZ * kRad), sz = std::sin(rotZ * kRad);
    const double yz = p.x * sz + p.y * cz;
    return cPoint3D(p.x * cz - p.y * sz, yz * cx - p.z * sx, yz * sx + p.z * cx);
}

cPoint3D VistaGL::MatrixRotInv(cPoint3D p) const
{
    const double cx = std::cos(rotX * kRad), sx = std::sin(rotX * kRad);
    const double cz = std::cos(rotZ * kRad), sz = std::sin(rotZ * kRad);
    return cPoint3D(p.x * cz + p.y * sz * cx + p.z * sz * sx,
                    -p.x * sz + p.y * cz * cx + p.z * cz * sx,
                    -p.y * sx + p.z * cx);
}

cPoint3D VistaGL::Normale(cPoint3D a, cPoint3D b, cPoint3D c)
{
    return (b - a) ^ (c - a);
}

cPointR VistaGL::DpToLpOpenGL(int x, int y) const
{
    return cPointR(x * unitaPixelX - semiLarghezza + centroVista.x, semiAltezza - y * unitaPixelY + centroVista.y);
}

cPoint3D VistaGL::DpToLpPiano(int x, int y) const
{
    const cPointR p = DpToLpOpenGL(x, y);
    switch (tipoVista) {
    case VistaPianta: return cPoint3D(p.x, p.y, 0.0);
    case VistaFrontale: return cPoint3D(p.x, 0.0, p.y);
    case VistaLaterale: return cPoint3D(0.0, p.x, p.y);
    default: return cPoint3D();
    }
}

void VistaGL::InitZoomFinestra(int x, int y)
{
    trascinaZoomFinestra = 1;
    zoomFinestraVisibile = 1;
    zfInizioX = zfFineX = x;
    zfInizioY = zfFineY = y;
}

void VistaGL::CalcolaZoomFinestra()
{
    zfX1 = zfInizioX * unitaPixelX - semiLarghezza;
    zfY1 = semiAltezza - zfInizioY * unitaPixelY;
    zfX2 = zfFineX * unitaPixelX - semiLarghezza;
    zfY2 = semiAltezza - zfFineY * unitaPixelY;
}

void VistaGL::Effettua_Zoom_Finestra(int x, int y)
{
    DisarmaComando();
    trascinaZoomFinestra = 0;
    zoomFinestraVisibile = 0;
    zfFineX = x;
    zfFineY = y;
    // The rectangle as released, not as last drawn.
    CalcolaZoomFinestra();
    const double hx = std::fabs(zfX2 - zfX1) * 0.5;
    const double hy = std::fabs(zfY2 - zfY1) * 0.5;
    const double z = std::max(hx / aspect, hy) / semiAltezzaAdatta;
    // A click without a drag would make the volume empty.
    if (!(z > 0.0) || !std::isfinite(z)) return;
    centroVista.x += (zfX1 + zfX2) * 0.5;
    centroVista.y += (zfY1 + zfY2) * 0.5;
    fattoreZoom = z;
}

double VistaGL::ZOcchioCentro() const
{
    const cPoint3D c = (limitiMin + limitiMax) * 0.5;
    if (opzioni.rotazioneAutoZoom) return MatrixRot(c).z - centroVista.z;
    return c.z - centroVista.z;
}

ParametriProspettiva VistaGL::Prospettiva3D() const
{
    ParametriProspettiva p;
    p.fovy = 100.0;
    p.aspect = aspect > 0.0 && std::isfinite(aspect) ? aspect : 1.0;
    const double tanMezzo = std::tan(p.fovy * 0.5 * kRad);
    const double d = std::max(semiAltezza, 1e-9) / tanMezzo;
    const double r = std::max((limitiMax - limitiMin).Norm() * 0.5, 1e-6);
    p.zFar = d + r;
    p.zNear = std::max(d - r, p.zFar * 1e-3);
    p.spostamento = -d - ZOcchioCentro();
    return p;
}
