#pragma once

#include <cstddef>

// A singly linked list of item pointers, in the order they were appended.
// The list owns its cells, never the items.
template <class T>
class PVXmlList {
public:
  PVXmlList() = default;
  ~PVXmlList() { Clear(); }
  PVXmlList(const PVXmlList&) = delete;
  PVXmlList& operator=(const PVXmlList&) = delete;

  // The index of the new item.
  int Append(T* item) {
    Cell* cell = new Cell{nullptr, item};
    if (tail_)
      tail_->next = cell;
    else
      head_ = cell;
    tail_ = cell;
    return count_++;
  }
  bool GetAt(int index, T*& item) const {
    const Cell* cell = CellAt(index);
    if (!cell) return false;
    item = cell->item;
    return true;
  }
  bool GetLast(T*& item) const {
    if (!tail_) return false;
    item = tail_->item;
    return true;
  }
  int GetCount() const { return count_; }
  // Frees the cell; false past the end.
  bool RemoveAt(int index) {
    if (index < 0 || index >= count_) return false;
    Cell* before = index == 0 ? nullptr : CellAt(index - 1);
    Cell* cell = before ? before->next : head_;
    (before ? before->next : head_) = cell->next;
    if (cell == tail_) tail_ = before;
    delete cell;
    --count_;
    return true;
  }
  void Clear() {
    while (head_) {
      Cell* next = head_->next;
      delete head_;
      head_ = next;
    }
    tail_ = nullptr;
    count_ = 0;
  }

private:
  struct Cell {
    Cell* next;
    T* item;
  };

  Cell* CellAt(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    Cell* cell = head_;
    while (index-- > 0) cell = cell->next;
    return cell;
  }

  Cell* head_ = nullptr;
  Cell* tail_ = nullptr;  // kept so that appending stays cheap for long lists
  int count_ = 0;
};
