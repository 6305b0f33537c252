#pragma once

class QWidget;

namespace editor {

inline constexpr auto programTitle = "Scribant HTML 1.3";

/// The page that fills the main window until the first editor window opens.
QWidget* createTitlePage(QWidget* parent);

} // namespace editor
