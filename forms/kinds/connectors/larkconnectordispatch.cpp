// The script interface of the connector: its label. (1329 is the line's
// Arrowhead too; the label's entry comes first in the connector's table.)
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/connectors/larkconnectorlabel.h"
#include "forms/kinds/larkkinddispatch.h"

namespace connectormembers {

std::string text(const CConnectOb& ob) { return ob.m_strText; }
void setText(CConnectOb& ob, const std::string& value) {
  ob.m_strText = value;
  ob.Update(true, 0);
}

}  // namespace connectormembers

std::span<const SLDispatchMember> CConnectOb::DispatchMap() const {
  using Ob = CConnectOb;
  using namespace connectormembers;
  // Looked up from the front: the label's entries before the line's.
  static const std::vector<SLDispatchMember> table = [this] {
    std::vector<SLDispatchMember> own = {{u"Text", 1329, kLarkGet, &LarkKindGetText<Ob, &text>},
                                         {u"Text", 1329, kLarkPut, &LarkKindPutText<Ob, &setText>},
                                         {u"Text", 0, kLarkGet, &LarkKindGetText<Ob, &text>},
                                         {u"Text", 0, kLarkPut, &LarkKindPutText<Ob, &setText>}};
    const std::span<const SLDispatchMember> line = CConnectL0::DispatchMap();
    own.insert(own.end(), line.begin(), line.end());
    return own;
  }();
  return table;
}
