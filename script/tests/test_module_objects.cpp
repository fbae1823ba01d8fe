/*
 * Exercises a list that edits the objects a module creates for its scripts. The list copies its
 * rows from the module when it is built, takes edits through a name field and a ProgID field, and
 * touches the module only on Apply. Add and Replace return 0 on success and a code of their own
 * when they refuse.
 */
#include "platform/script/tests/pvscripttestobjects.h"
#include "script/module/slengineclass.h"
#include "script/module/slmodule.h"
#include "script/module/slmoduleobjectlist.h"

#include <gtest/gtest.h>

namespace {

class ModuleObjects : public PVScriptEngineTest {
protected:
  // Reduces the module's objects to the list's row type, so that both sides can be compared
  // directly.
  std::vector<SLModuleObjectRow> createdRows() const {
    std::vector<SLModuleObjectRow> rows;
    for (const SLNAMEDITEMINFO& item : module_.GetCreatedObjects()) rows.push_back({item.name, item.source});
    return rows;
  }
  // Sets both fields before adding, so nothing left over from an earlier row or selection gets
  // into the new one.
  int add(CSLModuleObjectList& list, std::u16string_view name, std::u16string_view progId) {
    list.SetName(name);
    list.SetProgId(progId);
    return list.Add();
  }

  CSLModule module_{nullptr, &kSLVBScriptEngineClass};
};

TEST_F(ModuleObjects, RefusesEmptyFieldsAndUnknownClassesAndAddsNothing) {
  CSLModuleObjectList list(module_);
  EXPECT_FALSE(list.CanAdd());
  EXPECT_EQ(add(list, u"", u"JScript"), CSLModuleObjectList::kBothFieldsNeeded);
  EXPECT_EQ(add(list, u"Helper", u""), CSLModuleObjectList::kBothFieldsNeeded);
  EXPECT_EQ(add(list, u"Helper", u"No.Such.Class"), CSLModuleObjectList::kCannotCreate);
  // A class id in braces passes as a filled field but is refused like an unknown ProgID when no
  // object can be made from it.
  EXPECT_EQ(add(list, u"Helper", u"{00000000-0000-0000-0000-0000000000AB}"), CSLModuleObjectList::kCannotCreate);
  EXPECT_TRUE(list.Rows().empty());
  // The same name twice is allowed.
  EXPECT_EQ(add(list, u"Helper", u"JScript"), 0);
  EXPECT_EQ(add(list, u"Helper", u"VBScript"), 0);
  EXPECT_EQ(list.Rows().size(), 2u);
}

TEST_F(ModuleObjects, SelectingFillsTheFieldsAndReplaceOverwritesTheSelectedRow) {
  CSLModuleObjectList list(module_);
  add(list, u"A", u"JScript");
  add(list, u"B", u"JScript");
  // Replace needs a selected row, and adding rows alone does not provide one.
  EXPECT_FALSE(list.CanReplace());
  list.Select(0);
  EXPECT_EQ(list.Name(), u"A");
  EXPECT_TRUE(list.CanReplace());
  list.SetName(u"C");
  list.SetProgId(u"VBScript");
  ASSERT_EQ(list.Replace(), 0);
  EXPECT_EQ(list.Rows(), (std::vector<SLModuleObjectRow>{{u"C", u"VBScript"}, {u"B", u"JScript"}}));
  list.SetProgId(u"No.Such.Class");
  // A refused Replace leaves the row as it was, here with the values of the successful one before
  // it.
  EXPECT_EQ(list.Replace(), CSLModuleObjectList::kCannotCreate);
  EXPECT_EQ(list.Rows()[0].progId, u"VBScript");
}

TEST_F(ModuleObjects, DeletingSelectsTheRowNowAtTheIndexOrTheNewLast) {
  CSLModuleObjectList list(module_);
  for (const char16_t* name : {u"A", u"B", u"C"}) add(list, name, u"JScript");
  list.Select(2);
  // Of three rows the last is selected; after the deletion index 2 no longer exists, so the
  // selection drops to 1.
  list.Delete();
  EXPECT_EQ(list.Selection(), 1);  // the new last
  EXPECT_EQ(list.Name(), u"B");
  list.Select(0);
  // A goes and B moves from 1 to 0. The index stays, but the fields must be filled again from the
  // row that is there now.
  list.Delete();
  EXPECT_EQ(list.Selection(), 0);
  EXPECT_EQ(list.Name(), u"B");
  list.Delete();
  EXPECT_EQ(list.Selection(), -1);  // the only one went
  EXPECT_FALSE(list.CanDelete());
}

TEST_F(ModuleObjects, ApplyRecreatesTheModulesObjectsInOrderAsVisibleEventSources) {
  ASSERT_TRUE(module_.CreateObjectItem(u"Old", u"JScript", 0));
  CSLModuleObjectList list(module_);
  EXPECT_EQ(list.Rows(), (std::vector<SLModuleObjectRow>{{u"Old", u"JScript"}}));
  add(list, u"New", u"VBScript");
  EXPECT_EQ(createdRows().size(), 1u) << "the module changes on Apply only";
  list.Apply();
  EXPECT_EQ(createdRows(), (std::vector<SLModuleObjectRow>{{u"Old", u"JScript"}, {u"New", u"VBScript"}}));
  // The value 6 is SCRIPTITEM_ISVISIBLE (2) with SCRIPTITEM_ISSOURCE (4). The object Old was
  // created with 0, so Apply sets the flags anew and does not carry them over.
  for (const SLNAMEDITEMINFO& item : module_.GetCreatedObjects()) EXPECT_EQ(item.flags, 6u);
}

}  // namespace
