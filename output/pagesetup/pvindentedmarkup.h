#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Markup built element by element: each element starts a line indented by
// a tab per level, attribute values are escaped, and what Raw adds goes in
// as it stands.
class IndentedMarkup {
public:
  using Attributes = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

  explicit IndentedMarkup(std::u16string_view prologue) : text_(prologue) {}

  void Open(std::u16string_view name, Attributes attributes = {});
  void Empty(std::u16string_view name, Attributes attributes = {});
  // Closes the innermost open element.
  void Close();
  // Closes it on the line it is on, after its content.
  void CloseInline();
  void Raw(std::u16string_view markup) { text_ += markup; }

  const std::u16string& Text() const { return text_; }

private:
  void Tag(std::u16string_view name, Attributes attributes);
  void StartLine();

  std::u16string text_;
  std::vector<std::u16string> open_;
};
