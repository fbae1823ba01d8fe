#pragma once

#include "base/xml/pvxmlnode.h"
#include "base/xml/pvxmlvalue.h"

#include <string>
#include <string_view>
#include <utility>

// Character data of the light XML tree, with its references decoded.
class PVXmlText : public PVXmlNode {
public:
  explicit PVXmlText(std::u16string_view text = {}) { value_.Assign(text); }
  explicit PVXmlText(PVXmlValue value) : value_(std::move(value)) {}

  bool IsText() const override { return true; }
  void RawTextLength(std::size_t& count) const override { count += value_.text.size(); }
  void TextLength(std::size_t& count, bool& inSpace) const override;
  void CopyRawText(PVWChar*& cursor) const override;
  void CopyText(PVWChar*& cursor, bool& inSpace) const override;
  void WriteMarkup(PVXmlMarkupSink& sink) const override;

  const std::u16string& GetText() const { return value_.text; }
  void SetText(std::u16string_view text) { value_.Assign(text); }
  const PVXmlValue& GetValue() const { return value_; }

private:
  PVXmlValue value_;
};

// The normalised form of a text: runs of space characters become one space,
// and a run at the start is dropped while inSpace is true.
std::u16string pvXmlNormalizeText(std::u16string_view text, bool& inSpace);
