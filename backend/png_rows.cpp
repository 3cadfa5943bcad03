#include "backend/png_rows.h"

#if MARUBEL_PNG_ROWS
#include <png.h>

#include <csetjmp>
#include <cstring>
#endif

namespace backend {

#if MARUBEL_PNG_ROWS

namespace {

// The file's bytes, handed to libpng as it reads.
struct Source {
    const std::vector<uint8_t>* file;
    size_t at = 0;
};

void readFrom(png_structp png, png_bytep out, png_size_t n) {
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    if (s->at + n > s->file->size()) png_error(png, "the file ends early");
    std::memcpy(out, s->file->data() + s->at, n);
    s->at += n;
}

// A damaged file is told by the answer, not on the terminal: the error jumps straight back.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void quietWarning(png_structp, png_const_charp) {}

// libpng reports a damaged file by jumping back to where setjmp was called; these calls set it
// right around the libpng calls, with nothing of C++ in between to unwind.
bool readHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);  // palette, grey under 8 bits and a transparent colour: 8-bit channels
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    return true;
}

bool readRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

}  // namespace

struct PngRows::Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Source source;
    ~Decoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

std::unique_ptr<PngRows> PngRows::open(const std::vector<uint8_t>& file, int kept) {
    std::unique_ptr<PngRows> rows(new PngRows);
    rows->decoder_ = std::make_unique<Decoder>();
    Decoder& d = *rows->decoder_;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!d.png) return nullptr;
    d.info = png_create_info_struct(d.png);
    if (!d.info) return nullptr;
    d.source.file = &file;
    png_set_read_fn(d.png, &d.source, readFrom);
    if (!readHeader(d.png, d.info)) return nullptr;
    rows->w_ = static_cast<int>(png_get_image_width(d.png, d.info));
    rows->h_ = static_cast<int>(png_get_image_height(d.png, d.info));
    rows->channels_ = png_get_channels(d.png, d.info);
    if (rows->channels_ != 3 && rows->channels_ != 4) return nullptr;
    if (png_get_rowbytes(d.png, d.info) != static_cast<size_t>(rows->w_) * rows->channels_)
        return nullptr;
    rows->ring_.assign(static_cast<size_t>(std::max(1, kept)),
                       std::vector<Uint8>(static_cast<size_t>(rows->w_) * rows->channels_));
    return rows;
}

const Uint8* PngRows::bytes(int y) {
    const size_t kept = ring_.size();
    std::vector<Uint8>& slot = ring_[static_cast<size_t>(y) % kept];
    if (y < next_ - static_cast<int>(kept) || y >= h_) failed_ = true;
    while (!failed_ && next_ <= y) {
        if (!readRow(decoder_->png, ring_[static_cast<size_t>(next_) % kept].data()))
            failed_ = true;
        ++next_;
    }
    if (failed_) std::fill(slot.begin(), slot.end(), Uint8{0});
    return slot.data();
}

#else

struct PngRows::Decoder {};

std::unique_ptr<PngRows> PngRows::open(const std::vector<uint8_t>&, int) {
    return nullptr;
}

const Uint8* PngRows::bytes(int) {
    failed_ = true;
    return nullptr;
}

#endif

PngRows::~PngRows() = default;

}  // namespace backend
