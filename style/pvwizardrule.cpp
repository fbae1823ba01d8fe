/*
 * Builds the text of a display rule and adds it at the end of a style sheet by holding the whole
 * sheet in memory. The document form only looks up the path of the type's sheet and hands over to
 * the path form, which reads, joins, picks the encoding and writes. A failed read and a failed
 * write both end in the same message box and a false result.
 */
#include "style/pvwizardrule.h"

#include "base/encoding/pvcharcodec.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvdoctypesheet.h"

namespace {

constexpr PVUInt16 kCannotOpenSheetMessage = 7020;

std::u16string safeInComment(std::u16string text) {
  for (std::size_t at = text.find(u"*/"); at != std::u16string::npos; at = text.find(u"*/", at + 2))
    text.insert(at + 1, 1, u' ');
  return text;
}

void reportSheetFailure(const std::u16string& path, const std::u16string& element) {
  std::u16string message;
  pvFormatMessageString(message, kCannotOpenSheetMessage, path.c_str(), element.c_str());
  pvInfoBox(message.c_str());
}

}  // namespace

std::u16string wizardStyleRuleText(const std::u16string& element, const std::u16string& description, bool block,
                                   bool preformatted) {
  const std::u16string indent = u"  ";
  std::u16string text = u"\r\n\r\n/* Added by the HTML Element Wizard */\r\n";
  text += element + u" { /* " + safeInComment(description) + u" */\r\n";
  text += indent + u"display: " + (block ? u"block;\r\n" : u"inline;\r\n");
  if (preformatted) text += indent + u"white-space: pre;\r\n";
  text += u"}\r\n";
  return text;
}

bool appendWizardStyleRuleTo(const std::u16string& sheetPath, const std::u16string& element,
                             const std::u16string& description, bool block, bool preformatted) {
  // The sheet is read whole and written back through a new file, in the
  // encoding and with the mark it had, so a failure leaves it as it was.
  PVFileEncoding encoding = PVFileEncoding::SingleByte;
  bool hasBOM = false;
  std::u16string text;
  // Without an existing file the text stays empty, and the new sheet starts as single-byte without
  // a mark.
  const bool exists = !sheetPath.empty() && pvIsRegularFile(sheetPath.c_str());
  if (exists) {
    PVWChar* old = pvReadCssFileEx(sheetPath.c_str(), &encoding, &hasBOM);
    if (!old) {
      reportSheetFailure(sheetPath, element);
      return false;
    }
    // The text takes its own copy, so the buffer can be released at once.
    text = old;
    pvFree(old);
  }
  text += wizardStyleRuleText(element, description, block, preformatted);
  // The test runs on the joined text because the new description alone may bring in characters
  // that a single-byte sheet can't hold. The whole file then changes to UTF-16 with a mark; a
  // sheet in another encoding keeps it.
  if (encoding == PVFileEncoding::SingleByte && pvHasWideChars(text.size(), text.data())) {
    encoding = PVFileEncoding::Utf16LE;
    hasBOM = true;
  }
  if (sheetPath.empty() || !pvTryWriteTextFile(sheetPath.c_str(), encoding, hasBOM, text.data(), text.size())) {
    reportSheetFailure(sheetPath, element);
    return false;
  }
  return true;
}

bool appendWizardStyleRule(const PVDocument& document, const std::u16string& element,
                           const std::u16string& description, bool block, bool preformatted) {
  return appendWizardStyleRuleTo(pvDocTypeStyleSheetPath(document), element, description, block, preformatted);
}
