/*
 * Checks the composition functions through a fake input context that logs requests instead of
 * talking to an input method. The fixture installs the fake and remembers one editor with view
 * type 3 before each test; a test then calls the Ime functions and compares the log, the last
 * position and the pending text. The installed context, the remembered pair and the source font
 * live outside the fixture, so they carry over between tests unless replaced or removed.
 */
#include "platform/ime/pvimecomposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the composition logic asks of the input context.
class FakeImeContext : public PVImeContext {
public:
  // Lives in the fixture rather than in the context, because the context is handed over to
  // pvImeInstallContext; a test can still read the log after the context is removed.
  struct Shared {
    std::vector<std::string> calls;
    bool hasInputMethod = true;
    std::optional<PVImeFont> font;
    std::u16string composition;
    // Stays at -1 until the first placement, which lets a test tell "not placed" from a real
    // position.
    int x = -1, y = -1;
  };
  explicit FakeImeContext(Shared& shared) : s_(shared) {}

  bool Associate(PVImeWindow) override { return s_.calls.push_back("associate"), true; }
  void Dissociate(PVImeWindow) override { s_.calls.push_back("dissociate"); }
  bool HasInputMethod() const override { return s_.hasInputMethod; }
  bool SetCompositionFont(const PVImeFont& font) override {
    s_.calls.push_back("set font " + std::to_string(font.height));
    s_.font = font;
    return true;
  }
  bool GetCompositionFont(PVImeFont* font) const override {
    if (!s_.font) return false;
    *font = *s_.font;
    return true;
  }
  // Leaves no entry in `calls`; tests see a placement through x and y alone.
  bool SetCompositionWindow(int x, int y) override {
    s_.x = x, s_.y = y;
    return true;
  }
  std::u16string GetCompositionString(PVImeWindow) const override { return s_.composition; }
  void CompleteComposition(PVImeWindow) override { s_.calls.push_back("complete"); }
  void CancelComposition(PVImeWindow) override {
    s_.calls.push_back("cancel");
    s_.composition.clear();
  }

private:
  Shared& s_;
};

class ImeCompositionTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvImeInstallContext(std::make_unique<FakeImeContext>(shared));
    ImeRemember(editor, 3);
  }
  // Clears the source font too: a test may install a lambda that refers to its own local
  // variables, which are gone by now.
  void TearDown() override {
    pvImeRemoveContext();
    pvImeSetSourceFont(nullptr);
  }

  FakeImeContext::Shared shared;
  // Made-up addresses with no object behind them, so they serve only as identities to compare and
  // pass on.
  const PVDocEditor* const editor = reinterpret_cast<const PVDocEditor*>(0x1000);
  const PVDocEditor* const other = reinterpret_cast<const PVDocEditor*>(0x2000);
  int window = 0;
};

TEST_F(ImeCompositionTest, WithoutAContextNothingHappens) {
  pvImeRemoveContext();
  EXPECT_FALSE(ImeAssociate(&window));
  EXPECT_TRUE(ImeDissociate(&window));
  const PVImeFont font{u"Sans", 12};
  EXPECT_FALSE(ImePlaceComposition(editor, 3, 10, 20, &font));
  bool sunk = false;
  EXPECT_TRUE(ImeCompleteComposition(&window, [&](PVImeWindow, std::u16string_view) { sunk = true; }));
  EXPECT_FALSE(sunk);
  EXPECT_TRUE(shared.calls.empty());
}

// Four calls leave two log entries: the null window is turned away before it reaches the context.
TEST_F(ImeCompositionTest, AssociationNeedsAWindow) {
  EXPECT_FALSE(ImeAssociate(nullptr));
  EXPECT_TRUE(ImeAssociate(&window));
  EXPECT_TRUE(ImeDissociate(nullptr));
  EXPECT_TRUE(ImeDissociate(&window));
  EXPECT_EQ(shared.calls, (std::vector<std::string>{"associate", "dissociate"}));
}

