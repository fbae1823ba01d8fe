#include "panes/inspector/pvaddattrdialog.h"

#include "base/core/pvmessages.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdynstdbuttons.h"
#include "panes/inspector/pvattrname.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr PVUInt16 kTitleMessage = 63710;
constexpr PVUInt16 kNameLabelMessage = 63711;
constexpr PVUInt16 kDescriptionLabelMessage = 63712;
constexpr PVUInt16 kEmptyNameMessage = 63713;
constexpr PVUInt16 kOkId = 1;
constexpr PVInt16 kFieldChars = 28;

std::u16string textOf(const PVWChar* text) { return text ? text : u""; }

}  // namespace

PVAddAttrDialog::PVAddAttrDialog(void* owner)
    : PVDynDialog(pvLoadMessage(kTitleMessage), owner, nullptr, nullptr, kDynDialog, kNoId, 0, true, false, nullptr,
                  kNameId) {
  PVDynItem* fields[] = {NewDynEdit(this, kNameId, pvLoadMessage(kNameLabelMessage), kFieldChars),
                         NewDynEdit(this, kDescriptionId, pvLoadMessage(kDescriptionLabelMessage), kFieldChars)};
  ArrangeFields(fields, 2, nullptr, nullptr);
  PVDynItem* buttons[] = {AddDynDialogOkButton(nullptr, this, 0), AddDynDialogStdButton(nullptr, this)};
  ArrangeItems(buttons, 2, fields[1], nullptr, false);
}

bool PVAddAttrDialog::BeforeItemAction(PVUInt16 id, int, PVInt32) {
  if (id != kOkId) return true;
  const std::u16string name = textOf(GetString(kNameId));
  if (name.empty()) {
    pvUserInterface().ShowMessageBox(pvLoadMessage(kEmptyNameMessage), Title(GetText()),
                                     pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  if (!pvCheckAttrName(name)) return false;
  name_ = name;
  description_ = textOf(GetString(kDescriptionId));
  accepted_ = true;
  return true;
}

bool PVAddAttrDialog::Ask() {
  accepted_ = false;
  Show(true);
  return accepted_;
}
