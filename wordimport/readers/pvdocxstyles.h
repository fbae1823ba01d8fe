#pragma once

#include "platform/msxml/pvxmldom.h"
#include "wordimport/model/pvwordstory.h"

#include <map>
#include <optional>
#include <string>

// Run properties as one element states them: each is either set or left to
// the level below.
struct PVDocxRunProperties {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<int> underline;

  // Lays these over a format.
  void ApplyTo(PVWordCharFormat& format) const;
};
PVDocxRunProperties pvReadDocxRunProperties(const PVXmlDomNode& rPr);

// The styles part: the names of the styles by their ids and the run
// formatting each gives through its chain of bases.
class PVDocxStyles {
public:
  void Read(const PVXmlDomDocument& styles);
  // The formatting of a paragraph in that style (document defaults first).
  PVWordCharFormat ParagraphFormat(const std::u16string& styleId) const;
  // The formatting of a run in that character style over a paragraph's.
  void ApplyCharacterStyle(const std::u16string& styleId, PVWordCharFormat& format) const;
  // The style's name; the id itself for an id the part does not define.
  std::u16string NameOf(const std::u16string& styleId) const;
  // The styles by name, as the document's Styles collection lists them.
  void AddTo(std::map<std::u16string, PVWordStyle>& styles) const;

private:
  struct Style {
    std::u16string name;
    PVWordStyleKind kind = PVWordStyleKind::kParagraph;
    std::u16string basedOn;
    PVDocxRunProperties run;
  };
  void ApplyChain(const std::u16string& styleId, PVWordCharFormat& format, int depth) const;

  std::map<std::u16string, Style> byId_;
  PVDocxRunProperties defaults_;
};
