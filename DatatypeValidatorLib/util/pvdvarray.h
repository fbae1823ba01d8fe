#pragma once

#include "DatatypeValidatorLib/util/pvdvplatform.h"

#include <xercesc/util/ArrayIndexOutOfBoundsException.hpp>

#include <cstddef>
#include <vector>

// A fixed-size array whose index is checked: an index outside it raises the
// utility layer's out-of-bounds exception. (The utility layer's own array
// leaves its elements unconstructed, which only plain values survive; the
// library keeps strings and values in it.)
template <class T>
class PVDvArray {
public:
  explicit PVDvArray(std::size_t size) : elements_(size) {}

  std::size_t Size() const { return elements_.size(); }
  T& operator[](std::size_t index) { return elements_[Checked(index)]; }
  const T& operator[](std::size_t index) const { return elements_[Checked(index)]; }
  // Keeps the first min(old, new) elements; new ones are default values.
  void Resize(std::size_t size) { elements_.resize(size); }
  void Erase(std::size_t index) { elements_.erase(elements_.begin() + Checked(index)); }

private:
  std::size_t Checked(std::size_t index) const {
    if (index >= elements_.size())
      ThrowXMLwithMemMgr(xercesc::ArrayIndexOutOfBoundsException, xercesc::XMLExcepts::Array_BadIndex,
                         pvDvMemoryManager());
    return index;
  }

  std::vector<T> elements_;
};
