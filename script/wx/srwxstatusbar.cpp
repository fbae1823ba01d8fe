/*
 * Maps pane ids to fields of the bar and ignores text for a pane that is unmapped or whose field
 * the bar lacks.
 */
#include "script/wx/srwxstatusbar.h"

#include "platform/wx/pvwxtext.h"

#include <wx/statusbr.h>

bool CSRWxStatusBar::HasPane(int paneId) const {
  const auto it = m_fields.find(paneId);
  return it != m_fields.end() && it->second < m_bar.GetFieldsCount();
}

void CSRWxStatusBar::SetPaneText(int paneId, const std::u16string& text) {
  if (HasPane(paneId)) m_bar.SetStatusText(pvToWx(text), m_fields.at(paneId));
}
