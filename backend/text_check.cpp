#include "backend/text_check.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"

namespace backend {

// A region of drawn pixels, ARGB, addressed in device pixels.
struct TextCheck::Pixels {
    SDL_Rect region{};
    std::vector<Uint32> argb;
    // There is no bounds check: x and y must lie within the region, whose first pixel is at
    // region.x, region.y rather than at 0, 0.
    Uint32 at(int x, int y) const {
        return argb[static_cast<size_t>(y - region.y) * static_cast<size_t>(region.w) +
                    static_cast<size_t>(x - region.x)];
    }
};

namespace {

constexpr int kInk = 64;     // coverage (of 255) that counts as a glyph's ink
constexpr int kCover = 128;  // alpha of what is drawn in front that hides a glyph pixel
// A glyph's inner pixels, where its colour shows whole (the text's colour as drawn, not its
// blend with the ground at the edges); thin strokes of small texts may have few of them, and
// then their most covered pixels count.
constexpr int kCore = 240, kCoreFallback = 192;
constexpr int kFewestCore = 24;
// From the first share up, a text counts as hidden and is skipped; above the second it is reported
// as partly covered. With 30 of 200 inner pixels covered the share is 0.15, which is a fault.
constexpr float kHiddenShare = 0.9f, kCoveredShare = 0.05f;

// Undoes the sRGB curve so that luminance adds up linear light. The shift picks the channel: 16
// for red, 8 for green, 0 for blue.
double channel(Uint32 argb, int shift) {
    double c = ((argb >> shift) & 0xff) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Uint32 argb) {
    return 0.2126 * channel(argb, 16) + 0.7152 * channel(argb, 8) + 0.0722 * channel(argb, 0);
}

// Runs from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05), whichever of
// the two comes first.
double contrastRatio(Uint32 a, Uint32 b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int alphaOf(Uint32 argb) {
    return static_cast<int>(argb >> 24);
}

std::string pathOf(const engine::GameObject* o) {
    if (!o) return "(no object)";
    std::string path = o->name();
    for (const engine::GameObject* p = o->parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

bool isUnder(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The smallest whole-pixel rectangle around both, widened by the margin. An extent from 10.4 to
// 30.6 with margin 2 starts at 10 - 2 = 8 and is 31 + 2 - 8 = 25 wide.
SDL_Rect around(const SDL_FRect& a, const SDL_FRect& b, int margin) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    int x = static_cast<int>(std::floor(x0)) - margin,
        y = static_cast<int>(std::floor(y0)) - margin;
    return {x, y, static_cast<int>(std::ceil(x1)) + margin - x,
            static_cast<int>(std::ceil(y1)) + margin - y};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = a.intersect(b);
    return i.w > 0 && i.h > 0;
}

bool inside(const engine::Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// Which sides of `box` the ink reaches: the box's outermost pixel (touches) or past it (leaves).
// A text set against a side of its box by its alignment (left, right, top or bottom) may touch
// that side: the box's inset from its plate is the margin there.
void checkBox(const engine::DrawItem& d, const engine::Rect& ink, const engine::Rect& box,
              TextReading& r) {
    // Right and bottom are the last pixels inside, hence the - 1: a box at 10 that is 100 wide has
    // right = 109. Ink ending at 109 gives past = 0 (touches), at 110 it gives 1 (leaves), and a
    // negative value means the ink stays clear of that side.
    const int left = static_cast<int>(std::lround(box.x));
    const int top = static_cast<int>(std::lround(box.y));
    const int right = static_cast<int>(std::lround(box.x + box.w)) - 1;
    const int bottom = static_cast<int>(std::lround(box.y + box.h)) - 1;
    const int ix0 = static_cast<int>(ink.x), iy0 = static_cast<int>(ink.y);
    const int ix1 = ix0 + static_cast<int>(ink.w) - 1, iy1 = iy0 + static_cast<int>(ink.h) - 1;
    std::string leaves, touches;
    auto side = [&](const char* name, int past, bool setAgainst) {
        if (past < 0 || (past == 0 && setAgainst)) return;
        std::string& list = past > 0 ? leaves : touches;
        list += list.empty() ? name : std::string(", ") + name;
    };
    using A = engine::Text::Align;
    using V = engine::Text::VAlign;
    side("left", left - ix0, d.align == A::Left);
    side("right", ix1 - right, d.align == A::Right);
    side("top", top - iy0, d.valign == V::Top);
    side("bottom", iy1 - bottom, d.valign == V::Bottom);
    if (!leaves.empty()) r.faults.push_back("leaves its box (" + leaves + ")");
    if (!touches.empty()) r.faults.push_back("touches its box (" + touches + ")");
}

const engine::GameObject* rootOf(const engine::GameObject* o) {
    while (o && o->parent())
        o = o->parent();
    return o;
}

bool isAncestor(const engine::GameObject* a, const engine::GameObject* o) {
    for (const engine::GameObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// A picture or fill that hides what lies behind it (a tint or a faded one does not).
bool isSolid(const engine::DrawItem& d) {
    return d.kind != engine::DrawItem::Kind::Text && d.color.a >= 0.5f;
}

SDL_Rect pixelsOf(const engine::Rect& r) {
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    return {x, y, std::max(1, static_cast<int>(std::ceil(r.x + r.w)) - x),
            std::max(1, static_cast<int>(std::ceil(r.y + r.h)) - y)};
}

std::string figure(double v, int decimals) {
    // Rounds halves away from zero before printing, where printf alone would go to the even digit:
    // 2.5 with no decimals gives 3, not 2.
    double k = std::pow(10.0, decimals);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::round(v * k) / k);
    return buf;
}

}  // namespace

TextCheck::TextCheck(SDL_Renderer* sdl, Renderer& renderer, TextRules rules)
    : sdl_(sdl), renderer_(renderer), rules_(rules) {}

std::vector<TextReading> TextCheck::run(const engine::ScreenFrame& frame, engine::Viewport device,
                                        const engine::GameObject* under) {
    device_ = device;
    std::vector<TextReading> out;
    for (size_t i = 0; i < frame.items.size(); ++i) {
        const engine::DrawItem& d = frame.items[i];
        if (d.kind != engine::DrawItem::Kind::Text) continue;
        if (under && !isUnder(d.object, under)) continue;
        out.push_back(read(frame, i));
    }
    return out;
}

// Draws the strokes into a region of the screen (over the scene's ground, or over transparent
// pixels) and reads the pixels back.
TextCheck::Pixels TextCheck::paint(const SDL_Rect& region, const engine::ScreenFrame* ground,
                                   const std::vector<Stroke>& strokes) {
    Pixels px;
    px.region = region;
    px.argb.assign(static_cast<size_t>(region.w) * static_cast<size_t>(region.h), 0);
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, region.w, region.h);
    if (!target) return px;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, target);
    // Moves the region's corner to the texture's origin at scale 1: with region.x = 8, device
    // column 10 lands in texture column 2.
    const OutputMap out{1, static_cast<float>(-region.x), static_cast<float>(-region.y)};
    if (ground) {
        renderer_.drawGround(*ground, device_, out);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
        // Starting from alpha 0, blending builds up the alpha of what is drawn, so the result can
        // be read as coverage.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    for (const Stroke& s : strokes)
        renderer_.drawItem(*s.item, device_, out, s.part);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // This reads the current target, so it must come before the previous one is restored. Rows are
    // packed at 4 bytes a pixel, the layout that at() expects.
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.argb.data(), region.w * 4);
    SDL_SetRenderTarget(sdl_, previous);
    SDL_DestroyTexture(target);
    return px;
}

TextReading TextCheck::read(const engine::ScreenFrame& frame, size_t index) {
    const engine::DrawItem& d = frame.items[index];
    TextReading r;
    r.path = pathOf(d.object);
    r.text = d.text;
    const TextPlacement p = renderer_.placeText(d, OutputMap{1, 0, 0});
    const float ref = std::min(device_.width / 1080.0f, device_.height / 1920.0f);
    r.fontSize = p.nominalPixels / ref;
    r.drawnSize = p.pixels / ref;
    r.lineHeight = renderer_.texts().lineHeight(p.pixels) / ref;
    r.box = {p.box.x, p.box.y, p.box.w, p.box.h};
    r.outlineIsGround = p.style.outline > 0 && d.outlineColor.a >= 0.5f &&
                        p.style.outline >= rules_.outlineGroundShare * p.pixels;
    if (!p.texture) {
        r.skipped = "nothing drawn";
        return r;
    }
    if (d.color.a < 0.1f) {
        r.skipped = "faded out";
        return r;
    }
    const SDL_Rect region = around(p.dst, p.box, 2);

    // The glyphs' coverage, drawn alone and unclipped, gives the ink and its inner pixels.
    engine::DrawItem glyphs = d;
    glyphs.color.a = 1;
    glyphs.clip = engine::Rect{-1e6f, -1e6f, 2e6f, 2e6f};
    const Pixels mask = paint(region, nullptr, {{&glyphs, TextPart::Glyphs}});
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN, whole = 0;
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x) {
            const int a = alphaOf(mask.at(x, y));
            if (a >= kCore) ++whole;
            if (a >= kInk) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
    const int core = whole >= kFewestCore ? kCore : kCoreFallback;
    if (x0 > x1) {
        r.skipped = "no glyphs";
        return r;
    }
    r.ink = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
             static_cast<float>(y1 - y0 + 1)};
    const engine::Rect screen{0, 0, static_cast<float>(device_.width),
                              static_cast<float>(device_.height)};
    if (d.clip) {
        if (!overlaps(r.ink, *d.clip)) {
            r.skipped = "scrolled out of its list";
            return r;
        }
        if (r.ink.intersect(*d.clip) != r.ink) {
            r.skipped = "partly scrolled out of its list";
            return r;
        }
    }
    if (!overlaps(r.ink, screen)) {
        r.skipped = "off the screen";
        return r;
    }
    if (r.ink.intersect(screen) != r.ink) r.faults.push_back("leaves the screen");

    // What is drawn in front of the glyphs, and what is drawn there without them.
    std::vector<Stroke> front, without, with;
    for (size_t i = 0; i < frame.items.size(); ++i) {
        const engine::DrawItem* item = &frame.items[i];
        with.push_back({item, TextPart::Whole});
        if (i > index) front.push_back({item, TextPart::Whole});
        if (i != index)
            without.push_back({item, TextPart::Whole});
        else if (r.outlineIsGround)
            without.push_back({item, TextPart::Outline});
    }
    const Pixels cover = paint(region, nullptr, front);
    const Pixels drawn = paint(region, &frame, with);
    const Pixels ground = paint(region, &frame, without);
    int inner = 0, covered = 0;
    std::vector<double> ratios;
    for (int y = region.y; y < region.y + region.h; ++y)
        for (int x = region.x; x < region.x + region.w; ++x) {
            if (alphaOf(mask.at(x, y)) < core || !inside(screen, x, y)) continue;
            ++inner;
            if (alphaOf(cover.at(x, y)) >= kCover) {
                ++covered;
                continue;
            }
            ratios.push_back(contrastRatio(drawn.at(x, y), ground.at(x, y)));
        }
    const float coveredShare = inner > 0 ? static_cast<float>(covered) / inner : 0;
    if (coveredShare >= kHiddenShare) {
        r.skipped = "covered by what is drawn in front";
        return r;
    }
    if (coveredShare > kCoveredShare)
        r.faults.push_back("partly covered (" + figure(coveredShare * 100, 0) +
                           " % of its glyphs)");
    if (!ratios.empty()) {
        std::sort(ratios.begin(), ratios.end());
        r.contrast = static_cast<float>(ratios[ratios.size() / 10]);
    }

    if (r.lineHeight < rules_.minLineHeight - 0.05f)
        r.faults.push_back("line height " + figure(r.lineHeight, 1) + " below " +
                           figure(rules_.minLineHeight, 0));
    if (!ratios.empty() && r.contrast < rules_.minContrast)
        r.faults.push_back("contrast " + figure(r.contrast, 2) + ":1 below " +
                           figure(rules_.minContrast, 1) + ":1");
    if (p.pixels < p.nominalPixels)
        r.faults.push_back("shrunk from " + figure(r.fontSize, 0) + " to " +
                           figure(r.drawnSize, 0) + " to fit its box");
    if (!p.fits) r.faults.push_back("does not fit its box");
    checkBox(d, r.ink, r.box, r);
    checkSurroundings(frame, index, r);
    return r;
}

// The pixels an item covers, clip included (empty when it draws nothing).
engine::Rect TextCheck::areaOf(const engine::DrawItem& d) {
    bool clipExact = true;
    const SDL_Rect b = renderer_.bounds(d, device_, OutputMap{1, 0, 0}, &clipExact);
    return {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
            static_cast<float>(b.h)};
}

// How far each pixel of a region lies from the nearest glyph pixel, in pixels (a two-pass
// chamfer distance, within a few per cent of the straight-line one).
std::vector<float> TextCheck::glyphDistances(const engine::DrawItem& d, const SDL_Rect& region) {
    engine::DrawItem glyphs = d;
    glyphs.color.a = 1;
    glyphs.clip = engine::Rect{-1e6f, -1e6f, 2e6f, 2e6f};
    const Pixels mask = paint(region, nullptr, {{&glyphs, TextPart::Glyphs}});
    const int w = region.w, h = region.h;
    constexpr float kFar = 1e9f, kSide = 1, kCorner = 1.4142f;
    std::vector<float> dist(static_cast<size_t>(w) * static_cast<size_t>(h), kFar);
    auto at = [&](int x, int y) -> float& {
        return dist[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaOf(mask.at(region.x + x, region.y + y)) >= kInk) at(x, y) = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + kSide);
            if (y > 0) v = std::min(v, at(x, y - 1) + kSide);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + kCorner);
            if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + kCorner);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (x + 1 < w) v = std::min(v, at(x + 1, y) + kSide);
            if (y + 1 < h) v = std::min(v, at(x, y + 1) + kSide);
            if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + kCorner);
            if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + kCorner);
        }
    return dist;
}

