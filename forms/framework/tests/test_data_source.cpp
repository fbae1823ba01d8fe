// The data-source object: its component and saved state, its clients, the current row.
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/databound/qfpropdatasourceproxy.h"
#include "forms/framework/tests/larktestdatasource.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/com/pvcomerror.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// A bindable object that records the notices it gets.
class Listener : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new Listener; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  std::vector<std::string> heard;

protected:
  // Data binding is on from construction, and the client goes in through SetClient, so every
  // Listener can take a source's notices as soon as it has its names.
  Listener() {
    m_bDataBindable = true;
    SetClient(std::make_unique<Client>(*this));
  }

private:
  // Turns the source's notices into changes on the owning Listener: removal and renaming edit its
  // two binding names, the other two add a line to heard. It keeps a bare reference, so it must
  // not outlive its owner.
  struct Client : QFDataSourceClient {
    explicit Client(Listener& owner) : owner(owner) {}
    void OnSourceRemoved(QFDataSourceOb*) override {
      owner.m_strDataSource.clear();
      owner.m_strDataColumn.clear();
    }
    // Reads the name off the source at the moment of the call, so the source must already carry
    // its new name when it sends this.
    void OnSourceRenamed(QFDataSourceOb* source) override { owner.m_strDataSource = source->m_strName; }
    void OnSourceChanged(QFDataSourceOb*) override { owner.heard.push_back("changed"); }
    void OnCurrentRowChanged(QFDataSourceOb*, QFDataBoundOb* sender) override {
      // A null sender is recorded as "row from none".
      owner.heard.push_back("row from " + (sender ? sender->m_strName : std::string("none")));
    }
    Listener& owner;
  };
};
const LarkFormClass Listener::kClass = {"Listener", 0, &QFDataBoundOb::kClass, &Listener::CreateObject};

class DataSource : public ::testing::Test {
protected:
  void SetUp() override {
    // The table registry is reached through a function and outlives the test, so assigning the
    // whole entry gives each test the same three rows.
    LarkTestTables()[u"Orders"] = {{u"Id", u"Name"}, {{u"1", u"Ann"}, {u"2", u"Bob"}, {u"3", u"Cy"}}};
    source_ = static_cast<QFDataSourceOb*>(view_.Adopt(static_cast<CLarkOb*>(QFDataSourceOb::CreateObject()), "Source",
                                                       {10, 10, 100, 100}));
    source_->m_strName = "Orders";
    first_ = listener("Orders", "Name");
    second_ = listener("Orders", "Id");
  }
  // The names are set straight on the fields and no bind call follows: matching names are what
  // make the object a client of the source.
  Listener* listener(const char* source, const char* column) {
    auto* made = static_cast<Listener*>(view_.Adopt(static_cast<CLarkOb*>(Listener::CreateObject()), "Field", {}));
    made->m_strDataSource = source;
    made->m_strDataColumn = column;
    return made;
  }
  // A component opened on the table, attached to the source.
  LarkTestDataSource* configure(const char16_t* table = u"Orders") {
    auto* component = new LarkTestDataSource;
    // The reference counted here goes to the holder with Attach, as no Release follows. The
    // returned pointer carries none of its own and is good while the holder keeps the component.
    component->AddRef();
    component->Open(table);
    source_->m_source.Attach(component);
    return component;
  }
  // The holder is taken as non-const because the one Serialize serves both writing and reading.
  std::vector<PVUInt8> record(QFDataSourceHolder& holder) {
    CSLArchiveWriter writer;
    holder.Serialize(writer);
    return writer.Bytes();
  }

  // Counts in made the components created by class id. Those that configure makes with plain new
  // do not add to it.
  LarkTestDataSourceClass class_;
  LarkTestView view_;
  QFDataSourceOb* source_ = nullptr;
  Listener* first_ = nullptr;
  Listener* second_ = nullptr;
};

TEST_F(DataSource, ASavedStateReloadsTheComponentWhenTheFormIsRead) {
  configure();
  EXPECT_EQ(source_->m_source.GetDescription(), "Table Orders");
  const std::vector<PVUInt8> bytes = record(source_->m_source);
  EXPECT_EQ(bytes.size(), 4u + 16u + 4u + 4u + 12u) << "tag, class id, the state's tag, length and bytes";
  CSLArchiveReader reader(bytes);
  QFDataSourceHolder read;
  read.Serialize(reader);
  ASSERT_NE(read.GetSource(), nullptr);
  // Two components exist by now, but just the one made by reading went through the class.
  EXPECT_EQ(class_.made, 1);
  EXPECT_EQ(read.GetDescription(), "Table Orders") << "the component took its saved state";
  EXPECT_FALSE(read.IsEqual(source_->m_source)) << "another component";
  QFDataSourceHolder copy = source_->m_source;
  // Equality goes by the component held, not by its state: the copied holder shares the component,
  // while the one read back has the same description and still differs.
  EXPECT_TRUE(copy.IsEqual(source_->m_source));
}

TEST_F(DataSource, AnEmptyStateLoadsNoComponent) {
  // No configure call came before, so the holder is written without a component.
  const std::vector<PVUInt8> bytes = record(source_->m_source);
  CSLArchiveReader reader(bytes);
  QFDataSourceHolder read;
  read.Serialize(reader);
  EXPECT_EQ(read.GetSource(), nullptr);
  EXPECT_EQ(class_.made, 0);
  EXPECT_TRUE(read.m_clsid == CLSID_QFDataSource);
  EXPECT_EQ(source_->GetCurrentValue("Name"), "") << "every operation answers empty";
  EXPECT_TRUE(source_->GetCurrentRowID().IsEmpty());
}

