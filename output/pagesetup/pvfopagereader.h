#pragma once

#include "output/pagesetup/pvpagesettings.h"
#include "platform/msxml/pvxmldom.h"

#include <string>

// Fills a page set-up from a page-master sheet, normally one the writer
// made: the first page master other than the cover (paper name, size,
// margins), the column counts of it and of the cover, the cover's header
// and footer regions, and the cells and rules of the "Header" and "Footer"
// static contents. Elements are found by their names as written, with the
// prefixes fo and xsl. Lengths come back bare in inches, sizes and
// thicknesses bare in points. One reader per import.
class XslFoPageReader {
public:
  explicit XslFoPageReader(PageSettings* settings) : settings_(settings) {}

  // A code of pvpagesetuperrors.h: done, unloadable, incomplete (also a
  // length in a unit other than in, cm, mm, pt or pc), or no record. The
  // reader stops at the first failure and leaves what it had read.
  int Import(const std::string& fileName);

private:
  int ReadMasters();
  int ReadPage();
  int ReadColumns();
  void ReadFirstPageRegions();
  int ReadPart(std::u16string_view flow, std::array<std::string, kPageParts>& texts,
               std::array<CellFont, kPageParts>& fonts, RuleLeader& leader);
  int ReadLeader(PVXmlDomNode leaderNode, RuleLeader& leader);
  void ConvertTexts();

  PageSettings* settings_;
  PVXmlDomDocument* document_ = nullptr;
  PVXmlDomNode mainMaster_;
  PVXmlDomNode coverMaster_;
  bool hasCover_ = false;
};
