#pragma once

#include <string>
#include <string_view>

class PVCssNode;
class PVCssRowList;

// A page of the "Style" property sheet: it loads its controls from the rule
// the selector box chose and writes them back into the sheet's working
// copy. It loads at most once for each (candidates, index) pair it is
// given; a page not shown since the pair changed writes nothing, so its
// properties of the rule stay as they are.
class PVStylePropPage {
public:
  virtual ~PVStylePropPage() = default;

  // Stores the pair; needsLoad is set when either differs from the last.
  void SetRule(const PVCssRowList* list, int index);
  bool NeedsLoad() const { return needsLoad_; }
  // Loads the controls from the chosen rule when needed.
  void Activate();
  // Writes the controls into the rule, when they were loaded.
  void WriteTo(PVCssNode& rule) const;

  // The help topic of the page.
  virtual int HelpTopic() const = 0;
  // The text the preview shows; empty for a page without preview.
  virtual std::u16string PreviewSample() const { return {}; }

protected:
  virtual void Load(const PVCssNode& rule) = 0;
  virtual void Write(PVCssNode& rule) const = 0;

private:
  const PVCssRowList* list_ = nullptr;
  int index_ = 0;
  bool needsLoad_ = true;
};

// Writing a text property: a text sets the property unless the rule has
// that value already; an empty text removes it.
void pvWriteStyleText(PVCssNode& rule, std::u16string_view name, const std::u16string& text);
// Whether the text holds the word anywhere (case-sensitive).
inline bool pvStyleTextHas(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}
// A text of digits and "." alone gets "pt" after it (a size without unit).
std::u16string pvWithPointUnit(const std::u16string& text);
// The index of the rule at the position, the first for one out of range.
const PVCssNode* pvStyleCandidateAt(const PVCssRowList& list, int index);
