#pragma once

#include <cstddef>

class ILarkView;

// One update cycle over the view's objects, last first: each object takes
// its bound data (CLarkOb::PumpData), and those that ask for it and are
// visible are redrawn when the view draws live. Answers how many asked; 0
// while the view's updates are suspended.
std::size_t LarkRefreshObjects(ILarkView& view, bool pump);
