#pragma once

class QKeyEvent;
class QWidget;

namespace editor {

/// Whether a key held with Alt, Ctrl or Meta would type its character: Alt+E must not type "e"
/// where no menu or mnemonic takes it. AltGr is none of these, so the characters typed with it
/// still arrive, and Backspace, Delete and the like carry a control character and stay editing
/// keys.
bool typesCommandKey(const QKeyEvent& event);

/// Keeps the text fields among `dialog`'s controls from typing command keys, as the page does. May
/// be called again for fields added since.
void typeNoCommandKeys(QWidget& dialog);

} // namespace editor
