#pragma once

#include "style/pvstyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PVRevisionMark;

// The track-changes options: a colour text or "By Author", and a mark
// ("Underline", "Strikethrough", "Bold", "Italic", "Hidden", "(none)" ...).
struct PVTrackChangesOptions {
  std::u16string insertedColor;
  std::u16string insertedMark;
  std::u16string deletedColor;
  std::u16string deletedMark;
};

// The styles of inserted and deleted text, and the colour of each author:
// authors take the colours of a fixed rotation in the order they are first
// met and keep them until the program ends.
class PVRevisionStyles {
public:
  static PVRevisionStyles& Instance();

  void SetOptions(const PVTrackChangesOptions& options) { options_ = options; }
  const PVTrackChangesOptions& GetOptions() const { return options_; }

  // New styles, owned by the caller.
  std::unique_ptr<PVStyle> InsertedTextStyle(const PVRevisionMark& mark);
  std::unique_ptr<PVStyle> DeletedTextStyle(const PVRevisionMark& mark);

  std::u16string ColorForAuthor(std::u16string_view author);
  std::u16string InsertedColor(const PVRevisionMark& mark);
  std::u16string DeletedColor(const PVRevisionMark& mark);
  std::u16string InsertedMarkValue() const;
  int InsertedMarkProperty() const;
  std::u16string DeletedMarkValue() const;
  static std::u16string MarkAuthor(const PVRevisionMark& mark);

private:
  std::u16string ColorOption(const std::u16string& option, const PVRevisionMark& mark);

  PVTrackChangesOptions options_;
  std::vector<std::pair<std::u16string, std::u16string>> authors_;
  std::size_t nextColor_ = 0;
};

std::unique_ptr<PVStyle> pvInsertedTextStyle(const PVRevisionMark& mark);
std::unique_ptr<PVStyle> pvDeletedTextStyle(const PVRevisionMark& mark);
