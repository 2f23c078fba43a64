#include "pixelimage.h"

#include "core/linepixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Where a coordinate of the drawing falls on the window's pixel grid.
int toPixel(float v) { return static_cast<int>(std::floor(double(v) + 0.5)); }

// Far-away or broken coordinates are not worth a raster walk (NaN fails
// the comparison too).
bool drawable(float v) { return std::fabs(v) < 1e5f; }

std::uint32_t opaque(Rgb colour)
{
    const std::uint8_t bytes[4] = {colour.r, colour.g, colour.b, 255};
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

PixelRect PixelRect::united(const PixelRect &other) const
{
    if (empty())
        return other;
    if (other.empty())
        return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

void PixelImage::resize(int width, int height, double pixels)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_width && height == m_height && pixels == m_pixels)
        return;
    m_width = width;
    m_height = height;
    m_pixels = pixels > 0 ? pixels : 1;
    m_rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    m_starts.clear();
    for (int i = 0; blockStart(i) <= std::max(width, height) && i < (1 << 20); ++i)
        m_starts.push_back(blockStart(i));
    m_starts.push_back(blockStart(int(m_starts.size())));
    m_keys.clear();
    m_columns = (width + Tile - 1) / Tile;
    m_rows = (height + Tile - 1) / Tile;
    m_setTiles.assign(std::size_t(m_columns) * std::size_t(m_rows), 0);
    m_wholeChanged = true;
}

void PixelImage::invalidate()
{
    std::fill(m_rgba.begin(), m_rgba.end(), 0);
    std::fill(m_setTiles.begin(), m_setTiles.end(), 0);
    m_keys.clear();
    m_wholeChanged = true;
}

int PixelImage::blockStart(int i) const { return static_cast<int>(std::floor(i * m_pixels + 0.5)); }

int PixelImage::blockEnd(int i) const { return std::max(blockStart(i) + 1, blockStart(i + 1)); }

int PixelImage::start(int i) const
{
    return i >= 0 && std::size_t(i) < m_starts.size() ? m_starts[std::size_t(i)] : blockStart(i);
}

std::uint32_t PixelImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const std::uint8_t *p = &m_rgba[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void PixelImage::markTiles(std::vector<std::uint8_t> &tiles, const PixelRect &area) const
{
    if (area.empty())
        return;
    for (int row = area.y / Tile; row <= (area.y + area.height - 1) / Tile; ++row)
        for (int column = area.x / Tile; column <= (area.x + area.width - 1) / Tile; ++column)
            tiles[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)] = 1;
}

PixelRect PixelImage::tileRect(int column, int row) const
{
    const int x = column * Tile, y = row * Tile;
    return {x, y, std::min(Tile, m_width - x), std::min(Tile, m_height - y)};
}

void PixelImage::fillBlock(int x, int y, std::uint32_t colour) { fillBlocks(x, y, x, y, colour); }

// The window pixels from (x0, y0) to (x1, y1), both included, x0 <= x1 and
// y0 <= y1: one rectangle of device pixels, since the blocks of neighbouring
// window pixels touch.
void PixelImage::fillBlocks(int x0, int y0, int x1, int y1, std::uint32_t colour)
{
    const int left = std::max(m_clip.x, start(x0));
    const int right = std::min(m_clip.x + m_clip.width, std::max(start(x1) + 1, start(x1 + 1)));
    const int top = std::max(m_clip.y, start(y0));
    const int bottom = std::min(m_clip.y + m_clip.height, std::max(start(y1) + 1, start(y1 + 1)));
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row) {
        std::uint8_t *at = &m_rgba[(std::size_t(row) * std::size_t(m_width) + std::size_t(left)) * 4];
        for (int column = left; column < right; ++column, at += 4)
            std::memcpy(at, &colour, 4);
    }
    markTiles(m_setTiles, {left, top, right - left, bottom - top});
}

// Bresenham's line, both ends included, as the desktop's picture draws it.
void PixelImage::line(int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    // Upright and level lines (axes, steps, switching edges) are rectangles.
    if (x1 == x2 || y1 == y2) {
        fillBlocks(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
        return;
    }
    forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { fillBlock(x, y, colour); });
}

