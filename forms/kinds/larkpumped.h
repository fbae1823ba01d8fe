#pragma once

#include <cstddef>

class ILarkView;

// A kind that takes its bound data on each step of the view's update cycle.
class ILarkPumpedOb {
public:
  virtual ~ILarkPumpedOb() = default;
  // One step; pump false re-reads the bindings without taking new data.
  // True asks the view to redraw the whole object.
  virtual bool PumpData(bool pump) = 0;
};

// One update cycle over the view's objects, last first: each pumped kind
// takes its data, and those that ask for it and are visible are redrawn
// when the view draws live. Answers how many asked; 0 while the view's
// updates are suspended.
std::size_t LarkPumpObjects(ILarkView& view, bool pump);
