#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class PVXmlNode;

// The "%ASK:" prompts of an asset item's template: a whole attribute value,
// text or markup that holds "%ASK:" asks the author for a value, which then
// takes the place of every occurrence of that whole string (the key) in the
// new item.

struct PVAssetPrompt {
  std::u16string key;    // the string as the template holds it, CDATA brackets taken out
  std::u16string label;  // what the row says
  std::u16string value;  // the default, then what the author typed
};

// The prompt a string gives, with "%Filename%" and "%Text%" shown as the
// new item's file name and text; none without "%ASK:".
std::optional<PVAssetPrompt> pvParsePrompt(std::u16string_view text, std::u16string_view fileName,
                                           std::u16string_view itemText);
// Whether any attribute value, text or markup under the node (itself included) holds "%ASK:".
bool pvHasPrompt(const PVXmlNode* node);

// The eight rows of a prompt dialog, filled in document order (an
// element's attribute values before its children); prompts past the eighth
// are left out.
class PVAssetPromptRows {
public:
  static constexpr int kRows = 8;
  static constexpr int kFirstLabelId = 501;
  static constexpr int kFirstEditId = 101;

  // Empties the rows and collects the node's prompts.
  void Collect(const PVXmlNode* node, std::u16string_view fileName, std::u16string_view itemText);
  void Clear() {
    used_ = 0;
    rows_ = {};
  }

  int Used() const { return used_; }
  const PVAssetPrompt& Row(int i) const { return rows_[i]; }
  // Empty past the rows used or above 7.
  std::u16string GetKey(int i) const;
  std::u16string GetValue(int i) const;
  void SetValue(int i, std::u16string_view value);

private:
  void CollectFrom(const PVXmlNode* node, std::u16string_view fileName, std::u16string_view itemText);
  void Offer(std::u16string_view candidate, std::u16string_view fileName, std::u16string_view itemText);

  std::array<PVAssetPrompt, kRows> rows_{};
  int used_ = 0;
};