TEST_F(DataSource, AFormNamingAnotherClassCreatesNothingAndKeepsItsState) {
  QFDataSourceHolder holder;
  holder.m_clsid = pvGuid("0002DF01-0000-0000-C000-000000000046");
  // Five arbitrary bytes: nothing can interpret them, so equal records at the end show that class
  // id and state pass through untouched.
  holder.m_state.m_state = {1, 2, 3, 4, 5};
  const std::vector<PVUInt8> bytes = record(holder);
  CSLArchiveReader reader(bytes);
  QFDataSourceHolder read;
  read.Serialize(reader);
  EXPECT_EQ(read.GetSource(), nullptr);
  EXPECT_EQ(class_.made, 0);
  EXPECT_EQ(record(read), bytes) << "written back as read";
}

TEST_F(DataSource, AChosenRowReachesEveryClientWithItsSender) {
  LarkTestDataSource* component = configure();
  VARIANT row;
  VariantInit(&row);
  row.vt = VT_I4;
  // The row id is the row's place counted from one, so 2 picks Bob.
  row.lVal = 2;
  source_->SetCurrentRow(&row, first_);
  EXPECT_EQ(component->currentRow, 2);
  EXPECT_EQ(source_->GetCurrentValue("Name"), "Bob");
  // The sender is not skipped: the first listener hears of its own choice, in the same words as
  // the second.
  EXPECT_EQ(first_->heard, std::vector<std::string>{"row from " + first_->m_strName});
  EXPECT_EQ(second_->heard, first_->heard);
  EXPECT_TRUE(source_->IsSameRow(source_->GetCurrentRowID().Get(), row));
  EXPECT_EQ(source_->GetColumnNames(), (std::vector<std::string>{"Id", "Name"}));

  source_->SetCurrentRow(nullptr, nullptr);
  EXPECT_EQ(component->currentRow, 0) << "no row id: an empty one";

  component->failRowChanges = E_FAIL;
  // Clears the earlier notices, so that whatever is found at the end came from the failing call.
  first_->heard.clear();
  try {
    source_->SetCurrentRow(&row, first_);
    // Reached when nothing was thrown; without it a silent failure would pass the test.
    ADD_FAILURE() << "the component's failure is raised";
  } catch (const PVComError& error) {
    EXPECT_EQ(error.Error(), E_FAIL);
    EXPECT_TRUE(error.Interface() == IID_IQFDataSource);
  }
  EXPECT_TRUE(first_->heard.empty()) << "no notice of a row not taken";
}

TEST_F(DataSource, RenamingTheSourceTakesEveryBoundObjectAlong) {
  // Follows the path of an edit: the item takes the text, Apply puts it on the object,
  // OnPropChanged reports the property and Update completes it. The clients are checked after the
  // last step.
  std::unique_ptr<CPropOb> name = source_->CreatePropItem(QFDataSourceOb::kPropName, false);
  ASSERT_TRUE(name->SetValueText("Sales"));
  name->Apply();
  source_->OnPropChanged(QFDataSourceOb::kPropName);
  source_->Update(true, 0);
  EXPECT_EQ(first_->m_strDataSource, "Sales");
  EXPECT_EQ(second_->m_strDataSource, "Sales");
  // Clients are found by name, so a count of two under the new name shows that no binding was
  // lost.
  EXPECT_EQ(source_->GetClients().size(), 2u);
}

TEST_F(DataSource, DeletingTheSourceLeavesItsObjectsWithEmptyNames) {
  EXPECT_TRUE(source_->DetachAnchors());
  for (Listener* bound : {first_, second_}) {
    EXPECT_EQ(bound->m_strDataSource, "");
    EXPECT_EQ(bound->m_strDataColumn, "");
  }
}

TEST_F(DataSource, TheSourceItemShowsTheDescriptionAndAppliesItsCopy) {
  // The source was placed at 100 x 100; after Update its corner stays at 10, 10 and the far corner
  // becomes 10 + 28 = 38.
  source_->Update(true, 0);
  LarkRect rect;
  source_->GetRect(rect);
  EXPECT_EQ(rect, (LarkRect{10, 10, 38, 38})) << "the icon's 28 x 28";
  CPropList list;
  source_->BuildPropList(list, true);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->m_nPropId, 27142u);
  auto* item = dynamic_cast<QFDataSourceProxyProp*>(list[1].get());
  ASSERT_NE(item, nullptr);
  // The list was built before any component was attached. That moment matters below, because it
  // fixes what Revert returns to.
  EXPECT_EQ(item->GetValueText(), "");
  configure(u"People");
  // The text changes before Refresh is called, so it is read from the object and not from the
  // item's own copy.
  EXPECT_EQ(item->GetValueText(), "Table People");
  EXPECT_TRUE(item->Refresh()) << "the edited copy follows the object";
  item->Revert();
  EXPECT_EQ(source_->m_source.GetSource(), nullptr) << "back to the copy taken when the item was made";
  // The item cannot be edited as text; a refused text is reported by the result.
  EXPECT_FALSE(item->SetValueText("anything"));
  source_->OnPropChanged(QFDataSourceOb::kPropSource);
  source_->Update(true, 0);
  // One notice each: neither the first Update, nor attaching the component, nor Revert sent one.
  // It takes the reported property change followed by Update.
  EXPECT_EQ(first_->heard, std::vector<std::string>{"changed"});
  EXPECT_EQ(second_->heard, std::vector<std::string>{"changed"});
}

TEST_F(DataSource, OnlyTheDesignerSeesTheSource) {
  EXPECT_FALSE(source_->IsVisible());
  view_.designMode = true;
  EXPECT_TRUE(source_->IsVisible());
}

}  // namespace
