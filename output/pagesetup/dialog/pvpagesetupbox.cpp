/*
 * Shows the dialog's messages: the text and the common caption are looked up by number, turned
 * from UTF-8 to UTF-16 and passed to pvMessageBox.
 */
#include "output/pagesetup/dialog/pvpagesetupbox.h"

#include "output/pagesetup/pvpagesetupstrings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

namespace {

int show(int stringId, unsigned style) {
  const std::u16string text = pvFromUtf8(pageSetupString(stringId));
  const std::u16string caption = pvFromUtf8(pageSetupString(kStrPageSetupTitle));
  return pvMessageBox(text.c_str(), style, caption.c_str());
}

}  // namespace

void pageSetupMessage(int stringId) { show(stringId, pvmb::kOk | pvmb::kIconWarning); }

// Anything but OK, Cancel included, counts as no.
bool pageSetupQuestion(int stringId) { return show(stringId, pvmb::kOkCancel | pvmb::kIconWarning) == pvid::kOk; }
