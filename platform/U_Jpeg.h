#pragma once
// JPEG encoding of an RGB image through libjpeg, with the library's default settings
// (quality 75, baseline, 4:2:0), into memory or a file.

#include <cstdint>
#include <string>
#include <vector>

// rgb: larghezza x altezza pixels, three bytes each (red, green, blue), rows top to bottom,
// riga bytes apart. False (and nothing written) for an empty image or an encoder error.
[[nodiscard]] bool CodificaJpeg(const uint8_t* rgb, int larghezza, int altezza, int riga, std::vector<uint8_t>& out);
// The same into a file (written whole, or not at all).
[[nodiscard]] bool SalvaJpeg(const std::string& file, const uint8_t* rgb, int larghezza, int altezza, int riga);
