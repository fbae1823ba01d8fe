#include "shell/app/pvappmessagebox.h"

#include "platform/ui/pvmsgbox.h"

int pvDefaultMessageBoxAnswer(unsigned style) {
  switch (style & pvmb::kButtonMask) {
    case pvmb::kAbortRetryIgnore: return pvid::kAbort;
    case pvmb::kYesNoCancel:
    case pvmb::kYesNo: return pvid::kYes;
    case pvmb::kRetryCancel: return pvid::kRetry;
    default: return pvid::kOk;
  }
}

PVMessageBoxPlan pvPlanMessageBox(unsigned style, bool interfaceOn, bool startupComplete,
                                  std::u16string_view messageCaption, std::u16string_view appName) {
  PVMessageBoxPlan plan;
  if (!interfaceOn) {
    plan.show = false;
    plan.answer = pvDefaultMessageBoxAnswer(style);
    return plan;
  }
  plan.caption = messageCaption.empty() ? appName : messageCaption;
  plan.style = style;
  if (!startupComplete && (style & pvmb::kTaskModal)) plan.style = (style & ~pvmb::kTaskModal) | pvmb::kSystemModal;
  return plan;
}