// The plate a text is drawn on is the front-most solid item of its panel (the same root
// object) drawn before it that covers the middle of its glyphs; its neighbours are the other
// items of the panel drawn over that plate (the text's own ancestors aside: a label may hang
// below its button).
void TextCheck::checkSurroundings(const engine::ScreenFrame& frame, size_t index, TextReading& r) {
    const engine::DrawItem& d = frame.items[index];
    const float ref = std::min(device_.width / 1080.0f, device_.height / 1920.0f);
    const float margin = rules_.margin * ref;
    const engine::Rect screen{0, 0, static_cast<float>(device_.width),
                              static_cast<float>(device_.height)};
    const engine::Rect grown =
        engine::Rect{r.ink.x - margin, r.ink.y - margin, r.ink.w + 2 * margin, r.ink.h + 2 * margin}
            .intersect(screen);
    if (grown.w <= 0 || grown.h <= 0) return;
    Surroundings around{pixelsOf(grown), glyphDistances(d, pixelsOf(grown)), margin, d.clip};
    const engine::GameObject* root = rootOf(d.object);
    const engine::Vec2 middle = r.ink.center();
    size_t over = 0;
    for (size_t i = index; i-- > 0;) {
        const engine::DrawItem& item = frame.items[i];
        if (!isSolid(item) || rootOf(item.object) != root) continue;
        if (!areaOf(item).contains(middle)) continue;
        if (checkPlate(item, around, r)) {
            over = i + 1;
            break;
        }
    }
    std::string into, near;
    for (size_t i = over; i < frame.items.size(); ++i) {
        const engine::DrawItem& item = frame.items[i];
        if (i == index || rootOf(item.object) != root || item.object == d.object ||
            isAncestor(item.object, d.object) || isAncestor(d.object, item.object))
            continue;
        const bool text = item.kind == engine::DrawItem::Kind::Text;
        if (text ? item.color.a < 0.1f : !isSolid(item)) continue;
        if (!text && !overlaps(areaOf(item), grown)) continue;
        // Lines of two texts may sit as close as the lines of one: they only must not touch.
        const float keep = text ? 2 * ref : margin;
        const Pixels px = paint(around.region, nullptr, {{&item, TextPart::Whole}});
        bool inInk = false, inMargin = false;
        around.each([&](int x, int y, float distance) {
            if (distance > keep || alphaOf(px.at(x, y)) < kCover) return;
            (distance == 0 ? inInk : inMargin) = true;
        });
        const std::string name = item.object ? item.object->name() : "?";
        std::string& list = inInk ? into : near;
        if ((inInk || inMargin) && list.find(name) == std::string::npos)
            list += (list.empty() ? "" : ", ") + name;
    }
    if (!into.empty()) r.faults.push_back("runs into " + into);
    if (!near.empty()) r.faults.push_back("comes within the margin of " + near);
}

