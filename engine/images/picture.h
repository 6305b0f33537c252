#pragma once

#include <QImage>

namespace engine {

enum class Transparency : std::uint8_t {
    Opaque,
    /// See-through where the picture has the colour of its lower-left pixel.
    LowerLeft,
    /// See-through where it has the colour that its GIF file or the host names.
    GivenColor,
};

/// A decoded picture. Copies share its pixels, which live as long as any of them.
struct Picture {
    /// Null for a picture that cannot be had. A PNG keeps its own alpha channel.
    QImage Image{};
    /// `Image` with its mask applied; null while `TransparencyMode` is `Opaque`.
    QImage masked{};
    Transparency TransparencyMode = Transparency::Opaque;

    /// Holds `image` in the pixel format that is the quickest to draw.
    static Picture from(const QImage& image);

    bool isNull() const { return Image.isNull(); }
    /// What an inline image draws; a background is tiled with `Image`.
    const QImage& shown() const { return masked.isNull() ? Image : masked; }

    /// Makes those pixels see-through at which `colors`, the picture in its own colours, has the
    /// colour `key`, or that of its lower-left pixel when `key` is invalid.
    void makeTransparent(const QImage& colors, const QColor& key);
};

} // namespace engine
