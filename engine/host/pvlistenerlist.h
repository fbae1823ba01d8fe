#pragma once

#include <algorithm>
#include <vector>

// A list of listener pointers in registration order; the list owns none of
// them. A listener must not change the list while a ForEach runs over it.
template <class Listener>
class PVListenerList {
public:
  void Add(Listener* listener) { listeners_.push_back(listener); }
  // Removes every entry equal to the pointer.
  void Remove(Listener* listener) { std::erase(listeners_, listener); }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }
  std::size_t Count() const { return listeners_.size(); }

  // Calls the function with every entry in order.
  template <class Function>
  void ForEach(Function&& function) const {
    for (Listener* listener : listeners_) function(*listener);
  }
  // Calls the function with every entry in order; the last call's result,
  // or the given one for an empty list.
  template <class Result, class Function>
  Result ForEachResult(Result none, Function&& function) const {
    Result result = none;
    for (Listener* listener : listeners_) result = function(*listener);
    return result;
  }

private:
  std::vector<Listener*> listeners_;
};