// The plate alone, over nothing: its ground is what lies under the glyphs (the middle alpha
// and luminance there). Within the margin of the glyphs the plate must go on as it is: no
// pixel much fainter (its edge or beyond) and, on a framed picture, none of its frame (a pixel
// darker than the ground by the frame contrast). Returns
// false when the glyphs lie over a hole of the picture rather than on it.
bool TextCheck::checkPlate(const engine::DrawItem& plate, const Surroundings& around,
                           TextReading& r) {
    // Drawn whole: where a list's view cuts the plate is not the plate's edge.
    engine::DrawItem whole = plate;
    whole.clip.reset();
    const Pixels px = paint(around.region, nullptr, {{&whole, TextPart::Whole}});
    std::vector<int> alphas;
    around.each([&](int x, int y, float distance) {
        if (distance == 0) alphas.push_back(alphaOf(px.at(x, y)));
    });
    if (alphas.empty()) return false;
    std::nth_element(alphas.begin(), alphas.begin() + alphas.size() / 2, alphas.end());
    const int ground = alphas[alphas.size() / 2];
    if (ground < kInk) return false;
    std::vector<double> lights;
    around.each([&](int x, int y, float distance) {
        if (distance == 0 && alphaOf(px.at(x, y)) >= ground)
            lights.push_back(luminance(px.at(x, y)));
    });
    std::nth_element(lights.begin(), lights.begin() + lights.size() / 2, lights.end());
    const double light = lights.empty() ? 0 : lights[lights.size() / 2];
    bool off = false, onFrame = false;
    around.each([&](int x, int y, float distance) {
        if (distance > around.margin) return;
        const Uint32 c = px.at(x, y);
        if (alphaOf(c) * 2 < ground) {
            off = true;
        } else if (plate.slice > 0) {
            // The house style frames its cards and buttons with a darker line; the lighter
            // shine across a button's face is no frame.
            onFrame |= (light + 0.05) / (luminance(c) + 0.05) >= rules_.frameContrast;
        }
    });
    if (off || onFrame) {
        const std::string name = plate.object ? plate.object->name() : "?";
        r.faults.push_back(std::string(off ? "reaches the edge of " : "reaches the frame of ") +
                           name + " (margin " + figure(rules_.margin, 0) + ")");
    }
    return true;
}

