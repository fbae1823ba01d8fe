// A document's notation table and the document type's notation list it
// imports from.
#include "base/streams/pvfilestream.h"
#include "model/document/pvnotationtable.h"
#include "model/rules/pvnotationlist.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Null comes out as a text of its own, so a missing identifier can be told from an empty one and a
// null result fails a comparison instead of being read.
std::u16string S(const PVWChar* text) { return text ? text : u"(null)"; }

// The list of a DTD that declares two notations, names a third only in an
// attribute's value list, and whose document declared one more itself.
PVNotationList DtdNotations() {
  PVNotationList list;
  // EXPECT and not ASSERT: the function returns a value, and a failing googletest ASSERT returns
  // without one.
  EXPECT_TRUE(list.AddNotation(u"png", false, u"image/png", nullptr));
  EXPECT_TRUE(list.AddNotation(u"eps", false, nullptr, u"-//Q//NOTATION EPS//EN"));
  EXPECT_TRUE(list.AddNotation(u"named", false, nullptr, nullptr));
  EXPECT_TRUE(list.AddNotation(u"gif", true, u"image/gif", nullptr));
  EXPECT_FALSE(list.AddNotation(u"png", false, u"other", nullptr));
  return list;
}

TEST(NotationList, KeepsIdentifiersAndKindsInNameOrderAndReadsBackWhatItWrote) {
  const PVNotationList list = DtdNotations();
  ASSERT_EQ(list.Count(), 4u);
  const std::u16string order[] = {u"eps", u"gif", u"named", u"png"};
  // Positions follow the names, not the order of adding: png was added first and is at 3. The
  // numbers below are such positions and would shift if another name were added.
  for (PVUInt32 p = 0; p < 4; ++p) EXPECT_EQ(S(list.StringAt(p)), order[p]);
  EXPECT_EQ(S(list.GetSystemId(3)), u"image/png");  // the second png changed nothing
  EXPECT_EQ(S(list.GetPublicId(0)), u"-//Q//NOTATION EPS//EN");
  EXPECT_TRUE(list.HasIdentifiers(0));
  EXPECT_FALSE(list.HasIdentifiers(2));
  EXPECT_TRUE(list.IsInternal(1));
  EXPECT_FALSE(list.IsInternal(3));

  const std::u16string path = pvFromUtf8(::testing::TempDir() + "notation_list.bin");
  {
    // The block ends the stream's life before the same path is opened for reading.
    PVFileStream out(path.c_str(), PVStream::kWriteBinary);
    list.WriteTo(out);
    EXPECT_EQ(out.Tell(), PVInt64(list.StreamSize(out)));
  }
  PVNotationList back;
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  back.ReadFrom(in);
  // Reading has to stop exactly where writing ended, or whatever followed the list in a longer
  // stream would be read from the wrong place.
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(back.Count(), 4u);
  EXPECT_EQ(S(back.GetSystemId(1)), u"image/gif");
  EXPECT_TRUE(back.IsInternal(1));
  EXPECT_FALSE(back.HasIdentifiers(2));
}

TEST(NotationTable, ImportsTheDocumentTypesNotationsBesideItsOwn) {
  PVNotationTable table;
  EXPECT_FALSE(table.HasNotations());
  // The document's own declaration, made before the import, stays.
  const PVUInt16 gif = table.AddNotation(u"gif");
  ASSERT_NE(gif, PVNameTable::kNoId);
  EXPECT_TRUE(table.IsUndeclared(gif));
  table.SetInternalNotation(gif, u"own/gif", nullptr, 0);
  // A name already present gives kNoId, not its id; Lookup is the call that finds it.
  EXPECT_EQ(table.AddNotation(u"gif"), PVNameTable::kNoId);

  // The list is a temporary, gone after this statement, so the table must hold identifiers of its
  // own for the checks below. The list's gif does not replace the one declared above, which leaves
  // four entries, not five.
  table.ImportFrom(DtdNotations());
  EXPECT_TRUE(table.HasNotations());
  EXPECT_EQ(table.Count(), 4u);
  struct Row {
    const char16_t* name;
    PVUInt16 kind;
    const char16_t* systemId;
    const char16_t* publicId;
  };
  // A notation without identifiers arrives as undeclared, and an identifier that is lacking reads
  // as an empty string, not as null.
  for (const Row& row : {Row{u"gif", PVNotationTable::kDeclaredInInternalSubset, u"own/gif", u""},
                         Row{u"png", PVNotationTable::kDeclaredInDtd, u"image/png", u""},
                         Row{u"eps", PVNotationTable::kDeclaredInDtd, u"", u"-//Q//NOTATION EPS//EN"},
                         Row{u"named", PVNotationTable::kUndeclared, u"", u""}}) {
    const PVUInt16 id = table.Lookup(row.name);
    ASSERT_NE(id, PVNameTable::kNoId) << pvToUtf8(row.name);
    EXPECT_EQ(table.GetKind(id), row.kind) << pvToUtf8(row.name);
    EXPECT_EQ(S(table.GetSystemId(id)), row.systemId) << pvToUtf8(row.name);
    EXPECT_EQ(S(table.GetPublicId(id)), row.publicId) << pvToUtf8(row.name);
  }

  // A copy is a table of its own.
  const std::unique_ptr<PVNotationTable> copy(table.Clone());
  // Resetting takes away the declaration but keeps the name, which Lookup still finds.
  table.ResetNotation(table.Lookup(u"png"));
  EXPECT_TRUE(table.IsUndeclared(table.Lookup(u"png")));
  EXPECT_EQ(S(copy->GetSystemId(copy->Lookup(u"png"))), u"image/png");
}

}  // namespace