// The sprite over what is drawn already, as a canvas draws a text over it.
void PixelImage::blend(const TextSprite &sprite, int left, int top)
{
    const int x0 = std::max(m_clip.x, left);
    const int y0 = std::max(m_clip.y, top);
    const int x1 = std::min(m_clip.x + m_clip.width, left + sprite.width);
    const int y1 = std::min(m_clip.y + m_clip.height, top + sprite.height);
    if (x0 >= x1 || y0 >= y1 || sprite.rgba.size() < std::size_t(sprite.width) * std::size_t(sprite.height) * 4)
        return;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t *source =
            &sprite.rgba[(std::size_t(y - top) * std::size_t(sprite.width) + std::size_t(x0 - left)) * 4];
        std::uint8_t *target = &m_rgba[(std::size_t(y) * std::size_t(m_width) + std::size_t(x0)) * 4];
        for (int x = x0; x < x1; ++x, source += 4, target += 4) {
            const unsigned alpha = source[3];
            if (alpha == 0)
                continue;
            const unsigned below = target[3];
            if (alpha == 255 || below == 0) {
                std::memcpy(target, source, 4);
                continue;
            }
            // Source over, in 255ths: what shows of the pixel below is
            // its own opacity times what the source leaves of it.
            const unsigned left255 = below * (255 - alpha);
            const unsigned total255 = alpha * 255 + left255;
            for (int k = 0; k < 3; ++k)
                target[k] = static_cast<std::uint8_t>((source[k] * alpha * 255 + target[k] * left255 + total255 / 2)
                                                      / total255);
            target[3] = static_cast<std::uint8_t>((total255 + 127) / 255);
        }
    }
    markTiles(m_setTiles, {x0, y0, x1 - x0, y1 - y0});
}

void PixelImage::clear(const PixelRect &area)
{
    for (int row = area.y; row < area.y + area.height; ++row)
        std::memset(&m_rgba[(std::size_t(row) * std::size_t(m_width) + std::size_t(area.x)) * 4], 0,
                    std::size_t(area.width) * 4);
}

PixelImage::WindowBox PixelImage::WindowBox::united(const WindowBox &other) const
{
    if (x0 > x1)
        return other;
    if (other.x0 > other.x1)
        return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelImage::WindowBox PixelImage::boxOf(const Key &key) const
{
    if (key.kind == DrawOp::Kind::Text) {
        if (key.spriteWidth <= 0 || key.spriteHeight <= 0)
            return {};
        // The window pixels whose blocks the sprite touches, and one more.
        return {static_cast<int>(std::floor(key.place.left / m_pixels)) - 1,
                static_cast<int>(std::floor(key.place.top / m_pixels)) - 1,
                static_cast<int>(std::floor((key.place.left + key.spriteWidth) / m_pixels)) + 1,
                static_cast<int>(std::floor((key.place.top + key.spriteHeight) / m_pixels)) + 1};
    }
    if (!drawable(key.x1) || !drawable(key.y1) || !drawable(key.x2) || !drawable(key.y2))
        return {};
    const int x1 = toPixel(key.x1), y1 = toPixel(key.y1), x2 = toPixel(key.x2), y2 = toPixel(key.y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

PixelRect PixelImage::onImage(const WindowBox &box) const
{
    if (box.x0 > box.x1)
        return {};
    const int left = std::max(0, start(box.x0)), top = std::max(0, start(box.y0));
    const int right = std::min(m_width, std::max(start(box.x1) + 1, start(box.x1 + 1)));
    const int bottom = std::min(m_height, std::max(start(box.y1) + 1, start(box.y1 + 1)));
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect PixelImage::paint(const std::vector<DrawOp> &ops, const std::vector<SpritePlace> &places,
                            const TextSprites &sprites)
{
    // The first operation that differs from the last painting's; the keys
    // before it are the same.
    const auto keyOf = [&](const DrawOp &op, std::size_t text) {
        Key key{op.kind, op.x1, op.y1, op.x2, op.y2, op.colour, {}, 0, 0};
        if (op.kind == DrawOp::Kind::Text) {
            key.place = text < places.size() ? places[text] : SpritePlace{};
            const auto found = sprites.find(key.place.sprite);
            if (found != sprites.end()) {
                key.spriteWidth = found->second.width;
                key.spriteHeight = found->second.height;
            }
        }
        return key;
    };
    std::size_t first = 0;
    std::size_t text = 0;
    for (; first < ops.size() && first < m_keys.size(); ++first) {
        if (!(keyOf(ops[first], text) == m_keys[first]))
            break;
        text += ops[first].kind == DrawOp::Kind::Text;
    }
    // Aside, the last painting's keys from there on; kept, this one's.
    std::vector<Key> &lastTail = m_newKeys;
    lastTail.assign(m_keys.begin() + std::ptrdiff_t(first), m_keys.end());
    m_keys.resize(first);
    for (std::size_t k = first; k < ops.size(); ++k) {
        m_keys.push_back(keyOf(ops[k], text));
        text += ops[k].kind == DrawOp::Kind::Text;
    }
    m_changedTiles.assign(m_setTiles.size(), 0);
    if (m_wholeChanged) {
        std::fill(m_changedTiles.begin(), m_changedTiles.end(), 1);
        m_clip = {0, 0, m_width, m_height};
        rasterise(ops, places, sprites);
    } else if (first == ops.size() && lastTail.empty()) {
        // The same drawing: nothing changed.
    } else if (2 * first < ops.size()) {
        // Most of the drawing changed: clear the tiles the last one set,
        // paint all of it and see where it goes.
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column) {
                const std::size_t tile = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
                if (m_setTiles[tile]) {
                    clear(tileRect(column, row));
                    m_changedTiles[tile] = 1;
                    m_setTiles[tile] = 0;
                }
            }
        m_clip = {0, 0, m_width, m_height};
        rasterise(ops, places, sprites);
        for (std::size_t tile = 0; tile < m_setTiles.size(); ++tile)
            m_changedTiles[tile] |= m_setTiles[tile];
    } else {
        // A tail changed: the tiles where it falls, this time and the last,
        // are all that changed. All of the drawing is painted again within
        // their bounds.
        WindowBox tails;
        for (const Key &key : lastTail) {
            const WindowBox box = boxOf(key);
            markTiles(m_changedTiles, onImage(box));
            tails = tails.united(box);
        }
        for (std::size_t k = first; k < m_keys.size(); ++k) {
            const WindowBox box = boxOf(m_keys[k]);
            markTiles(m_changedTiles, onImage(box));
            tails = tails.united(box);
        }
        const PixelRect bounds = onImage(tails);
        if (!bounds.empty()) {
            const int left = bounds.x / Tile * Tile, top = bounds.y / Tile * Tile;
            m_clip = {left, top, std::min(m_width, (bounds.x + bounds.width + Tile - 1) / Tile * Tile) - left,
                      std::min(m_height, (bounds.y + bounds.height + Tile - 1) / Tile * Tile) - top};
            clear(m_clip);
            for (int row = m_clip.y / Tile; row * Tile < m_clip.y + m_clip.height; ++row)
                for (int column = m_clip.x / Tile; column * Tile < m_clip.x + m_clip.width; ++column)
                    m_setTiles[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)] = 0;
            rasterise(ops, places, sprites);
        }
    }
    m_wholeChanged = false;
    // Runs of changed tiles along each row.
    m_parts.clear();
    PixelRect changed;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns;) {
            if (!m_changedTiles[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)]) {
                ++column;
                continue;
            }
            PixelRect run = tileRect(column, row);
            while (++column < m_columns && m_changedTiles[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)])
                run = run.united(tileRect(column, row));
            m_parts.push_back(run);
            changed = changed.united(run);
        }
    return changed;
}

