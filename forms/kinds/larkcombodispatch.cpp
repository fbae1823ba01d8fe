// The script interfaces of the combo box kinds.
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkkinddispatch.h"

namespace combomembers {

using Ob = CComboOb;

// These free functions give the adapter templates in the tables below a plain function to take as
// a template argument. Item values are unsigned inside and signed LONG to scripts; the cast keeps
// the bits, so kNoValue (0xCDCDCDCD) would read as -842150451 and come back unchanged through
// setValue.
LONG value(const Ob& ob) { return LONG(ob.GetValue()); }
void setValue(Ob& ob, LONG v) { ob.SetValue(PVUInt32(v)); }
void setAccelerator(Ob& ob, LONG v) { ob.SetAccelerator(v); }
int selection(const Ob& ob) { return ob.GetSelection(); }
void setSelection(Ob& ob, LONG v) { ob.SetSelection(int(v)); }
int addString(Ob& ob, const std::string& text) { return ob.AddString(text); }
int deleteString(Ob& ob, LONG index) { return ob.DeleteString(int(index)); }
void resetContent(Ob& ob) { ob.ResetContent(); }
void runChange(Ob& ob) { ob.RunChange(); }
int numItems(const Ob& ob) { return ob.GetNumItems(); }
// Answers from the stored text and does not ask the live window.
std::string textValue(const Ob& ob) { return ob.m_strText; }
std::string itemText(Ob& ob, LONG index) { return ob.GetItemText(int(index)); }
void editItem(Ob& ob, const std::string& text, LONG v) { ob.EditItem(text, PVUInt32(v)); }
void addItem(Ob& ob, const std::string& text, LONG v) { ob.AddItem(text, PVUInt32(v)); }
void deleteItem(Ob& ob, LONG v) { ob.DeleteItem(PVUInt32(v)); }

}  // namespace combomembers


// Adds the combo's script names to those of CLarkCtrl. A property that can be read and written
// needs two entries with the same name and number, one kLarkGet and one kLarkPut; TextValue has
// only the first. GetNumItems carries the method and the get flag together. Accelerator is read
// from its field but written through SetAccelerator, while UseColors goes straight to its field
// both ways.
std::span<const SLDispatchMember> CComboOb::DispatchMap() const {
  using namespace combomembers;
  // Built on the first call and kept for the life of the program, because the returned span only
  // points into the vector. The base call is qualified; a bare DispatchMap() would be virtual and
  // land here again.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CLarkCtrl::DispatchMap(),
      {{u"Value", 1329, kLarkGet, &LarkKindGetLong<Ob, &combomembers::value>},
       {u"Value", 1329, kLarkPut, &LarkKindPutLong<Ob, &combomembers::setValue>},
       {u"Accelerator", 1330, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAccelerator>},
       {u"Accelerator", 1330, kLarkPut, &LarkKindPutLong<Ob, &combomembers::setAccelerator>},
       {u"UseColors", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nUseColors>},
       {u"UseColors", 1331, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nUseColors>},
       {u"AddString", 1332, kLarkMethod, &LarkKindWithText<Ob, &combomembers::addString>},
       {u"DeleteString", 1333, kLarkMethod, &LarkKindWithLong<Ob, &combomembers::deleteString>},
       {u"ResetContent", 1334, kLarkMethod, &LarkKindMethod<Ob, &combomembers::resetContent>},
       {u"Selection", 1335, kLarkGet, &LarkKindGetLong<Ob, &combomembers::selection>},
       {u"Selection", 1335, kLarkPut, &LarkKindPutLong<Ob, &combomembers::setSelection>},
       {u"RunChange", 1336, kLarkMethod, &LarkKindMethod<Ob, &combomembers::runChange>},
       {u"GetNumItems", 1337, kLarkMethod | kLarkGet, &LarkKindGetLong<Ob, &combomembers::numItems>},
       {u"TextValue", 1338, kLarkGet, &LarkKindGetText<Ob, &combomembers::textValue>},
       {u"GetText", 1339, kLarkMethod, &LarkKindWithLong<Ob, &combomembers::itemText>},
       {u"EditItem", 1352, kLarkMethod, &LarkKindWithTextAndLong<Ob, &combomembers::editItem>},
       {u"AddItem", 1353, kLarkMethod, &LarkKindWithTextAndLong<Ob, &combomembers::addItem>},
       {u"DeleteItem", 1360, kLarkMethod, &LarkKindWithLong<Ob, &combomembers::deleteItem>}});
  return table;
}

namespace combomembers {
LONG valueId(const CComboRt& ob) { return ob.m_nValueID; }
void setValueId(CComboRt& ob, LONG id) { ob.SetValueID(id); }
}  // namespace combomembers

// Joins ValueID to the whole combo table, so inherited names stay reachable. Writing it goes
// through SetValueID, which also looks the variable up again.
std::span<const SLDispatchMember> CComboRt::DispatchMap() const {
  using namespace combomembers;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CComboOb::DispatchMap(),
      {{u"ValueID", 1345, kLarkGet, &LarkKindGetLong<CComboRt, &combomembers::valueId>},
       {u"ValueID", 1345, kLarkPut, &LarkKindPutLong<CComboRt, &combomembers::setValueId>}});
  return table;
}
