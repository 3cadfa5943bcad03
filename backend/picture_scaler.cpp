#include "backend/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Scales the source rectangle `from` into the rectangle `to` of `out`, in premultiplied alpha.
template <class Read>
void scaleRegion(const Plane& in, const SDL_Rect& from, Plane& out, const SDL_Rect& to) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const std::vector<Taps> across = tapsFor(from.w, to.w), down = tapsFor(from.h, to.h);
    std::vector<float> line(static_cast<size_t>(from.w) * 4);
    for (int y = 0; y < to.h; ++y) {
        // The source rows this new row covers, weighted together.
        std::fill(line.begin(), line.end(), 0.0f);
        const Taps& v = down[static_cast<size_t>(y)];
        for (size_t k = 0; k < v.weights.size(); ++k) {
            const Uint8* src = in.bytes(from.y + v.first + static_cast<int>(k));
            const float wv = v.weights[k];
            for (int x = 0; x < from.w; ++x) {
                const Uint32 p = Read::at(src, from.x + x);
                const float a = static_cast<float>(p >> 24);
                const float pa = wv * a / 255.0f;
                float* l = &line[static_cast<size_t>(x) * 4];
                l[0] += pa * static_cast<float>(p & 0xff);
                l[1] += pa * static_cast<float>((p >> 8) & 0xff);
                l[2] += pa * static_cast<float>((p >> 16) & 0xff);
                l[3] += wv * a;
            }
        }
        Uint32* dst = out.row(to.y + y) + to.x;
        for (int x = 0; x < to.w; ++x) {
            const Taps& h = across[static_cast<size_t>(x)];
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

void mirror(SDL_Surface* s) {
    Plane p{s};
    for (int y = 0; y < s->h; ++y)
        std::reverse(p.row(y), p.row(y) + s->w);
}

// The reader for a source's format, or null when it must be converted first.
using ScaleFn = void (*)(const Plane&, const SDL_Rect&, Plane&, const SDL_Rect&);
ScaleFn scalerFor(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
            return scaleRegion<ReadArgb>;
        case SDL_PIXELFORMAT_ABGR8888:
            return scaleRegion<ReadAbgr>;
        case SDL_PIXELFORMAT_RGB24:
            return scaleRegion<ReadRgb>;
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
    if (!scale) scale = scaleRegion<ReadArgb>;
    auto release = [&] {
        if (in != source) SDL_FreeSurface(in);
    };
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        release();
        return nullptr;
    }
    SDL_FillRect(out, nullptr, 0);
    Plane src{in}, dst{out};
    const int sw = in->w, sh = in->h;
    const int s = std::min({slice, sw / 2, sh / 2});
    const int b = s > 0 ? std::min({border, w / 2, h / 2}) : 0;
    if (s <= 0 || b <= 0) {
        scale(src, {0, 0, sw, sh}, dst, {0, 0, w, h});
    } else {
        const int sx[4] = {0, s, sw - s, sw}, sy[4] = {0, s, sh - s, sh};
        const int dx[4] = {0, b, w - b, w}, dy[4] = {0, b, h - b, h};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                scale(src, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, dst,
                      {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }
    release();
    if (flipX) mirror(out);
    return out;
}

}  // namespace backend
