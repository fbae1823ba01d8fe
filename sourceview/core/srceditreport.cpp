/*
 * Turns a result code into message text and shows it in a warning box on request.
 */
#include "sourceview/core/srceditreport.h"

#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <string>

std::u16string srcEditResultText(int code) {
  // Codes outside 1 to 0xFFFF skip the lookup, because the cast to 16 bits would turn them into
  // another message's number.
  std::u16string text = code > 0 && code <= 0xFFFF ? std::u16string(pvLoadMessage(PVUInt16(code))) : u"";
  if (text.empty()) {
    const std::string number = std::to_string(code);
    text = u"Undefined error " + std::u16string(number.begin(), number.end());
  }
  return text;
}

int srcEditReportError(int code, bool show) {
  if (!show) return code;
  const std::u16string text = srcEditResultText(code);
  pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconWarning, nullptr);
  return code;
}
