#pragma once

#include <QKeyCombination>

#include <functional>

class QWidget;

namespace editor {

/// Calls `handler` when a key is released that was also pressed in `widget`, with the modifiers
/// held at the release. The release of the key that closed a dialog or a menu is thus no stroke.
void onKeyStroke(QWidget* widget, std::function<void(QKeyCombination)> handler);

bool isEnterKey(int key);

} // namespace editor
