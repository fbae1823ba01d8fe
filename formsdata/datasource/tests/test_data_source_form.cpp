// A form's data-source object over the real component: its record read
// from a form file creates the QFDataSource class of the server module
// registered by qntool, and the bound controls fill from, choose and show
// the rows of an ODBC data source through the component's vtable.
#include "forms/framework/boundkinds/qfcombo.h"
#include "forms/framework/boundkinds/qfedit.h"
#include "forms/framework/boundkinds/qflistbox.h"
#include "forms/framework/boundkinds/qftext.h"
#include "forms/framework/databound/qfdatasourceob.h"
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larktestview.h"
#include "formsdata/datasource/server/pvqfdatasource.h"
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomerror.h"
#include "platform/registry/pvregistry.h"
#include "resources/pvresources.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace qnbuild {
// Follows a data source from the bytes of a form record to the text that bound controls show.
// SetUp registers the server module, loads the registry and adopts a source object named People;
// ReadComponent then gives that object its component, which has to happen before controls are
// created, as they fill from it. A choice in one control moves the source's current row, and the
// other controls bound to the same source follow. The list windows are in-memory ones, so a test
// sets a selection and sends the notification itself.
extern const char QFDATASOURCELIB[];
extern const char QNTOOL[];
}  // namespace qnbuild

namespace {

// True only when the tool ran and ended with status 0. What it registers outlives the process, so
// a successful register needs a matching unregister.
bool runQntool(const char* verb) {
  return std::system((std::string(qnbuild::QNTOOL) + " " + verb + " " + qnbuild::QFDATASOURCELIB).c_str()) == 0;
}

// The record a form file keeps of a data-source object's component: the
// class id and the component's saved state.
std::vector<PVUInt8> componentRecord(const QFDataSourceDesc& description) {
  // This component is made directly, without the registry. The bytes are written by the same
  // holder class that reads them in ReadComponent, where the component is created again from its
  // class id.
  auto source = PVComPtr<QFDataSource>::Share(new QFDataSource);
  source->TakeDescription(description);
  source->AddRef();  // the holder takes this reference
  QFDataSourceHolder holder;
  holder.Attach(source.Get());
  CSLArchiveWriter writer;
  holder.Serialize(writer);
  return writer.Bytes();
}

// Binds a new control to a column. The "People" here has to match the m_strName given to the
// source in SetUp, not the name "Source" it was adopted under.
template <class T>
T* add(LarkTestView& view, const char* base, const char* column) {
  auto* made = static_cast<T*>(view.Adopt(static_cast<CLarkOb*>(T::CreateObject()), base, {10, 10, 110, 30}));
  made->m_strDataSource = "People";
  made->m_strDataColumn = column;
  return made;
}

// Valid only after CreateChildWindow and only for controls whose child is a memory window; the
// cast is not checked.
LarkMemoryList& listOf(CLarkCtrl& ctrl) { return static_cast<LarkMemoryChildWindow*>(ctrl.GetChildWindow())->list; }

std::vector<std::string> entries(CLarkCtrl& ctrl) {
  std::vector<std::string> out;
  for (const auto& entry : listOf(ctrl).entries) out.push_back(entry.first);
  return out;
}

class DataSourceForm : public testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    if (!dsn_.Make("CREATE TABLE people (id INTEGER, name TEXT);\n"
                   "INSERT INTO people VALUES (1, 'Ann');\nINSERT INTO people VALUES (2, 'Bo');\n"
                   "INSERT INTO people VALUES (3, 'Cy');\n"))
      GTEST_SKIP() << "the SQLite ODBC driver or sqlite3 is not installed";
    // The result is stored inside the assertion so that TearDown unregisters exactly when
    // registering worked. The registry must be loaded after this step, since an earlier load would
    // not hold the new classes.
    ASSERT_TRUE(registered_ = runQntool("register"));
    ASSERT_EQ(registry_.Load(), PVRegistry::LoadResult::kLoaded);
    pvSetClassRegistry(&registry_);
    source_ = static_cast<QFDataSourceOb*>(view_.Adopt(static_cast<CLarkOb*>(QFDataSourceOb::CreateObject()), "Source",
                                                       {0, 0, 28, 28}));
    source_->m_strName = "People";
  }
  void TearDown() override {
    // A skipped test also gets here, with nothing registered. The class registry pointer is
    // dropped because it refers to a member of this fixture.
    if (registered_) {
      pvSetClassRegistry(nullptr);
      EXPECT_TRUE(runQntool("unregister"));
    }
  }
  // The source's component as the form file's record makes it.
  void ReadComponent(const QFDataSourceDesc& description) {
    const std::vector<PVUInt8> bytes = componentRecord(description);
    CSLArchiveReader reader(bytes);
    source_->m_source.Serialize(reader);
  }

  odbctest::SqliteDsn dsn_;
  bool registered_ = false;
  PVRegistry registry_{pvDefaultRegistryPath()};
  LarkMemoryWindowFactory factory_;
  LarkTestView view_;
  QFDataSourceOb* source_ = nullptr;
};

