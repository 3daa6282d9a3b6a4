#include "drawing/U_OpzioniGL.h"

#include "geometry/U_Numerici.h"

#include <cmath>

GLfloat4::GLfloat4(TColor c, float alpha)
    : r(static_cast<float>(c & 0xFF) / 255.0f),
      g(static_cast<float>((c >> 8) & 0xFF) / 255.0f),
      b(static_cast<float>((c >> 16) & 0xFF) / 255.0f),
      a(alpha)
{
}

GLfloat4 GLColor(int indice)
{
    static const GLfloat4 kPalette[13] = {
        {1.0f, 1.0f, 1.0f, 1.0f},   // white
        {1.0f, 0.0f, 0.0f, 1.0f},   // red
        {0.0f, 0.0f, 1.0f, 1.0f},   // blue
        {0.0f, 0.0f, 0.7f, 1.0f},   // dark blue
        {0.0f, 1.0f, 0.0f, 1.0f},   // green
        {0.0f, 0.7f, 0.0f, 1.0f},   // dark green
        {1.0f, 1.0f, 0.0f, 1.0f},   // yellow
        {0.0f, 1.0f, 1.0f, 1.0f},   // cyan
        {1.0f, 0.0f, 1.0f, 1.0f},   // magenta
        {0.5f, 0.5f, 0.5f, 1.0f},   // grey
        {0.7f, 0.7f, 0.7f, 1.0f},   // light grey
        {0.0f, 0.0f, 0.0f, 1.0f},   // black
        {0.68f, 0.37f, 0.37f, 0.5f} // brown, half transparent
    };
    if (indice < 0 || indice > 12) return GLfloat4();
    return kPalette[indice];
}

double ArcTanR(double x, double y)
{
    constexpr double kZero = 1e-7;
    if (std::fabs(y) < kZero) {
        if (std::fabs(x) < kZero) return 0.0;
        return x > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    }
    if (y > 0.0) {
        if (std::fabs(x) < kZero) return 0.0;
        return x > 0.0 ? std::atan(x / y) : 2.0 * kPi - std::atan(-x / y);
    }
    if (std::fabs(x) < kZero) return kPi;
    return x > 0.0 ? kPi - std::atan(-x / y) : std::atan(x / y) + kPi;
}

double ArcTan(double x, double y)
{
    return ArcTanR(x, y) * 57.29577951308232;
}

cPoint3D OrtoZ(cPoint3D v)
{
    if (v.x == 0.0 && v.y == 0.0) return cPoint3D(0.0, -1.0, 0.0);
    if (v.x == 0.0) return v.y > 0.0 ? cPoint3D(-1.0, 0.0, 0.0) : cPoint3D(1.0, 0.0, 0.0);
    if (v.y == 0.0) return v.x > 0.0 ? cPoint3D(0.0, 1.0, 0.0) : cPoint3D(0.0, -1.0, 0.0);
    // Divided by the full length: shorter than 1 when v is not horizontal.
    return cPoint3D(-v.y, v.x, 0.0) / v.Norm();
}

std::vector<cPoint3D> PuntiArco(float r, float a0, float a1, float z, int n)
{
    std::vector<cPoint3D> p;
    if (n <= 0) return p;
    const float passo = (a1 - a0) / static_cast<float>(n);
    p.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(a0 + static_cast<float>(i) * passo) * kPi / 180.0;
        p.emplace_back(static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t)), z);
    }
    return p;
}
