#include "platform/U_Jpeg.h"

#include "platform/U_File.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace {

struct ErroreJpeg {
    jpeg_error_mgr pub;
    std::jmp_buf salto;
};

void EsciErrore(j_common_ptr info)
{
    auto* e = reinterpret_cast<ErroreJpeg*>(info->err);
    std::longjmp(e->salto, 1);
}

void NessunMessaggio(j_common_ptr) {}

// Runs the compression; kept apart so that no object with a destructor lives across setjmp.
bool Comprimi(const uint8_t* rgb, int w, int h, int riga, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct cinfo{};
    ErroreJpeg err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = EsciErrore;
    err.pub.output_message = NessunMessaggio;
    if (setjmp(err.salto)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = const_cast<JSAMPROW>(rgb + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(riga));
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool CodificaJpeg(const uint8_t* rgb, int larghezza, int altezza, int riga, std::vector<uint8_t>& out)
{
    if (rgb == nullptr || larghezza <= 0 || altezza <= 0 || riga < larghezza * 3 || larghezza > 65500 ||
        altezza > 65500)
        return false;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Comprimi(rgb, larghezza, altezza, riga, &buffer, &size);
    if (ok && buffer != nullptr) out.assign(buffer, buffer + size);
    std::free(buffer);
    return ok && size > 0;
}

bool SalvaJpeg(const std::string& file, const uint8_t* rgb, int larghezza, int altezza, int riga)
{
    std::vector<uint8_t> dati;
    if (!CodificaJpeg(rgb, larghezza, altezza, riga, dati)) return false;
    return SalvaSicuro(file, [&](FILE* f) { return std::fwrite(dati.data(), 1, dati.size(), f) == dati.size(); });
}