std::string readingJson(const TextReading& r) {
    auto rect = [](const engine::Rect& b) {
        return nlohmann::json::array(
            {std::lround(b.x), std::lround(b.y), std::lround(b.w), std::lround(b.h)});
    };
    // Rounding in double keeps the written number short: 4.567 with k = 100 becomes 4.57, without
    // the extra digits a float would bring along.
    auto rounded = [](float v, double k) { return std::round(static_cast<double>(v) * k) / k; };
    nlohmann::ordered_json j;
    // A skip reason wins over faults found earlier, as for a text partly off the screen that then
    // turns out to be covered; those faults are not written.
    j["textcheck"] = !r.skipped.empty() ? "skipped" : r.faults.empty() ? "ok" : "fault";
    j["path"] = r.path;
    j["text"] = r.text;
    if (!r.skipped.empty()) {
        j["skipped"] = r.skipped;
    } else {
        j["lineHeight"] = rounded(r.lineHeight, 10);
        j["contrast"] = rounded(r.contrast, 100);
        j["fontSize"] = rounded(r.fontSize, 10);
        j["drawnSize"] = rounded(r.drawnSize, 10);
        if (r.outlineIsGround) j["outlineIsGround"] = true;
        j["box"] = rect(r.box);
        j["ink"] = rect(r.ink);
        j["faults"] = r.faults;
    }
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw, and the -1 keeps
    // the output on a single line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace backend