void PixelImage::rasterise(const std::vector<DrawOp> &ops, const std::vector<SpritePlace> &places,
                           const TextSprites &sprites)
{
    const std::vector<bool> later = linesDrawnAgainLater(ops);
    // The last few pixels set, since the last line or text: a pixel set
    // again in the colour it still has is left alone (the PWM inverter sets
    // each of its pixels ten times over). Where blocks of neighbouring
    // window pixels overlap (below one device pixel per window pixel), a
    // pixel may have been covered by another one: then every pixel is set.
    struct Plotted {
        int x, y;
        std::uint32_t colour;
    };
    constexpr int Remembered = 4;
    Plotted recent[Remembered];
    int recentCount = 0;
    const bool disjointBlocks = m_pixels >= 1;
    std::size_t text = 0;
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const DrawOp &op = ops[k];
        if (op.kind == DrawOp::Kind::Pixel && disjointBlocks) {
            if (!drawable(op.x1) || !drawable(op.y1))
                continue;
            const Plotted pixel{toPixel(op.x1), toPixel(op.y1), opaque(op.colour)};
            bool unchanged = false;
            for (int j = recentCount; j-- > 0;) {
                if (recent[j].x == pixel.x && recent[j].y == pixel.y) {
                    unchanged = recent[j].colour == pixel.colour;
                    break;
                }
            }
            if (unchanged)
                continue;
            fillBlock(pixel.x, pixel.y, pixel.colour);
            if (recentCount == Remembered)
                std::copy(recent + 1, recent + Remembered, recent);
            else
                ++recentCount;
            recent[recentCount - 1] = pixel;
            continue;
        }
        recentCount = 0;
        if (op.kind == DrawOp::Kind::Text) {
            const SpritePlace place = text < places.size() ? places[text] : SpritePlace{};
            ++text;
            const auto found = sprites.find(place.sprite);
            if (found != sprites.end())
                blend(found->second, place.left, place.top);
            continue;
        }
        if (later[k] || !drawable(op.x1) || !drawable(op.y1) || !drawable(op.x2) || !drawable(op.y2))
            continue;
        line(toPixel(op.x1), toPixel(op.y1), toPixel(op.x2), toPixel(op.y2), opaque(op.colour));
    }
}
