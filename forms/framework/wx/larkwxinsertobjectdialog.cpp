#include "forms/framework/wx/larkwxinsertobjectdialog.h"

#include "forms/framework/catalogue/larkcontrolcatalogue.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <wx/arrstr.h>
#include <wx/choicdlg.h>

namespace {

constexpr PVUInt16 kInsertObjectTitle = 63260;

}  // namespace

std::optional<CLSID> LarkWxChooseInsertable(wxWindow* parent, const PVRegistry& registry) {
  const std::vector<CObjectData> insertables = LarkEnumerateInsertables(registry);
  const std::u16string title = pvMessageString(kInsertObjectTitle);
  if (insertables.empty()) {
    pvUserInterface().ShowMessageBox(pvMessageString(kLarkMsgNoInsertables), title, pvmb::kOk | pvmb::kIconInformation);
    return std::nullopt;
  }
  wxArrayString names;
  for (const CObjectData& insertable : insertables) names.Add(pvToWx(insertable.m_strName));
  wxSingleChoiceDialog dialog(parent, pvToWx(title), pvToWx(title), names);
  if (dialog.ShowModal() != wxID_OK || dialog.GetSelection() < 0) return std::nullopt;
  return insertables[std::size_t(dialog.GetSelection())].m_clsid;
}
