#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVDocType;
class PVRules;

// Writes the extension file (".ux") anew from the elements, attributes and
// values added to the document type, and rewrites the customization file
// (".ctm") keeping everything in it except the ElementPropertiesList, which
// is generated again. Names and texts are escaped, so that what the editor
// writes reads back as it was.
class PVCtmWriter {
public:
  explicit PVCtmWriter(PVRules& rules);

  // True when both files were written; a failure to write throws.
  bool WriteFile(const PVWChar* uxPath, const PVWChar* ctmPath);

  // The generated sections, each line ending CR LF.
  std::u16string ElementsSection(int indent) const;
  std::u16string ElementPropertiesList(int indent) const;
  std::u16string ParagraphsSection(int indent) const;

private:
  std::u16string CustomizationText(const PVWChar* ctmPath) const;
  void WriteElementEntry(std::u16string& out, PVInt16 id, int indent) const;

  PVDocType& docType_;
};
