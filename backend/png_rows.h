// A PNG decoded a few rows at a time, for scaling it without ever holding all of its pixels: a
// backdrop of 1440 x 2340 decodes to 10 MB, and the window draws it at a fraction of that. The
// rows come as bytes r, g, b (opaque pictures) or r, g, b, a, in order from the top; the last
// few stay readable, as many as the scaler asks to keep. Interlaced PNGs cannot be read so, and
// the browser build has no such decoder: `open` then answers null and the picture is decoded
// whole.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace backend {

class PngRows {
  public:
    // Rows of the PNG in `file` (which must outlive them), keeping the last `kept` readable.
    static std::unique_ptr<PngRows> open(const std::vector<uint8_t>& file, int kept);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    int width() const { return w_; }
    int height() const { return h_; }
    bool hasAlpha() const { return channels_ == 4; }
    // Row `y`'s bytes, decoding up to it. A row older than the kept ones, or a damaged file,
    // gives a row of zeros and sets `failed`.
    const Uint8* bytes(int y);
    bool failed() const { return failed_; }

  private:
    PngRows() = default;
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    int w_ = 0, h_ = 0, channels_ = 0;
    int next_ = 0;  // the next row to decode
    bool failed_ = false;
    std::vector<std::vector<Uint8>> ring_;
};

}  // namespace backend
