#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <array>
#include <string>

class IndentedMarkup;

// Writes a page set-up as an XSLT 1.0 sheet whose one template makes the
// XSL-FO document: the page masters (a cover master when the first page
// differs), the header and footer as three-part tables with their rules,
// and the flow the document's templates fill. The sheet declares the
// fields' parameters (Time, Date, Name, Path, Modified) for the run that
// applies it. One writer per export.
class XslFoPageWriter {
public:
  // The record is normalised in place: units completed, colours and leader
  // styles in lower case, texts trimmed.
  explicit XslFoPageWriter(PageSettings* settings) : settings_(settings) {}

  // A code of pvpagesetuperrors.h: done, no record or file name, or not
  // written (a page width without a number or narrower than its margins,
  // a sheet that does not parse or cannot be saved; no file then).
  int Export(const std::string& fileName);

private:
  void Normalise();
  bool ComputeWidths();
  std::u16string BuildSheet() const;
  void WriteMaster(IndentedMarkup& out, bool cover) const;
  void WriteStaticContent(IndentedMarkup& out, std::u16string_view flow, bool header) const;
  void WriteTable(IndentedMarkup& out, bool header) const;
  void WriteCell(IndentedMarkup& out, const std::string& text, const CellFont& font, PagePart part) const;
  void WriteRule(IndentedMarkup& out, const RuleLeader& leader) const;
  bool HeaderHasContent() const { return headerHasText_ || settings_->headerLeader.enabled; }
  bool FooterHasContent() const { return footerHasText_ || settings_->footerLeader.enabled; }
  bool HasCover() const;

  PageSettings* settings_;
  std::array<std::string, kPageParts> headerWidths_;
  std::array<std::string, kPageParts> footerWidths_;
  bool headerHasText_ = false;
  bool footerHasText_ = false;
  std::string headerExtent_ = "0in";
  std::string footerExtent_ = "0in";
};
