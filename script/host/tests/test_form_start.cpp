// Forms that macros open by file name: the program's own ".hhf" forms through
// their dialog, any other through the forms runtime's StartForm, nothing
// without an extension.
#include "formsdata/fakes/pvfakeqftforms.h"
#include "platform/text/pvutf.h"
#include "script/forms/pvformstart.h"
#include "script/host/pvscripthost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FormStart, TheFileNamesExtensionChoosesTheRoad) {
  struct Case {
    std::u16string path;
    PVFormFileKind expected;
  };
  // The extension is compared without regard to case, as ".HHF" shows, and a path may use either
  // kind of slash. A final dot with nothing after it counts as no extension.
  const Case cases[] = {
      {u"/forms/X.HHF", PVFormFileKind::kLibraryForm},
      {u"C:\\forms\\order.hhf", PVFormFileKind::kLibraryForm},
      {u"/forms/order.qft", PVFormFileKind::kToolkitForm},
      {u"/forms/order", PVFormFileKind::kNone},
      {u"/forms.d/order", PVFormFileKind::kNone},  // a dot in a folder is no extension
      {u"order.", PVFormFileKind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.path));
    EXPECT_EQ(pvFormFileKindOf(c.path), c.expected);
  }
}

TEST(FormStart, CreateFormDlgOpensLibraryFormsItselfAndStartsTheOthersInTheRuntime) {
  // The opener answers null even when it is called, so the recorded paths, not the results, tell
  // which road a file took.
  std::vector<std::u16string> opened;
  const PVLibraryFormOpener opener = [&](std::u16string_view path) -> IDispatch* {
    opened.emplace_back(path);
    return nullptr;
  };
  EXPECT_EQ(pvCreateFormDlg(u"/forms/X.HHF", opener), nullptr);
  EXPECT_EQ(opened, std::vector<std::u16string>{u"/forms/X.HHF"});
  EXPECT_EQ(pvCreateFormDlg(u"/forms/order", opener), nullptr);
  EXPECT_EQ(pvCreateFormDlg(u"/forms/order.qft", opener), nullptr) << "no forms runtime";
  // Still one entry: neither the name without an extension nor the ".qft" form reached the opener.
  EXPECT_EQ(opened.size(), 1u);

  // While this fake exists there is a forms runtime, so the path that gave null above now starts a
  // form.
  PVFakeQFTClasses classes;
  const PVComPtr<IDispatch> started(pvCreateFormDlg(u"/forms/order.qft", opener));
  EXPECT_TRUE(started);
  ASSERT_EQ(classes.forms.size(), 1u);
  EXPECT_EQ(classes.forms[0]->calls, std::vector<std::string>{"StartForm /forms/order.qft 0"});

  classes.setUpForm = [](PVFakeQFTForm& form) { form.startSucceeds = false; };
  EXPECT_EQ(pvCreateFormDlg(u"/forms/broken.qft", opener), nullptr) << "a form that did not start";
  PVScriptHost host;
  // The hook that makes forms fail is taken away again, or the host's form would not start either.
  classes.setUpForm = nullptr;
  const PVComPtr<IDispatch> fromHost(host.StartForm(u"/forms/order.qft"));
  EXPECT_TRUE(fromHost) << "the script host starts forms the same way";
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
