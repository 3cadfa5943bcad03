#include "backend/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "backend/png_rows.h"

namespace backend {

namespace {

// One new pixel along an axis: the first source pixel it draws on and each one's weight.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// The taps of `to` new pixels over `from` source pixels.
std::vector<Taps> tapsFor(int from, int to) {
    std::vector<Taps> taps(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        Taps& t = taps[static_cast<size_t>(i)];
        if (step >= 1) {  // shrinking: the area each new pixel covers
            const double a = i * step, b = a + step;
            t.first = static_cast<int>(std::floor(a));
            const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
            for (int s = t.first; s <= last; ++s) {
                const double cover = std::min(b, s + 1.0) - std::max(a, static_cast<double>(s));
                t.weights.push_back(static_cast<float>(cover / step));
            }
        } else {  // growing: between the two nearest source pixels
            const double c = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
            t.first = std::min(static_cast<int>(std::floor(c)), std::max(0, from - 2));
            const auto f = static_cast<float>(c - t.first);
            t.weights = from > 1 ? std::vector<float>{1 - f, f} : std::vector<float>{1};
        }
    }
    return taps;
}

// The rows of a surface, and its pixels read as ARGB8888 values.
struct Plane {
    SDL_Surface* s;
    const Uint8* bytes(int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch; }
    const Uint32* row(int y) const { return reinterpret_cast<const Uint32*>(bytes(y)); }
    Uint32* row(int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    }
};

// Pixel readers for the formats a PNG decodes to, so that the decoded picture is scaled where
// it lies instead of being copied into ARGB8888 first (a backdrop's copy is 13 MB).
struct ReadArgb {
    static Uint32 at(const Uint8* row, int x) { return reinterpret_cast<const Uint32*>(row)[x]; }
};
struct ReadAbgr {  // bytes r, g, b, a
    static Uint32 at(const Uint8* row, int x) {
        const Uint8* p = row + x * 4;
        return Uint32{p[3]} << 24 | Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2];
    }
};
struct ReadRgb {  // bytes r, g, b; opaque
    static Uint32 at(const Uint8* row, int x) {
        const Uint8* p = row + x * 3;
        return 0xff000000u | Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2];
    }
};

// Source columns [fromX, fromX + fromW) of a band of rows, made into output columns
// [toX, toX + toW).
struct Piece {
    int fromX = 0, fromW = 0, toX = 0, toW = 0;
    std::vector<Taps> across;
};

Piece piece(int fromX, int fromW, int toX, int toW) {
    Piece p{fromX, fromW, toX, toW, {}};
    if (fromW > 0 && toW > 0) p.across = tapsFor(fromW, toW);
    return p;
}

// Scales source rows [fromY, fromY + fromH) into output rows [toY, toY + toH), each piece
// across on its own, in premultiplied alpha. One output row is made at a time, for every piece,
// so the source rows are read in order, a few at once (a PNG read row by row keeps only those).
template <class Read, class Rows>
void scaleBand(Rows& in, int fromY, int fromH, Plane& out, int toY, int toH,
               const std::vector<Piece>& pieces) {
    if (fromH <= 0 || toH <= 0) return;
    const std::vector<Taps> down = tapsFor(fromH, toH);
    std::vector<float> line;
    for (int y = 0; y < toH; ++y) {
        const Taps& v = down[static_cast<size_t>(y)];
        for (const Piece& p : pieces) {
            if (p.fromW <= 0 || p.toW <= 0) continue;
            // The source rows this new row covers, weighted together.
            line.assign(static_cast<size_t>(p.fromW) * 4, 0.0f);
            for (size_t k = 0; k < v.weights.size(); ++k) {
                const Uint8* src = in.bytes(fromY + v.first + static_cast<int>(k));
                const float wv = v.weights[k];
                for (int x = 0; x < p.fromW; ++x) {
                    const Uint32 px = Read::at(src, p.fromX + x);
                    const float a = static_cast<float>(px >> 24);
                    const float pa = wv * a / 255.0f;
                    float* l = &line[static_cast<size_t>(x) * 4];
                    l[0] += pa * static_cast<float>(px & 0xff);
                    l[1] += pa * static_cast<float>((px >> 8) & 0xff);
                    l[2] += pa * static_cast<float>((px >> 16) & 0xff);
                    l[3] += wv * a;
                }
            }
            Uint32* dst = out.row(toY + y) + p.toX;
            for (int x = 0; x < p.toW; ++x) {
                const Taps& h = p.across[static_cast<size_t>(x)];
                float c[4] = {0, 0, 0, 0};
                for (size_t k = 0; k < h.weights.size(); ++k) {
                    const float* l = &line[static_cast<size_t>(h.first + static_cast<int>(k)) * 4];
                    for (int i = 0; i < 4; ++i)
                        c[i] += h.weights[k] * l[i];
                }
                const float a = std::clamp(c[3], 0.0f, 255.0f);
                const auto channel = [&](float premultiplied) {
                    return a > 0 ? static_cast<Uint32>(
                                       std::clamp(premultiplied * 255.0f / a, 0.0f, 255.0f) + 0.5f)
                                 : 0u;
                };
                dst[x] = (static_cast<Uint32>(a + 0.5f) << 24) | (channel(c[2]) << 16) |
                         (channel(c[1]) << 8) | channel(c[0]);
            }
        }
    }
}

