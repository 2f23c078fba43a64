// The drawing of a window rasterised into an RGBA image at a device-pixel
// scale, for a face that shows it as an image (the browser page puts it on
// its canvas with putImageData). Lines and pixels are rasterised here as
// the desktop's picture of the window rasterises them (Bresenham's lines,
// both ends included, one window pixel as a block of device pixels), so the
// drawing is sharp at any pixel ratio. Texts need a font: the face renders
// each text once as a sprite (its own pixels, coverage in alpha) and the image
// blends the sprites in at their turn in the drawing, so that a line drawn
// after a text still goes over it. Only the part that can have changed since
// the last painting is painted and reported, so that the face updates only
// that part of its canvas: drawings start the same way from one setting to
// the next (axes, supply curves), and what follows the first operation that
// differs is all that can have moved; and the image is cut into tiles, so
// that a few long lines across it (a chopper's traces) do not make all of it
// change.
#pragma once

#include "core/recordingcanvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A rectangle of device pixels; empty when width or height is 0.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect united(const PixelRect &other) const;
    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// One rendered text: its size in device pixels and its pixels, RGBA rows
// top to bottom, not premultiplied (as a canvas's getImageData gives them).
struct TextSprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The face's rendered texts, by its numbers.
using TextSprites = std::map<int, TextSprite>;

// Where a text of the drawing goes: the sprite and the device pixel of the
// sprite's top left corner.
struct SpritePlace {
    int sprite = -1;  // -1: no sprite, the text is left out
    int left = 0;
    int top = 0;
};

class PixelImage {
public:
    // The image's size in device pixels and how many device pixels one
    // window pixel spans (1.5 at a pixel ratio of 1.5). A change clears the
    // image and makes the next painting report the whole of it.
    void resize(int width, int height, double pixels);
    int width() const { return m_width; }
    int height() const { return m_height; }
    double pixels() const { return m_pixels; }

    // Clears the image; the next painting reports the whole of it (the
    // face's own copy was lost, a canvas resized to the same size).
    void invalidate();

    // Paints the drawing: lines, pixels and texts in order (the texts at
    // `places`, one per text of the drawing, in order, each a sprite of
    // `sprites`). Returns the bounds of the parts that may differ from
    // before: the tiles where the operations from the first one that differs
    // from the last painting's fall, in this painting or the last (or, when
    // most of the drawing differs, the tiles either painting set).
    PixelRect paint(const std::vector<DrawOp> &ops, const std::vector<SpritePlace> &places,
                    const TextSprites &sprites);
    // The same part as rectangles of whole tiles (runs of tiles along a
    // row), within the image: only those may differ from before.
    const std::vector<PixelRect> &changedParts() const { return m_parts; }
    static constexpr int Tile = 32;  // device pixels

    // RGBA rows top to bottom, not premultiplied; transparent where nothing
    // is drawn.
    const std::uint8_t *data() const { return m_rgba.data(); }
    std::uint8_t *data() { return m_rgba.data(); }
    // The colour and opacity of one device pixel, 0xRRGGBBAA.
    std::uint32_t pixel(int x, int y) const;

    // Where window pixel i begins in device pixels along either axis, and
    // where its block ends (a block is at least one device pixel wide).
    int blockStart(int i) const;
    int blockEnd(int i) const;

private:
    // An operation as painted: equal keys paint the same pixels. Texts are
    // compared by their sprite and place: a sprite is never redefined.
    struct Key {
        DrawOp::Kind kind;
        float x1, y1, x2, y2;
        Rgb colour;
        SpritePlace place;
        int spriteWidth, spriteHeight;  // 0 without a sprite
        friend bool operator==(const Key &a, const Key &b)
        {
            return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
                   && a.colour == b.colour && a.place.sprite == b.place.sprite && a.place.left == b.place.left
                   && a.place.top == b.place.top;
        }
    };
    // Window pixels from (x0, y0) to (x1, y1), both included; empty when
    // x0 > x1.
    struct WindowBox {
        int x0 = 1, y0 = 1, x1 = 0, y1 = 0;
        WindowBox united(const WindowBox &other) const;
    };
    WindowBox boxOf(const Key &key) const;
    PixelRect onImage(const WindowBox &box) const;
    void rasterise(const std::vector<DrawOp> &ops, const std::vector<SpritePlace> &places, const TextSprites &sprites);
    void markTiles(std::vector<std::uint8_t> &tiles, const PixelRect &area) const;
    PixelRect tileRect(int column, int row) const;
    int start(int i) const;
    void fillBlock(int x, int y, std::uint32_t colour);
    void fillBlocks(int x0, int y0, int x1, int y1, std::uint32_t colour);
    void line(int x1, int y1, int x2, int y2, std::uint32_t colour);
    void blend(const TextSprite &sprite, int left, int top);
    void clear(const PixelRect &area);

    int m_width = 0;
    int m_height = 0;
    double m_pixels = 1;
    std::vector<std::uint8_t> m_rgba;
    std::vector<int> m_starts;  // blockStart(i) of the window pixels inside the image
    bool m_wholeChanged = true; // resized or cleared since the last painting
    PixelRect m_clip;           // the part being painted
    // The last painting's operations (m_newKeys: room for the tail that a
    // painting replaces).
    std::vector<Key> m_keys, m_newKeys;
    // Per tile, row by row: whether anything may be set in it, and whether
    // this painting changed it.
    int m_columns = 0, m_rows = 0;
    std::vector<std::uint8_t> m_setTiles, m_changedTiles;
    std::vector<PixelRect> m_parts;
};