// A height of -14 counts as 14, so y is 100 - 14 = 86. The second placement passes no font and
// takes the 14 set by the first: 50 - 14 = 36.
TEST_F(ImeCompositionTest, TheCompositionSitsAboveThePointByTheFontHeight) {
  const PVImeFont font{u"Sans", -14};
  EXPECT_TRUE(ImePlaceComposition(editor, 3, 40, 100, &font));
  EXPECT_EQ(shared.x, 40);
  EXPECT_EQ(shared.y, 86);
  // Without a font the composition font in force gives the height.
  EXPECT_TRUE(ImePlaceComposition(editor, 3, 5, 50, nullptr));
  EXPECT_EQ(shared.y, 36);
}

TEST_F(ImeCompositionTest, OnlyTheRememberedEditorAndViewArePlaced) {
  const PVImeFont font{u"Sans", 12};
  EXPECT_FALSE(ImePlaceComposition(other, 3, 1, 2, &font));
  EXPECT_FALSE(ImePlaceComposition(editor, 2, 1, 2, &font));
  EXPECT_EQ(shared.x, -1);
  // The empty log shows that a rejected placement does not set the font either.
  EXPECT_TRUE(shared.calls.empty());
  ImeRemember(other, 2);
  EXPECT_TRUE(ImePlaceComposition(other, 2, 1, 20, &font));
}

TEST_F(ImeCompositionTest, WithoutACompositionFontAndNoneGivenNothingIsPlaced) {
  EXPECT_FALSE(ImePlaceComposition(editor, 3, 1, 2, nullptr));
  EXPECT_EQ(shared.x, -1);
}

TEST_F(ImeCompositionTest, AKeyboardWithoutAnInputMethodMakesTheNextPlacementSetTheFontAgain) {
  int asked = 0;
  pvImeSetSourceFont([&](const PVDocEditor* e) -> std::optional<PVImeFont> {
    ++asked;
    EXPECT_EQ(e, editor);
    return PVImeFont{u"Mono", 11};
  });
  EXPECT_TRUE(ImePlaceComposition(editor, 3, 0, 30, nullptr));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(ImePlaceComposition(editor, 3, 0, 30, nullptr));
  EXPECT_EQ(asked, 1);  // the font is set; the one in force serves

  // The fake still holds the font at this point, so the second "set font 11" comes from the failed
  // placement in between and not from a missing font.
  shared.hasInputMethod = false;
  EXPECT_FALSE(ImePlaceComposition(editor, 3, 0, 30, nullptr));
  shared.hasInputMethod = true;
  EXPECT_TRUE(ImePlaceComposition(editor, 3, 0, 30, nullptr));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(shared.calls, (std::vector<std::string>{"set font 11", "set font 11"}));
}

TEST_F(ImeCompositionTest, CompletingHandsThePendingTextToTheSinkOrAsksTheInputMethod) {
  std::u16string typed;
  const PVImeCharSink sink = [&](PVImeWindow w, std::u16string_view text) {
    EXPECT_EQ(w, &window);
    typed += text;
  };
  EXPECT_TRUE(ImeCompleteComposition(&window, sink));  // nothing pending
  EXPECT_TRUE(typed.empty());
  EXPECT_TRUE(shared.calls.empty());

  shared.composition = u"日本";
  EXPECT_TRUE(ImeCompleteComposition(&window, sink));
  EXPECT_EQ(typed, u"日本");
  EXPECT_EQ(shared.calls, (std::vector<std::string>{"cancel"}));

  // With the sink or the window missing, the text stays with the input method: "complete" is
  // logged and `typed` does not grow.
  shared.composition = u"語";
  EXPECT_TRUE(ImeCompleteComposition(&window, nullptr));
  EXPECT_TRUE(ImeCompleteComposition(nullptr, sink));
  EXPECT_EQ(shared.calls, (std::vector<std::string>{"cancel", "complete", "complete"}));
  EXPECT_EQ(typed, u"日本");
}

}  // namespace
