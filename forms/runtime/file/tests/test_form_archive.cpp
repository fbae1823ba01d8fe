/*
 * Tests saving, loading and importing form files by path. The tests run inside a temporary folder
 * made the current one, so a file written under its bare name would show up there. Forms are built
 * as views with named boxes, and the list of names shows whether the content and its order
 * survived.
 */
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/qftformarchive.h"
#include "forms/runtime/view/larkrunview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FormArchive : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    LarkSetDefaultFonts(*LarkGetSettings());
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/qft-archive-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    saved_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    // The old folder becomes current again first, so that the process does not stay in the one
    // being removed.
    fs::current_path(saved_);
    fs::remove_all(folder_);
  }
  // A modal host's view with its frame and view objects and boxes of the names.
  static std::unique_ptr<CLarkRunView> MakeView(const std::vector<std::string>& names) {
    auto view = std::make_unique<CLarkRunView>();
    // A modal host's view owns its frame object, so a test has just the view to hold.
    view->SetModalHost(true);
    view->CreateViewOb();
    view->SetFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
    for (const std::string& name : names) {
      auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
      box->m_strName = name;
      view->AddObject(box);
    }
    return view;
  }
  static std::vector<std::string> NamesOf(const CLarkRunView& view) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < view.GetObjectCount(); ++i) names.push_back(view.GetObjectAt(i)->m_strName);
    return names;
  }

  fs::path folder_;
  fs::path saved_;
};

TEST_F(FormArchive, AFormWrittenThroughItsPathReadsBack) {
  const std::string path = (folder_ / "order.qft").string();
  // Mode 0 writes the file and mode 1 below reads it into a second, empty view.
  EXPECT_TRUE(QftLoadSaveDocument(*MakeView({"Name", "Street"}), path, 0));
  const auto read = std::make_unique<CLarkRunView>();
  read->SetModalHost(true);
  EXPECT_TRUE(QftLoadSaveDocument(*read, path, 1));
  EXPECT_EQ(NamesOf(*read), (std::vector<std::string>{"Name", "Street"}));
}

TEST_F(FormArchive, APathThatCannotBeOpenedWritesNothingAnywhere) {
  const auto view = MakeView({"Name"});
  // The folder "missing" is never created, so the path cannot be opened for writing, nor for
  // reading below.
  EXPECT_FALSE(QftLoadSaveDocument(*view, (folder_ / "missing" / "order.qft").string(), 0));
  EXPECT_TRUE(fs::is_empty(folder_)) << "not under its bare name in the current folder";
  EXPECT_FALSE(QftLoadSaveDocument(*view, (folder_ / "missing" / "order.qft").string(), 1));
}

TEST_F(FormArchive, ImportingAFormLeavesTheCurrentFormAsItIs) {
  const std::string path = (folder_ / "other.qft").string();
  ASSERT_TRUE(QftLoadSaveDocument(*MakeView({"Imported1", "Imported2"}), path, 0));
  const auto current = MakeView({"A", "B", "C"});
  // The pointers are kept because equal names alone would not show that an object had been
  // replaced by a like one.
  const std::vector<CLarkOb*> before{current->GetObjectAt(0), current->GetObjectAt(1), current->GetObjectAt(2)};
  CLarkViewOb* viewObject = current->GetViewObject();
  QftImportedObjects imported = QftImportFormFile(path);
  ASSERT_EQ(imported.Objects().size(), 2u);
  EXPECT_EQ(imported.Objects()[0]->m_strName, "Imported1");
  EXPECT_EQ(imported.Objects()[1]->m_strName, "Imported2");
  // Imported objects belong to no view until the caller adds them to one.
  EXPECT_EQ(imported.Objects()[0]->GetView(), nullptr);
  EXPECT_EQ(NamesOf(*current), (std::vector<std::string>{"A", "B", "C"}));
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(current->GetObjectAt(i), before[i]);
  EXPECT_EQ(current->GetViewObject(), viewObject);
  EXPECT_EQ(current->FindObject("Imported1"), nullptr);
  // A file that does not exist gives an empty result and raises nothing.
  EXPECT_TRUE(QftImportFormFile((folder_ / "none.qft").string()).Objects().empty());
}

}  // namespace
