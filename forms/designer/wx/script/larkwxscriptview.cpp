/*
 * Sets up the script control as soon as the base window is built.
 */
#include "forms/designer/wx/script/larkwxscriptview.h"

#include "script/wx/srscripteditwnd.h"

CLarkWxScriptView::CLarkWxScriptView(wxWindow* parent, wxWindowID id) : CSLScriptViewWindow(parent, id) {
  Editor().Script().Initialize(false);
}
