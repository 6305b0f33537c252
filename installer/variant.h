#pragma once

#include <QString>

namespace installer {

enum class Product {
    /// `setup`: the full list, a free-space test, compressed files, a full screen and a gauge.
    Kit,
    /// The viewer as "setup.exe": the reduced list, plain copies and a copy of itself, in a panel.
    Publication
};

/// What tells the two installers apart.
struct Variant {
    Product product;
    /// The program's text with that number.
    QString (*text)(int number);
    /// The kit's decompressor. It is passed in so that the viewer does not need its library.
    QByteArray (*expand)(const QByteArray& packed) = nullptr;

    bool isKit() const { return product == Product::Kit; }
};

Variant kitVariant();

} // namespace installer
