// Form objects bound to a column of a data-source object by name.
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/databound/qfpropdatasource.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/tests/larktestsupport.h"
#include "forms/framework/tests/larktestview.h"

#include <gtest/gtest.h>

namespace {

// A kind that switches the binding on, as the bound control kinds do.
class BoundText : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new BoundText; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

protected:
  // The flag is the only difference from the base kind, so comparing the two shows exactly what
  // being bindable adds.
  BoundText() { m_bDataBindable = true; }
};
// Defined outside the class because the entry needs the address of CreateObject. Its link to the
// base's entry ties the kind into the class chain.
const LarkFormClass BoundText::kClass = {"BoundText", 0, &QFDataBoundOb::kClass, &BoundText::CreateObject};

// A form with two sources named Orders (the first with columns Id and Name) and one named People.
struct Form {
  // The order of adoption is the order in the view, and the tests depend on it: the first source
  // named Orders wins over the later one, and the first text is met before the second.
  Form() {
    orders = source("Orders", {"Id", "Name"});
    people = source("People", {"Given", "Family"});
    shadow = source("Orders", {"Other"});
    bound = adopt<BoundText>("Text");
    bound->m_strDataSource = "Orders";
    bound->m_strDataColumn = "Name";
    other = adopt<BoundText>("Text");
    other->m_strDataSource = "Orders";
    other->m_strDataColumn = "Id";
    // Names a source without being bindable, so it must be passed over wherever clients, records
    // or property items are dealt with.
    plain = adopt<QFDataBoundOb>("Plain");
    plain->m_strDataSource = "Orders";
  }
  template <class T>
  T* adopt(std::string_view base) {
    return static_cast<T*>(view.Adopt(static_cast<CLarkOb*>(T::CreateObject()), base, {0, 0, 40, 20}));
  }
  QFDataSourceOb* source(const char* name, std::vector<std::string> columns) {
    auto* made = adopt<QFDataSourceOb>("Source");
    made->m_strName = name;
    // The columns are given directly, so these tests need no open data component behind a source.
    made->m_columns = std::move(columns);
    return made;
  }
  LarkTestView view;
  QFDataSourceOb* orders;
  QFDataSourceOb* people;
  QFDataSourceOb* shadow;
  BoundText* bound;
  BoundText* other;
  QFDataBoundOb* plain;
};

TEST(DataBound, TheRecordHoldsTheNamesOnlyWhenBindable) {
  Form form;
  // Empty names make the sizes predictable: each string is then a single length byte of 0, which
  // gives 4 bytes of tag plus 2.
  form.bound->m_strDataSource.clear();
  form.bound->m_strDataColumn.clear();
  CSLArchiveWriter base;
  // Writes just the part of the record that comes before the binding, so the rest of the stored
  // bytes can be measured against it.
  form.bound->SerializeData(base);
  const std::vector<PVUInt8> bindable = larkStored(*form.bound);
  ASSERT_EQ(bindable.size(), base.Bytes().size() + 4 + 2) << "tag and two empty strings";
  EXPECT_EQ(std::vector<PVUInt8>(bindable.end() - 6, bindable.end()),
            (std::vector<PVUInt8>{0x00, 0xCD, 0xCD, 0xBA, 0x00, 0x00}));

  CSLArchiveWriter plainBase;
  form.plain->SerializeData(plainBase);
  // The tag is written even here, but the source name this object holds is not.
  EXPECT_EQ(larkStored(*form.plain).size(), plainBase.Bytes().size() + 4) << "only the tag";
}

TEST(DataBound, NamesAreReadWithOrWithoutTheTag) {
  Form form;
  // Builds a record by hand in which the names follow the base data directly. The reader has to
  // notice that no tag stands there and take the same bytes as the first name.
  CSLArchiveWriter untagged;
  form.bound->SerializeData(untagged);
  untagged.WriteString8("People");
  untagged.WriteString8("Given");
  auto read = larkMake<BoundText>();
  EXPECT_TRUE(larkLoad(*read, untagged.Bytes()));
  EXPECT_EQ(read->m_strDataSource, "People");
  EXPECT_EQ(read->m_strDataColumn, "Given");
  EXPECT_TRUE(read->IsDataBound());

  form.bound->SetDataValue("shown");
  // Reading an object back from its record looks up the class by name, so the framework's classes
  // and this test's own kind must be registered first.
  LarkRegisterFrameworkClasses();
  LarkRegisterFormClass(BoundText::kClass);
  CSLArchiveWriter writer;
  LarkWriteFormObject(writer, *form.bound);
  CSLArchiveReader reader(writer.Bytes());
  LarkHeld<CLarkOb> again(LarkReadFormObject(reader));
  // The cast also checks that the record brought back this kind and not merely some form object.
  auto* back = dynamic_cast<BoundText*>(again.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_strDataSource, "Orders");
  EXPECT_EQ(back->m_strDataColumn, "Name");
  EXPECT_EQ(back->m_strDataValue, "") << "the value text is never stored";
  EXPECT_EQ(back->m_strName, form.bound->m_strName);
}

