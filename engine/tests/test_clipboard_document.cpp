// The clipboard document: content kept in the program's own format is used
// as it is for a document of its own type and rebuilt for another type;
// text is parsed as markup of the target's type or taken as plain text.
#include <gtest/gtest.h>

#include "base/core/pvfailure.h"
#include "editor_test_support.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdroptracking.h"

#include <memory>
#include <string>

namespace {

struct FakeClipboard : PVEditorClipboard {
  bool HasText() const override { return !text.empty(); }
  bool HasOwnFormat() const override { return own; }
  std::u16string GetUnicodeText() const override { return text; }
  std::u16string text;
  bool own = false;
};

// Rebuilds a fragment as one text node of the target's type; parses text
// only when it starts with "<", and throws for "<bad".
struct FakeConverter : PVFragmentConverter {
  std::unique_ptr<PVDocument> ConvertFragment(PVDocEditor& target, PVDocument&) override {
    ++conversions;
    if (refuse) return nullptr;
    return TextDocument(target, u"converted");
  }
  std::unique_ptr<PVDocument> ParseFragment(PVDocEditor& target, std::u16string_view text) override {
    if (text.starts_with(u"<bad")) pvThrowFailure(&gDefaultFailure);
    if (!text.starts_with(u"<")) return nullptr;
    return TextDocument(target, u"parsed");
  }
  static std::unique_ptr<PVDocument> TextDocument(PVDocEditor& target, const char16_t* text) {
    auto document = std::make_unique<PVDocument>(target.GetRules());
    PVSpan start(document->GetRoot(), 0, 0);
    document->InsertTextAt(start, text);
    return document;
  }
  int conversions = 0;
  bool refuse = false;
};

std::u16string textOf(const PVDocument* document) {
  if (!document) return u"";
  PVDocRoot* root = document->GetRoot();
  return pvSpanText(PVSpan(root, 0, root->GetLength()));
}

class ClipboardDocumentTest : public testing::Test {
protected:
  void SetUp() override {
    edtest::open(*docbook, edtest::testData("editing/ops.xml"));
    edtest::open(*xhtml, edtest::testData("editing/lists.html"));
    previous = pvSetFragmentConverter(&converter);
  }
  void TearDown() override { pvSetFragmentConverter(previous); }

  // Content of the DocBook document kept as if copied from it.
  void KeepFromDocBook(const char16_t* text) {
    clipboard.own = true;
    kept.Set(FakeConverter::TextDocument(*docbook, text));
    if (!*text) kept.Set(std::make_unique<PVDocument>(docbook->GetRules()));
  }

  std::unique_ptr<PVDocEditor> docbook = std::make_unique<PVDocEditor>();
  std::unique_ptr<PVDocEditor> xhtml = std::make_unique<PVDocEditor>();
  FakeClipboard clipboard;
  FakeConverter converter;
  PVFragmentConverter* previous = nullptr;
  PVClipboardDocument kept;
};

TEST_F(ClipboardDocumentTest, OwnContentIsKeptForItsTypeAndConvertedForAnother) {
  KeepFromDocBook(u"copied");
  PVDocument* same = kept.ForTarget(*docbook, clipboard);
  EXPECT_EQ(textOf(same), u"copied");
  EXPECT_EQ(converter.conversions, 0);

  PVDocument* other = kept.ForTarget(*xhtml, clipboard);
  EXPECT_EQ(converter.conversions, 1);
  EXPECT_EQ(textOf(other), u"converted");
  EXPECT_EQ(other->GetRules(), xhtml->GetRules());
  EXPECT_EQ(kept.Get(), other);  // the converted content replaces the kept one
}

TEST_F(ClipboardDocumentTest, EmptyContentTakesTheTargetsRulesWithoutConversion) {
  KeepFromDocBook(u"");
  PVDocument* document = kept.ForTarget(*xhtml, clipboard);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetRules(), xhtml->GetRules());
  EXPECT_EQ(converter.conversions, 0);
}

TEST_F(ClipboardDocumentTest, AConversionGivingNothingLeavesNothingToPaste) {
  KeepFromDocBook(u"copied");
  converter.refuse = true;
  EXPECT_EQ(kept.ForTarget(*xhtml, clipboard), nullptr);
  EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(ClipboardDocumentTest, TextIsParsedAsMarkupOrTakenAsPlainText) {
  struct Case {
    std::u16string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"<p>markup</p>", u"parsed"},
      {u"plain words", u"plain words"},
      {u"<bad markup", u"<bad markup"},  // a failing parse is plain text
      {u"one\r\ntwo\rthree\nfour", u"one\ntwo\nthree\nfour"},
  };
  for (const Case& c : cases) {
    clipboard.text = c.text;
    PVDocument* document = kept.ForTarget(*xhtml, clipboard);
    ASSERT_NE(document, nullptr) << pvToUtf8(c.text);
    EXPECT_EQ(textOf(document), c.expected) << pvToUtf8(c.text);
    EXPECT_EQ(document->GetRules(), xhtml->GetRules());
  }
}

TEST_F(ClipboardDocumentTest, TheOwnFormatWithoutKeptContentFallsBackToText) {
  clipboard.own = true;
  clipboard.text = u"from elsewhere";
  EXPECT_EQ(textOf(kept.ForTarget(*docbook, clipboard)), u"from elsewhere");
  clipboard.text.clear();
  clipboard.own = false;
  EXPECT_EQ(PVClipboardDocument().ForTarget(*docbook, clipboard), nullptr);
}

}  // namespace