TEST_F(DataSourceForm, TheBoundControlsReadChooseAndShowTheRowsOfTheDataSource) {
  // The fields are data source name, driver description, user, password, table and query, in that
  // order.
  ReadComponent({u"tcdsn", u"SQLite3", u"", u"", u"people", u""});
  ASSERT_NE(source_->m_source.GetSource(), nullptr) << "the component of the server module";
  EXPECT_EQ(source_->m_source.GetDescription(), "[tcdsn] ");
  EXPECT_EQ(source_->GetColumnNames(), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(source_->GetCurrentValue("name"), "Ann") << "the first row after opening";

  auto* combo = add<QFCombo>(view_, "Combo", "name");
  auto* list = add<QFListBox>(view_, "List", "name");
  auto* edit = add<QFEdit>(view_, "Edit", "id");
  auto* text = add<QFText>(view_, "Text", "name");
  // Creating the child window is what the list entries checked next depend on. The text control
  // gets none, as its text is read from m_strText.
  for (CLarkCtrl* ctrl : std::initializer_list<CLarkCtrl*>{combo, list, edit}) ASSERT_TRUE(ctrl->CreateChildWindow(0, 0));
  EXPECT_EQ(entries(*combo), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
  EXPECT_EQ(entries(*list), entries(*combo));

  // SetCurSel only changes the in-memory list; the notification makes the combo act on it. Entry 2
  // becomes row id 2, whose record has the id 3 that the edit control shows.
  listOf(*combo).SetCurSel(2);
  combo->OnChildNotify(0, 1);
  const LarkVariant row = source_->GetCurrentRowID();
  ASSERT_EQ(row.Get().vt, VT_I4);
  EXPECT_EQ(row.Get().lVal, 2) << "the third row, counted from 0";
  EXPECT_EQ(edit->GetChildWindow()->GetText(), "3");
  EXPECT_EQ(text->m_strText, "Cy");
  EXPECT_EQ(listOf(*list).selection, 2) << "the list finds the row by comparing row ids";

  // The same path from the other control, and backwards: row 2 to row 0.
  listOf(*list).SetCurSel(0);
  list->OnChildNotify(0, 1);
  EXPECT_EQ(source_->GetCurrentValue("name"), "Ann") << "moved back to the first row";
  EXPECT_EQ(edit->GetChildWindow()->GetText(), "1");
}

TEST_F(DataSourceForm, AComponentThatCannotOpenAnswersEmptyAndRefusesARow) {
  // Reading the record succeeds even for an unlisted data source, so the component exists and the
  // failure comes with the first use. Reading then gives empty results or a null reader, while
  // choosing a row throws.
  ReadComponent({u"nodsn", u"", u"", u"", u"people", u""});
  ASSERT_NE(source_->m_source.GetSource(), nullptr);
  EXPECT_EQ(source_->GetCurrentValue("name"), "");
  EXPECT_TRUE(source_->GetColumnNames().empty());
  EXPECT_EQ(source_->GetColumnReader("name"), nullptr);
  VARIANT row = pvVariantLong(1);
  EXPECT_THROW(source_->SetCurrentRow(&row, nullptr), PVComError);
}

}  // namespace
