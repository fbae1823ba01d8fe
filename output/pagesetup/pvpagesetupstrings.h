#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The page set-up server's own string table, by the numbers its classes use.
// Texts are UTF-8; the inch marks are double-quote characters.
enum PageSetupString : int {
  kStrNotValidMeasurement = 101,
  kStrColumnsOutOfRange = 102,
  kStrMarginOutOfRange = 103,
  kStrOutsidePrintableArea = 119,
  // 131 to 145 and 151: the record's defaults.
  kStrLeastTop = 146,
  kStrLeastBottom = 147,
  kStrLeastLeft = 148,
  kStrLeastRight = 149,
  kStrPaperOutOfRange = 150,
  kStrTipHeaderLeftFont = 152,
  kStrTipHeaderCentreFont = 153,
  kStrTipHeaderRightFont = 154,
  kStrTipFooterLeftFont = 155,
  kStrTipFooterCentreFont = 156,
  kStrTipFooterRightFont = 157,
  kStrTipInsertTime = 158,
  kStrTipInsertDate = 159,
  kStrTipInsertFileName = 161,
  kStrTipInsertFilePath = 162,
  kStrTipInsertPageNumber = 163,
  // The texts of the dialogs that carry no number of their own.
  kStrPrintableAreaTooSmall = 63820,
  kStrUnexpectedError = 63821,
  kStrPageSetupTitle = 63822,
  kStrMarginsTab = 63823,
  kStrHeaderTab = 63824,
  kStrFooterTab = 63825,
  kStrPaperSizeTab = 63826,
  kStrLeftMarginLabel = 63827,
  kStrRightMarginLabel = 63828,
  kStrTopMarginLabel = 63829,
  kStrBottomMarginLabel = 63830,
  kStrMarginsGroup = 63831,
  kStrColumnsGroup = 63832,
  kStrSkipFirstPage = 63833,
  kStrPaperSizeLabel = 63834,
  kStrWidthLabel = 63835,
  kStrHeightLabel = 63836,
  kStrCustomSize = 63837,
  kStrLeftPartLabel = 63838,
  kStrCentrePartLabel = 63839,
  kStrRightPartLabel = 63840,
  kStrLeaderCheck = 63841,
  kStrLeaderStyleButton = 63842,
  kStrFontTitle = 63843,
  kStrFaceLabel = 63844,
  kStrStyleLabel = 63845,
  kStrSizeLabel = 63846,
  kStrColorLabel = 63847,
  kStrUnderline = 63848,
  kStrSampleGroup = 63849,
  kStrSampleText = 63850,
  kStrLeaderTitle = 63851,
  kStrPartFontTitle = 63852,  // "Font --- %s(%s)": Header or Footer, then the part
  kStrLeftPart = 63853,
  kStrCentrePart = 63854,
  kStrRightPart = 63855,
  kStrPartLeaderTitle = 63856,  // "Add Leader --- %s": Header or Footer
};

// The text of a string; empty for a number the table lacks.
const char* pageSetupString(int id);

// A text of the table with each "%s" replaced by the next argument, in order.
std::string pageSetupFormat(int id, std::initializer_list<std::string_view> arguments);
