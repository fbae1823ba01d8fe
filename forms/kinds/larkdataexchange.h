#pragma once

class ILarkView;

// The view's data exchange over its windowed objects with an enabled
// window, last first: every one validates first (the first refusal ends
// the exchange before any value moves: -1); then every one exchanges its
// value. The answer is the OR of the groups the objects wrote (saving), -1
// when one failed. A range check that fails raises its failure to the caller.
int LarkExchangeObjectData(ILarkView& view, bool save);
