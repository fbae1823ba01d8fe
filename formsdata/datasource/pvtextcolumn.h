#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts of one column, row after row, kept in one buffer: what a column
// reader hands out, made without a string of its own for each row.
class PVTextColumn {
public:
  std::size_t Size() const { return ends_.size(); }
  std::u16string_view At(std::size_t row) const {
    const std::size_t start = row == 0 ? 0 : ends_[row - 1];
    return std::u16string_view(texts_).substr(start, ends_[row] - start);
  }
  void Reserve(std::size_t rows) { ends_.reserve(rows); }

  // The next row's text is written onto Buffer(), then ended.
  std::u16string& Buffer() { return texts_; }
  void EndRow() { ends_.push_back(texts_.size()); }

private:
  std::u16string texts_;
  std::vector<std::size_t> ends_;
};
