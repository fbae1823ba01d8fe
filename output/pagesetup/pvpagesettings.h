#pragma once

#include <array>
#include <string>

// The page set-up of one Setup object: what the page-master sheet holds.
// Values are UTF-8 texts as the author typed them or the sheet held them;
// numbers stay texts until the writer needs their value.

// The type of one header or footer part.
struct CellFont {
  std::string family;
  std::string weight;  // "normal" or "bold"
  std::string style;   // "normal" or "italic"
  std::string size;    // points, bare or with "pt"
  std::string color;
  bool underline = false;
};

// The rule under the header or over the footer.
struct RuleLeader {
  std::string style;      // none, dotted, dashed, solid, double, groove, ridge, inherit
  std::string thickness;  // points, bare or with "pt"
  std::string color;
  bool enabled = false;
};

// The three parts of a header or footer, in this order.
enum PagePart { kLeftPart, kCentrePart, kRightPart };
inline constexpr std::size_t kPageParts = 3;

struct PageSettings {
  // Every field at its default.
  PageSettings();

  bool firstPageOneColumn = false;  // the first page in one column whatever columnCount says
  bool headerSkipFirst = false;     // no header on the first page
  bool footerSkipFirst = false;     // no footer on the first page
  // Inches: bare, with a trailing inch mark or with "in".
  std::string marginTop;
  std::string marginBottom;
  std::string marginLeft;
  std::string marginRight;
  std::string columnCount;  // a whole number from 1 to 100
  // Texts with the field tokens "[$Page#]", "[$Date]" and the like.
  std::array<std::string, kPageParts> headerText;
  std::array<std::string, kPageParts> footerText;
  std::array<CellFont, kPageParts> headerFont;
  RuleLeader headerLeader;
  std::array<CellFont, kPageParts> footerFont;
  RuleLeader footerLeader;
  std::string paperName;  // "Letter", "A4", "Custom Size" or a master name read from a sheet
  std::string pageWidth;
  std::string pageHeight;
  // Set by the first export and never cleared. The texts always stay in
  // their editing form: the writer converts them as it writes.
  bool textConverted = false;
};
