#pragma once

#include "base/core/pvtypes.h"

class PVDocType;
class PVRules;
class PVSelector;
class PVXmlDocument;
class PVXmlElement;

// Reads the extension file (".ux") and the customization file (".ctm") of a
// rules object into its document type. Entries naming unknown elements or
// lacking required parts are dropped one by one; the rest is still read.
class PVCtmReader {
public:
  explicit PVCtmReader(PVRules& rules);

  // Each file that exists, the extension file first. A file that exists but
  // cannot be read or parsed throws.
  void ReadFile(const PVWChar* uxPath, const PVWChar* ctmPath);
  void ReadDocument(const PVXmlDocument& tree);

private:
  void ReadSection(const PVXmlElement& section);
  void ReadPrefixMap(const PVXmlElement& section);
  void ReadElements(const PVXmlElement& section);
  void ReadAddedElement(const PVXmlElement& entry);
  void ReadParagraphs(const PVXmlElement& section);
  void ReadImages(const PVXmlElement& section);
  void ReadTemplates(const PVXmlElement& section);
  void ReadChangeLists(const PVXmlElement& section);
  void ReadFollowedByList(const PVXmlElement& section);
  void ReadInsertScripts(const PVXmlElement& section);
  void ReadElementProperties(const PVXmlElement& section);
  void ReadElementPropertiesEntry(const PVXmlElement& entry);
  void ReadOnLoad(const PVXmlElement& section);
  void ReadListElements(const PVXmlElement& section);
  void ReadOcxReplacements(const PVXmlElement& section);
  void ReadQftReplacements(const PVXmlElement& section);
  void ReadTogglingInlines(const PVXmlElement& section);

  PVRules& rules_;
  PVDocType& docType_;
};
