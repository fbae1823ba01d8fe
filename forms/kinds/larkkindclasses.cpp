/*
 * Connects the designer's tool numbers with the form classes that implement them.
 * LarkRegisterKindClasses has to run first: it enters the class records that LarkToolClass later
 * finds by name, and it hands over registerTools, which fills a run view from the same tool table.
 * The table stores names and not pointers, so a lookup succeeds only once the class is registered.
 */
#include "forms/kinds/larkkindclasses.h"

#include "forms/framework/larkformclass.h"
#include "forms/kinds/charts/larkgraph.h"
#include "forms/kinds/charts/larkupdown.h"
#include "forms/kinds/connectors/larkconnectorlabel.h"
#include "forms/kinds/larkbmpbtn.h"
#include "forms/kinds/larkborder.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larklistbox.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/larkradio.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkspinner.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/larktextrt.h"
#include "forms/kinds/pictures/larkbitmapob.h"
#include "forms/kinds/pictures/larkhilite.h"
#include "forms/kinds/pictures/larkrectob.h"
#include "forms/kinds/shapes/larkarc.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkline.h"
#include "forms/kinds/shapes/larkpolyline.h"
#include "forms/runtime/view/larkrunview.h"

namespace {

// Each name must match the name in a class record exactly, since it is the only link to the class.
// Two tools may share a class: 60450 and 60472 both give CLineOb. The numbers have gaps, so they
// cannot serve as an index.
constexpr LarkToolEntry kTools[] = {
    {60448, "CTextOb"},     {60449, "CTextRt"},     {60450, "CLineOb"},     {60451, "CRectOb"},
    {60452, "CGaugeRt"},    {60453, "CEditCtrlOb"}, {60454, "CBtnRteOb"},   {60456, "CEditLongOb"},
    {60457, "CEditDblOb"},  {60458, "CGraphRt"},    {60459, "CPointerRt"},  {60460, "CRadioRt"},
    {60461, "CComboRt"},    {60462, "CBitmapOb"},   {kLarkOleTool, "CLarkOleOb"}, {60464, "CSliderRt"},
    {60465, "CSpinnerRt"},  {60466, "CCheckRt"},    {60467, "CListBoxRt"},  {60468, "CMLEditOb"},
    {60469, "CGenericOcx"}, {60471, "CCircleOb"},   {60472, "CLineOb"},     {60473, "CBorderOb"},
    {60478, "CArcOb"},      {60479, "CPolyLineOb"}, {60480, "CHiliteOb"},   {60481, "CConnectOb"},
};

void registerTools(CLarkRunView& view) {
  for (const LarkToolEntry& tool : kTools) {
    if (tool.toolId == kLarkOleTool) continue;  // no view here holds OLE objects
    // A tool whose class is not registered is passed over, and the view simply does not learn that
    // kind.
    if (const LarkFormClass* formClass = LarkToolClass(tool.toolId)) view.RegisterKind(tool.toolId, *formClass);
  }
}

}  // namespace

std::span<const LarkToolEntry> LarkToolTable() { return kTools; }

// Null has two causes: the number is not in the table, or its class name is not registered.
const LarkFormClass* LarkToolClass(PVUInt16 toolId) {
  for (const LarkToolEntry& tool : kTools)
    if (tool.toolId == toolId) return LarkFindFormClass(tool.className);
  return nullptr;
}

void LarkRegisterKindClasses() {
  // Base classes such as CEditCtrlL0 are listed beside the kinds that tools create. A new kind
  // needs its record here and, if a tool makes it, a row in kTools.
  for (const LarkFormClass* formClass : {&CComboOb::kClass, &CComboRt::kClass, &CEditCtrlL0::kClass, &CEditCtrlOb::kClass,
                                         &CEditLongOb::kClass, &CEditDblOb::kClass, &CMLEditOb::kClass,
                                         &CListBoxOb::kClass, &CListBoxRt::kClass, &CBorderOb::kClass,
                                         &CTextOb::kClass, &CTextRt::kClass, &CBmpBtnOb::kClass, &CRadioOb::kClass,
                                         &CRadioRt::kClass, &CCheckOb::kClass, &CCheckRt::kClass,
                                         &CBtnCtrlOb::kClass, &CBtnRteOb::kClass, &CSpinnerOb::kClass,
                                         &CSpinnerRt::kClass, &CSliderOb::kClass, &CSliderRt::kClass, &CTicksOb::kClass,
                                         &CGraphOb::kClass, &CGraphRt::kClass, &CUpDownOb::kClass, &CUpDownRt::kClass,
                                         &CGaugeRt::kClass, &CPointerRt::kClass, &CRectOb::kClass, &CHiliteOb::kClass, &CBitmapOb::kClass,
                                         &CCircleOb::kClass, &CArcOb::kClass, &CLineOb::kClass,
                                         &CPolyLineOb::kClass, &CConnectL0::kClass, &CConnectOb::kClass})
    LarkRegisterFormClass(*formClass);
  // Only the function's address is stored here; the tool names are looked up when it is called
  // with a view.
  LarkSetFormKindRegistrar(&registerTools);
}
