/*
 * Lists the registered controls, fetches their toolbox pictures one per timer tick and tests at OK
 * that the selected one can be created. Open must come first, since it fills the list that the
 * ticks, SetImage, OnSelect and OnOK index by row. OnOK copies the chosen entry into the result
 * members, which stay as they were when creation fails.
 */
#include "forms/framework/catalogue/larkinsertocxdlg.h"

#include "forms/framework/catalogue/larkcontrolcatalogue.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvguid.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

CInsertOcxDlg::CInsertOcxDlg(const PVRegistry* registry) : m_pRegistry(registry) {}

void CInsertOcxDlg::Open() {
  m_controls.clear();
  m_nSelected = -1;
  // SkipControl is virtual, and asking it here rather than in the constructor lets a derived
  // class's override take part.
  if (m_pRegistry)
    m_controls = LarkEnumerateControls(*m_pRegistry, [this](std::u16string_view progId) { return SkipControl(progId); });
  m_nRemaining = m_controls.size();
  m_bTimerRunning = true;
}

CInsertOcxDlg::PictureTick CInsertOcxDlg::OnTimerTick() {
  PictureTick tick;
  if (!m_bTimerRunning) return tick;
  if (m_nRemaining == 0 || !m_pRegistry) {
    m_bTimerRunning = false;
    return tick;
  }
  // Rows go from the top: with 3 controls the ticks give rows 0, 1 and 2, and a fourth gives -1
  // and stops the timer.
  tick.row = int(m_controls.size() - m_nRemaining);
  --m_nRemaining;
  tick.picture = LarkLoadToolboxBitmap(pvFormatGuid(m_controls[std::size_t(tick.row)].m_clsid), *m_pRegistry);
  return tick;
}

void CInsertOcxDlg::SetImage(int row, int image) {
  if (row >= 0 && row < int(m_controls.size())) m_controls[std::size_t(row)].m_nImage = image;
}

void CInsertOcxDlg::OnSelect(int row) { m_nSelected = row >= 0 && row < int(m_controls.size()) ? row : -1; }

std::u16string CInsertOcxDlg::GetSelectedServerPath() const {
  return m_nSelected < 0 ? std::u16string() : m_controls[std::size_t(m_nSelected)].m_strServerPath;
}

bool CInsertOcxDlg::OnOK() {
  m_bTimerRunning = false;
  CObjectData* control = m_nSelected < 0 ? nullptr : &m_controls[std::size_t(m_nSelected)];
  if (!control || FAILED(control->CreateInstance(CLSCTX_INPROC_SERVER))) {
    if (control) control->ReleaseInstance();
    pvUserInterface().ShowMessageBox(LarkToUtf16(LarkString(kStrCannotCreate)), u"", pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  m_resultClsid = control->m_clsid;
  m_strResultName = control->m_strName;
  m_nResultImage = control->m_nImage;
  m_strResultServerPath = control->m_strServerPath;
  m_strResultShortName = LarkShortControlName(control->m_strProgId);
  control->ReleaseInstance();
  return true;
}