// The bands and pieces of a picture of sw x sh made at w x h: the whole of it, or for a
// nine-sliced picture (source border `slice`, drawn `border` wide) its three bands of three.
struct Layout {
    int sy[4] = {}, dy[4] = {};
    int bands = 1;
    std::vector<Piece> pieces;
};

Layout layoutOf(int sw, int sh, int w, int h, int slice, int border) {
    Layout l;
    const int s = std::min({slice, sw / 2, sh / 2});
    const int b = s > 0 ? std::min({border, w / 2, h / 2}) : 0;
    if (s <= 0 || b <= 0) {
        l.sy[1] = sh;
        l.dy[1] = h;
        l.pieces.push_back(piece(0, sw, 0, w));
        return l;
    }
    l.bands = 3;
    const int sx[4] = {0, s, sw - s, sw}, dx[4] = {0, b, w - b, w};
    const int sy[4] = {0, s, sh - s, sh}, dy[4] = {0, b, h - b, h};
    for (int i = 0; i < 4; ++i) {
        l.sy[i] = sy[i];
        l.dy[i] = dy[i];
    }
    for (int i = 0; i < 3; ++i)
        l.pieces.push_back(piece(sx[i], sx[i + 1] - sx[i], dx[i], dx[i + 1] - dx[i]));
    return l;
}

// The most source rows one output row of the layout draws on, and one more.
int rowsAtOnce(const Layout& l) {
    int most = 2;
    for (int j = 0; j < l.bands; ++j) {
        const int from = l.sy[j + 1] - l.sy[j], to = l.dy[j + 1] - l.dy[j];
        if (from > 0 && to > 0) most = std::max(most, (from + to - 1) / to + 2);
    }
    return most;
}

template <class Read, class Rows>
void scaleAll(Rows& in, Plane& out, const Layout& l) {
    for (int j = 0; j < l.bands; ++j)
        scaleBand<Read>(in, l.sy[j], l.sy[j + 1] - l.sy[j], out, l.dy[j], l.dy[j + 1] - l.dy[j],
                        l.pieces);
}

SDL_Surface* blankOutput(int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, 0);
    return out;
}

void mirror(SDL_Surface* s) {
    Plane p{s};
    for (int y = 0; y < s->h; ++y)
        std::reverse(p.row(y), p.row(y) + s->w);
}

// A surface's rows, for the scaler.
struct SurfaceRows {
    Plane plane;
    const Uint8* bytes(int y) const { return plane.bytes(y); }
};

// The scaler for a source's format, or null when it must be converted first.
using ScaleFn = void (*)(SurfaceRows&, Plane&, const Layout&);
ScaleFn scalerFor(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
            return scaleAll<ReadArgb, SurfaceRows>;
        case SDL_PIXELFORMAT_ABGR8888:
            return scaleAll<ReadAbgr, SurfaceRows>;
        case SDL_PIXELFORMAT_RGB24:
            return scaleAll<ReadRgb, SurfaceRows>;
        default:
            return nullptr;
    }
}

}  // namespace

SDL_Surface* scalePicture(SDL_Surface* source, int w, int h, int slice, int border, bool flipX) {
    if (!source || w <= 0 || h <= 0) return nullptr;
    const bool same = w == source->w && h == source->h && (slice <= 0 || border == slice);
    // A source in a format the scaler reads is read where it is (a full-screen picture is
    // 8 MB: a copy of it would count in the peak).
    ScaleFn scale = scalerFor(source->format->format);
    SDL_Surface* in =
        scale && !same ? source : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!in) return nullptr;
    if (same) {
        if (flipX) mirror(in);
        return in;
    }
    if (!scale) scale = scaleAll<ReadArgb, SurfaceRows>;
    SDL_Surface* out = blankOutput(w, h);
    if (out) {
        Plane dst{out};
        SurfaceRows rows{Plane{in}};
        scale(rows, dst, layoutOf(in->w, in->h, w, h, slice, border));
        if (flipX) mirror(out);
    }
    if (in != source) SDL_FreeSurface(in);
    return out;
}

SDL_Surface* scalePng(const std::vector<uint8_t>& file, int w, int h, int slice, int border,
                      bool flipX) {
    if (w <= 0 || h <= 0) return nullptr;
    // The rows are opened twice: first for the picture's size, then keeping as many rows as
    // the layout needs.
    std::unique_ptr<PngRows> probe = PngRows::open(file, 1);
    if (!probe) return nullptr;
    const int sw = probe->width(), sh = probe->height();
    probe.reset();
    if (w == sw && h == sh && (slice <= 0 || border == slice)) return nullptr;  // a copy: whole
    const Layout layout = layoutOf(sw, sh, w, h, slice, border);
    std::unique_ptr<PngRows> rows = PngRows::open(file, rowsAtOnce(layout));
    if (!rows) return nullptr;
    SDL_Surface* out = blankOutput(w, h);
    if (!out) return nullptr;
    Plane dst{out};
    if (rows->hasAlpha())
        scaleAll<ReadAbgr>(*rows, dst, layout);
    else
        scaleAll<ReadRgb>(*rows, dst, layout);
    if (rows->failed()) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    if (flipX) mirror(out);
    return out;
}

}  // namespace backend
