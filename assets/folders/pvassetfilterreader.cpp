/*
 * Parses an items file and walks its elements up to the first ITEM, whose filter is the result; a
 * file that does not parse gives an empty text.
 */
#include "assets/folders/pvassetfilterreader.h"

#include "assets/pvassetitemsfile.h"
#include "assets/pvfxfolders.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"
#include "platform/text/pvcase.h"

int PVAssetFilterReader::EnterElement(PVXmlElement* element) {
  if (!pvEqualNoCase(element->GetName(), u"ITEM")) return kVisit;
  const PVWChar* filter = element->GetAttribute(u"FILEFILTER");
  // An ITEM without the attribute still ends the walk, so a later ITEM's filter is not taken in
  // its place.
  filter_ = filter ? filter : u"";
  return kStop;
}

std::u16string PVAssetFilterReader::Read(std::u16string_view itemsPath) {
  PVXmlDocument document;
  const std::u16string path(itemsPath);
  if (!document.ParseFile(path.c_str())) return {};
  PVAssetFilterReader reader;
  document.Walk(reader, nullptr, 0);
  return reader.filter_;
}

std::u16string PVAssetFilterReader::ReadTemplate(std::u16string_view templateName) {
  return Read(FXGetTemplatesRoot() + std::u16string(templateName) + u"/" + PVAssetItemsFile::kItemsFileName);
}
