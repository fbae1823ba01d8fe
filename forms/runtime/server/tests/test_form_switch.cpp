/*
 * Checks that a running form can open another one by file name and have it take over the same
 * view. Small form files are written through the framework's own writer, the first is loaded and
 * run, and then the view is asked for the second and for a missing one. The objects in the view
 * tell which form is there. The form folder is a global setting and is put back at the end.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/server/qftrunview.h"
#include "forms/runtime/server/tests/qftformfixture.h"
#include "platform/os/pvformfilefolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A form of named objects (a run checks that names are unique).
void writeForm(const fs::path& path, int objects) {
  // The classes must be registered before objects are created and written.
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  for (int i = 0; i < objects; ++i) {
    auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
    object->m_strName = "Object" + std::to_string(i);
    view.AddObject(object);
  }
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_strTitle = "Order";
  CSLArchiveWriter archive;
  QftWriteForm(archive, view, *frame);
  // The frame was not added to the view, so it is let go here, after the archive has its data.
  frame->Discard();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.Bytes().data()),
                                              std::streamsize(archive.Bytes().size()));
}

// A form that opens another form of the form folder runs it in its own view.
TEST(FormSwitch, AnOpenedFormReplacesTheRunningOneInItsView) {
  const fs::path folder = fs::temp_directory_path() / ("qft-switch-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // One object against three: the count alone tells the forms apart.
  writeForm(folder / "first.qft", 1);
  writeForm(folder / "Next.qft", 3);
  const std::string saved = LarkGetSettings()->m_strFormDir;
  LarkGetSettings()->m_strFormDir = folder.string();
  pvSetFormFileFolders({folder});
  auto* view = new CQftPlainRunView;
  ASSERT_NE(QftLoadFormFile((folder / "first.qft").string(), *view).outcome, QftLoadedForm::kUnreadable);
  ASSERT_TRUE(view->Run(false));
  EXPECT_EQ(view->GetObjectCount(), 1u);
  // The file on disk is "Next.qft", so finding it takes a search that ignores case.
  EXPECT_TRUE(view->OpenFormFile("next.QFT"));
  EXPECT_EQ(view->GetObjectCount(), 3u);
  EXPECT_TRUE(view->IsRunning());
  ASSERT_NE(view->GetFrameObject(), nullptr);
  EXPECT_EQ(view->GetFrameObject()->m_strTitle, "Order");
  EXPECT_FALSE(view->OpenFormFile("missing.qft"));
  EXPECT_EQ(view->GetObjectCount(), 3u) << "a form that is not found changes nothing";
  view->Shutdown();
  view->FormEnded();
  LarkGetSettings()->m_strFormDir = saved;
  pvSetFormFileFolders({});
  fs::remove_all(folder);
}

}  // namespace
