/*
 * Holds the member tables of nine Automation classes against the type library, so that a member
 * present on one side alone fails with its id. declared() walks an interface's type information
 * into a set of (id, kind) pairs, and expectCovered() builds the same kind of set from
 * T::Members() and compares the two in both directions. A second test looks further into the
 * application's table, where six drop members need a thunk as well as an entry.
 */
#include "automation/application/pvnamevariantpropertiesobj.h"
#include "automation/panes/pvattributeinspectorobj.h"
#include "automation/panes/pvelementlistobj.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvclipboardobj.h"
#include "automation/pvglobalobj.h"
#include "automation/selection/pvselectionobj.h"
#include "automation/tests/pvautomationtestregistry.h"
#include "platform/com/pvtypemembers.h"

#include <set>
#include <string>
#include <utility>

namespace {

using MemberCoverage = PVAutomationTestRegistry;

// Every member the interface declares (with its bases up to IDispatch).
std::set<std::pair<DISPID, INVOKEKIND>> declared(REFIID iid) {
  std::set<std::pair<DISPID, INVOKEKIND>> members;
  ITypeInfo* info = pvQuentaTypeInfo(iid);
  if (!info) return members;
  pvVisitMembers(*info, [&](ITypeInfo&, const FUNCDESC& func) {
    // The kind belongs to the key because reading and writing a property share one DISPID and
    // differ in INVOKEKIND alone.
    members.emplace(func.memid, func.invkind);
    return false;
  });
  return members;
}

// Each declared member has a thunk or is declared not offered, and the
// table names nothing the interface lacks.
template <class T>
void expectCovered(const char* className) {
  SCOPED_TRACE(className);
  const auto members = declared(T::kInterface);
  // An empty set means the type information was not found; stopping here keeps the comparison from
  // running against nothing.
  ASSERT_FALSE(members.empty());
  std::set<std::pair<DISPID, INVOKEKIND>> table;
  for (const PVMember<T>& member : T::Members()) {
    EXPECT_TRUE(table.emplace(member.id, member.kind).second) << "listed twice: " << member.id;
    EXPECT_TRUE(members.count({member.id, member.kind})) << "not in the interface: " << member.id;
  }
  for (const auto& [id, kind] : members)
    EXPECT_TRUE(table.count({id, kind})) << "no entry for member " << id << " of kind " << kind;
}

}  // namespace

TEST_F(MemberCoverage, EveryClassBuiltCoversItsInterface) {
  expectCovered<PVApplicationObj>("PVApplicationObj");
  expectCovered<PVGlobalObj>("PVGlobalObj");
  expectCovered<PVClipboardObj>("PVClipboardObj");
  expectCovered<PVNameVariantPropertiesObj>("PVNameVariantPropertiesObj");
  expectCovered<PVNameVariantPropertyObj>("PVNameVariantPropertyObj");
  expectCovered<PVAttributeInspectorObj>("PVAttributeInspectorObj");
  expectCovered<PVElementListObj>("PVElementListObj");
  expectCovered<PVElementListItemObj>("PVElementListItemObj");
  expectCovered<PVSelectionObj>("PVSelectionObj");
}

TEST_F(MemberCoverage, TheDropMembersOfTheApplicationHaveBodies) {
  // DropPoint, MouseOverNode, DropDataObject, MoveDropPoint, DropRange, DataObjectAsText.
  const std::set<DISPID> drop = {0x21, 0x2e, 0x3a, 0x53, 0x54, 0x5e};
  std::set<DISPID> seen;
  for (const PVMember<PVApplicationObj>& member : PVApplicationObj::Members()) {
    if (!drop.count(member.id)) continue;
    seen.insert(member.id);
    EXPECT_NE(member.call, nullptr) << "a null thunk for member " << member.id;
  }
  // Comparing the ids met with the ids wanted catches a drop member absent from the table, which
  // the loop would pass over in silence.
  EXPECT_EQ(seen, drop);
}
