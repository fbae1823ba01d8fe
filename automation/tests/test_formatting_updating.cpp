// FormattingUpdating's display freezes, and their release when a macro
// that took them ends.
#include "automation/document/pvformattingrun.h"

#include "automation/tests/dom_test_support.h"

#include <functional>

namespace {

using namespace domtest;

class FormattingUpdating : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>one</doc>");
  }
  void Put(bool on) {
    VARIANT value = pvVariantBool(on);
    EXPECT_EQ(call(Document(), u"FormattingUpdating", {value}, DISPATCH_PROPERTYPUT).hr, S_OK);
  }
};

// A script engine whose macro does what the test says and fails.
class FailingMacro final : public PVScriptRunHost {
public:
  explicit FailingMacro(std::function<void()> body) : body_(std::move(body)) {}
  bool Run(const PVMacroSource&) override {
    body_();
    return false;
  }

private:
  std::function<void()> body_;
};

TEST_F(FormattingUpdating, PutsComeInPairsAndAMacroGivesBackWhatItLeftTaken) {
  Put(false);
  Put(false);
  EXPECT_EQ(editor.GetViewUpdateLock(), 2);
  Put(true);
  EXPECT_EQ(editor.GetViewUpdateLock(), 1);
  Put(true);
  Put(true);  // nothing left to release
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);

  // One level taken before the macro stays; the two the macro left go.
  Put(false);
  FailingMacro macro([&] {
    Put(false);
    Put(false);
  });
  PVFormattingReleasingRun run(macro);
  EXPECT_FALSE(run.Run(PVMacroSource{}));
  EXPECT_EQ(link.object->GetFormattingFreezes(), 1);
  EXPECT_EQ(editor.GetViewUpdateLock(), 1);
  Put(true);
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

}  // namespace
