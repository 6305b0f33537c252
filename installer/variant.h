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

    bool isKit() const { return product == Product::Kit; }
};

} // namespace installer
