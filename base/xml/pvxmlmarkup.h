#pragma once

#include "base/xml/pvxmlnode.h"

#include <string>
#include <string_view>

// A comment, processing instruction, declaration, CDATA section or end tag
// that matched no open element, kept as the text between "<" and ">".
class PVXmlMarkup : public PVXmlNode {
public:
  // A markup that ran to the end of the text is not closed, and is written
  // back without a ">" of its own.
  explicit PVXmlMarkup(std::u16string_view text, bool closed = true) : text_(text), closed_(closed) {}

  bool IsMarkup() const override { return true; }
  void WriteMarkup(PVXmlMarkupSink& sink) const override;

  const std::u16string& GetText() const { return text_; }
  void SetText(std::u16string_view text) { text_ = text; }
  bool IsClosed() const { return closed_; }

private:
  std::u16string text_;
  bool closed_;
};
