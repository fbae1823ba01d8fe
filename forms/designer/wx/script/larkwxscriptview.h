#pragma once

#include "forms/designer/script/larkscriptview.h"
#include "script/wx/slscriptviewwnd.h"

// The form's script editor in its window: the toolbar row with the object
// and event combos over the script edit control. The close toggle asks the
// window's owner (m_onClose) once the handler shown passes its check.
class CLarkWxScriptView : public CSLScriptViewWindow<CLarkScriptView> {
public:
  explicit CLarkWxScriptView(wxWindow* parent, wxWindowID id = wxID_ANY);
};
