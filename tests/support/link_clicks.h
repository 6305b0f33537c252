#pragma once

#include "tests/support/fake_desktop.h"

#include <QByteArray>
#include <QPoint>

#include <functional>

class QWidget;

// Clicking the links of a page, in the viewer and in the editor's preview alike.
namespace support {

/// An anchor element around `text`.
QByteArray anchorTo(const QString& link, const QByteArray& text = "link");

/// A click of the left button on a viewer's paint panel.
void clickAt(QWidget* panel, QPoint point);

/// Writes two programs into `folder` and follows program links with `follow`: only a local name
/// that ends in ".exe" may start, and what follows it must arrive as separate arguments.
void expectOnlyLocalProgramsStart(const QString& folder, FakeDesktop& desktop,
                                  const std::function<void(const QString& link)>& follow);

} // namespace support
