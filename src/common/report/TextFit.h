#pragma once

#include "common/report/PlacedItem.h"

// Fits the text of a placed item into its box, so that no text runs over a
// neighbour or past the edge of its column:
//  1. a text that is wider than its box wraps into lines at its own size, as
//     long as the box is tall enough for them (a box that may grow takes the
//     lines it needs and grows to hold them);
//  2. otherwise the size goes down step by step to a floor, on one line or
//     wrapped, until the text fits;
//  3. at the floor a text that still does not fit is cut with "…" and the
//     item is marked as cut.
namespace TextFit {

// The smallest size a text of `pointSize` is shrunk to.
qreal floorPointSize(qreal pointSize);

// Fits `item` into its rectangle and returns how many millimetres taller the
// rectangle became (only ever when `mayGrow`). `smallest` is the item's own
// floor, 0 for floorPointSize().
qreal fit(PlacedItem &item, bool mayGrow, qreal smallest = 0);

}