TEST(DataBound, LookupsFindTheFirstSourceOfANameAndRegistrationPutsClientsFirst) {
  Form form;
  EXPECT_EQ(QFFindDataSourceOb(form.view, "Orders"), form.orders);
  EXPECT_EQ(QFFindDataSourceOb(form.view, "orders"), nullptr) << "names compared exactly";
  std::vector<std::string> names;
  QFGetDataSourceNames(form.view, names);
  // Names come in view order and duplicates are kept, although a lookup by name can reach only the
  // first of them.
  EXPECT_EQ(names, (std::vector<std::string>{"Orders", "People", "Orders"}));

  QFRegisterDataSourceClients(form.view);
  // Each client is put at the front of the list: the view holds bound before other, so other ends
  // up first. The second source named Orders gets none because the lookup stops at the first.
  EXPECT_EQ(form.orders->GetClients(), (std::vector<QFDataSourceClient*>{&form.other->GetClient(), &form.bound->GetClient()}));
  EXPECT_TRUE(form.shadow->GetClients().empty());

  // The second Orders is renamed out of the way first, so no source of the old name is left when
  // the clients are told.
  form.shadow->m_strName = "Archive";
  form.orders->m_strName = "Sales";
  // The source already has its new name when it notifies; the old one is passed in so the clients'
  // names can be matched against it.
  form.orders->NotifyRenamed("Orders");
  EXPECT_EQ(form.bound->m_strDataSource, "Sales");
  EXPECT_EQ(form.other->m_strDataSource, "Sales") << "bound to another column, renamed too";
  EXPECT_EQ(form.plain->m_strDataSource, "Orders") << "not a client";

  // Detaching a control takes it off its source's list, so the source keeps no pointer to a
  // control that is going away.
  EXPECT_TRUE(form.bound->DetachAnchors());
  EXPECT_EQ(form.orders->GetClients(), (std::vector<QFDataSourceClient*>{&form.other->GetClient()}));
}

TEST(DataBound, TheItemsOfTheBindingAndPickingNoSource) {
  Form form;
  QFRegisterDataSourceClients(form.view);
  CPropList list;
  form.bound->BuildPropList(list, true);
  // The binding's two items are the last ones, source before column; the size check protects the
  // size - 2 index below.
  ASSERT_GE(list.size(), 2u);
  auto* source = dynamic_cast<QFPropDataSource*>(list[list.size() - 2].get());
  auto* column = dynamic_cast<QFPropDataColumn*>(list.back().get());
  ASSERT_TRUE(source && column);
  EXPECT_EQ(source->m_choiceTexts, (std::vector<std::string>{" ", "Orders", "People", "Orders"}));
  EXPECT_EQ(column->m_choiceTexts, (std::vector<std::string>{"Id", "Name"}));
  EXPECT_EQ(column->GetSortedChoices(), (std::vector<std::string>{"Id", "Name"}));
  // "Name" is the second of the two columns, hence 1.
  EXPECT_EQ(column->GetSelectedChoice(), 1);
  EXPECT_TRUE(source->m_bApplyAtOnce);
  EXPECT_EQ(source->m_nControlId, kLarkDropList);
  EXPECT_EQ(source->GetLabel(), "Data source");

  source->m_value = "People";
  // A change in the dialog acts in two stages. At once the column is emptied, its choices are
  // reloaded and the client moves to the new source, while the object's own name waits for Apply.
  source->OnChanged();
  EXPECT_EQ(column->m_value, "");
  EXPECT_EQ(column->m_choiceTexts, (std::vector<std::string>{"Given", "Family"}));
  EXPECT_EQ(form.people->GetClients(), (std::vector<QFDataSourceClient*>{&form.bound->GetClient()}));
  EXPECT_EQ(form.bound->m_strDataSource, "Orders") << "changed only when the dialog applies the item";
  source->Apply();

  source->m_value = QFPropDataSource::kNoSource;
  // Choosing the blank takes the client off People without adding it elsewhere, and with no source
  // there are no columns to offer.
  source->OnChanged();
  EXPECT_TRUE(form.people->GetClients().empty()) << "the blank names no source";
  EXPECT_TRUE(column->m_choiceTexts.empty());

  CPropList plainList;
  form.plain->BuildPropList(plainList, true);
  for (const auto& item : plainList) EXPECT_NE(item->m_nPropId, QFDataBoundOb::kPropDataSource);
}

TEST(DataBound, CopiesTakeTheNamesOnlyWhenBindable) {
  Form form;
  form.bound->SetDataValue("value");
  auto copy = larkMake<BoundText>();
  copy->CopyFrom(*form.bound);
  EXPECT_EQ(copy->m_strDataSource, "Orders");
  EXPECT_EQ(copy->m_strDataColumn, "Name");
  EXPECT_EQ(copy->m_strDataValue, "");
  auto plain = larkMake<QFDataBoundOb>();
  // The target decides: the object copied from is bindable and has names, but a target that is not
  // bindable leaves its own empty.
  plain->CopyFrom(*form.bound);
  EXPECT_EQ(plain->m_strDataSource, "");
}

}  // namespace
