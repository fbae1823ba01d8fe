#include "assets/folders/fxfolderboxes.h"

#include "assets/folders/fxfoldermessages.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

namespace {

void warn(std::uint16_t text, const std::u16string& title, std::u16string_view argument) {
  std::u16string shown;
  pvFormatMessageString(shown, text, std::u16string(argument));
  pvMessageBox(shown.c_str(), pvmb::kOk | pvmb::kIconWarning, title.c_str());
}

}  // namespace

void FXFolderWarning(std::uint16_t text, std::uint16_t title, std::u16string_view argument) {
  warn(text, std::u16string(pvU16View(pvLoadMessage(title))), argument);
}

void FXAssetsWarning(std::uint16_t text, std::u16string_view argument) {
  std::u16string title;
  warn(text, pvFormatMessageString(title, fxfoldermsg::kAssetsBoxTitle, FXGetProductName()), argument);
}

void FXApplicationWarning(std::uint16_t text, std::u16string_view argument) {
  warn(text, FXGetProductName(), argument);
}
