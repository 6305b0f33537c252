#pragma once

#include "engine/paint/paint_job.h"

class QPainter;
class QRect;

// Both paint `part` of a document, in document coordinates.
namespace engine {

class TSectionList;

/// The background picture is tiled from the document's origin.
void paintBackground(QPainter& painter, const TSectionList& document, const QRect& part);

/// The background and the content.
void DrawVisiblePart(QPainter& painter, const TSectionList& document, const QRect& part,
                     const SelectionColors& selection = plainSelection);

} // namespace engine
