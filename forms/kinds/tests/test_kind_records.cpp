// The kinds' records: written and read back field by field, the untagged
// and older layouts, a newer record refused, a password never stored.
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/tests/kindtestsupport.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

namespace {

// Checks the stored form of the combo and edit kinds by filling an object, writing it to bytes and
// loading those bytes into a second, fresh object. Held owns each object and discards it at the
// end of its scope. Older layouts are built by hand: BaseRecordOf writes the part of the bases,
// then a test or editRecord appends the kind's own fields in the order the reader takes them. The
// order of the writes is therefore the layout under test, and moving one changes what the reader
// sees. Limits of number edits are queried after ResolveBindings.
template <class T>
struct Held {
  T* object = static_cast<T*>(T::CreateObject());
  ~Held() { object->Discard(); }
  T* operator->() const { return object; }
  T& operator*() const { return *object; }
};

// The record of the control's bases alone, as a file of any version begins.
template <class T>
CSLArchiveWriter BaseRecordOf() {
  Held<T> bare;
  CSLArchiveWriter writer;
  // The qualified call bypasses the kind's own Serialize, so the record stops where the kind's
  // section would begin. The caller goes on writing to the returned writer.
  bare->CLarkCtrl::Serialize(writer);
  return writer;
}

std::vector<PVUInt8> comboRecordOf(CComboRt& combo) { return StoredRecord(combo); }

TEST(KindRecords, ACComboRtRecordReadsBackFieldByField) {
  Held<CComboRt> combo;
  combo->m_nAccelerator = 'K';
  combo->m_nUseColors = 0;
  combo->m_clrBack = 0x112233;
  combo->m_clrFore = 0x445566;
  combo->m_nExtraStyle = 0x200000;
  // 0xFFFFFFFF is the largest 32-bit value, so an item value cut to fewer bits on the way would
  // show.
  combo->m_items.m_items = {{"One", 1}, {"Two", 0xFFFFFFFF}};
  // 1000 does not fit in one byte, which a small row count would not reveal.
  combo->m_nDropRows = 1000;
  combo->m_nSortStyle = 0x100;
  combo->m_nComboType = 2;
  combo->m_nSelValue = 7;
  combo->m_strText = "Two";
  // Bit 15 is set here, so an id stored in 16 bits and sign-extended on reading would come back
  // negative and fail the comparison.
  combo->m_nValueID = 0x8001;
  combo->m_nButtonMode = 1;
  Held<CComboRt> read;
  ASSERT_TRUE(LoadRecord(*read, comboRecordOf(*combo)));
  EXPECT_EQ(read->m_nAccelerator, 'K');
  EXPECT_EQ(read->m_nUseColors, 0);
  EXPECT_EQ(read->m_clrBack, 0x112233);
  EXPECT_EQ(read->m_clrFore, 0x445566);
  EXPECT_EQ(read->m_nExtraStyle, 0x200000);
  EXPECT_EQ(read->m_items, combo->m_items);
  EXPECT_EQ(read->m_nDropRows, 1000);
  EXPECT_EQ(read->m_nSortStyle, 0x100);
  EXPECT_EQ(read->m_nComboType, 2);
  EXPECT_EQ(read->m_nSelValue, 7u);
  EXPECT_EQ(read->m_strText, "Two");
  EXPECT_EQ(read->m_nValueID, 0x8001);
  EXPECT_EQ(read->m_nButtonMode, 1);
  // Writing the copy again compares the records byte for byte, which also covers bytes that no
  // check above names.
  EXPECT_EQ(StoredRecord(*read), comboRecordOf(*combo));
}

TEST(KindRecords, AnUntaggedComboRecordKeepsTheDefaultsOfLaterFields) {
  // The two layouts differ right after the bases: without the marker the font follows at once,
  // with it come the marker word and the accelerator first. The reader has to tell them apart by
  // that one word.
  for (bool marker : {false, true}) {
    CSLArchiveWriter writer = BaseRecordOf<CComboOb>();
    if (marker) {
      writer.WriteUInt32(kLarkArchiveMarker);
      writer.WriteUInt32('Q');
    }
    CLarkFont().Serialize(writer);
    writer.WriteUInt32(0);  // extra style
    CChoiceFmt items;
    items.m_items = {{"A", 5}};
    items.Serialize(writer);
    // The row count is 16 bits wide and ends the record. Writing 32 bits here would no longer be
    // this layout.
    writer.WriteUInt16(4);
    Held<CComboOb> read;
    ASSERT_TRUE(LoadRecord(*read, writer.Bytes())) << marker;
    EXPECT_EQ(read->m_nAccelerator, marker ? 'Q' : 0);
    // The record holds no colours, sort style or combo type, so these values are the ones the new
    // object had before loading.
    EXPECT_EQ(read->m_nUseColors, 1);
    EXPECT_EQ(read->m_clrBack, -1);
    EXPECT_EQ(read->m_clrFore, -1);
    EXPECT_EQ(read->m_nSortStyle, 0);
    EXPECT_EQ(read->m_nComboType, 3);
    EXPECT_EQ(read->m_nDropRows, 4);
    EXPECT_EQ(read->m_items, items);
  }
}

TEST(KindRecords, EditRecordsOfEveryKindReadBack) {
  Held<CEditLongOb> number;
  number->m_strText = "42";
  number->m_nCase = CEditCtrlL0::kUpperCase;
  number->m_nAlign = 2;
  number->m_nBorder = 0;
  number->m_nReadOnly = 0x800;
  number->m_nValueID = 9;
  number->m_nHelpMode = 1;
  number->m_nAccelerator = 'N';
  // The limits go in through the setters and are compared through the getters, not through the
  // stored fields. A negative minimum also shows that the sign survives.
  number->SetMinimumEq(-5);
  number->SetMaximumEq(500);
  Held<CEditLongOb> readNumber;
  ASSERT_TRUE(LoadRecord(*readNumber, StoredRecord(*number)));
  // Needed before the limits are asked for: the getters are checked on an object whose bindings
  // have been resolved after loading.
  readNumber->ResolveBindings();
  EXPECT_EQ(readNumber->m_strText, "42");
  EXPECT_EQ(readNumber->m_nCase, CEditCtrlL0::kUpperCase);
  EXPECT_EQ(readNumber->m_nAlign, 2);
  EXPECT_EQ(readNumber->m_nBorder, 0);
  EXPECT_EQ(readNumber->m_nReadOnly, 0x800);
  EXPECT_EQ(readNumber->m_nValueID, 9);
  EXPECT_EQ(readNumber->m_nHelpMode, 1);
  EXPECT_EQ(readNumber->m_nAccelerator, 'N');
  EXPECT_EQ(readNumber->GetMinimumEq(), -5);
  EXPECT_EQ(readNumber->GetMaximumEq(), 500);

  Held<CEditDblOb> decimal;
  // The minimum is left unset on purpose, so the copy must report 0.0 for it while the maximum
  // keeps its fraction.
  decimal->SetMaximumEq(2.5);
  Held<CEditDblOb> readDecimal;
  ASSERT_TRUE(LoadRecord(*readDecimal, StoredRecord(*decimal)));
  readDecimal->ResolveBindings();
  EXPECT_DOUBLE_EQ(readDecimal->GetMaximumEq(), 2.5);
  EXPECT_DOUBLE_EQ(readDecimal->GetMinimumEq(), 0.0);

  Held<CMLEditOb> multi;
  // The defaults are checked before anything is changed, because the line count and vertical
  // scroll bar compared after loading are these untouched values.
  EXPECT_EQ(multi->m_nLineCount, 2) << "a new multi-line edit";
  EXPECT_EQ(multi->m_nVScroll, 0x200000);
  EXPECT_EQ(multi->m_nHelpMode, 0);
  multi->m_nHScroll = 0x100000;
  // The two-character line end must come back as it was, not shortened to a single line feed.
  multi->m_strText = "a\r\nb";
  Held<CMLEditOb> readMulti;
  ASSERT_TRUE(LoadRecord(*readMulti, StoredRecord(*multi)));
  EXPECT_EQ(readMulti->m_nLineCount, 2);
  EXPECT_EQ(readMulti->m_nHScroll, 0x100000);
  EXPECT_EQ(readMulti->m_nVScroll, 0x200000);
  EXPECT_EQ(readMulti->m_strText, "a\r\nb");
}

// An edit record of the version (-1: untagged) with its colours and read-only style.
std::vector<PVUInt8> editRecord(int version) {
  CSLArchiveWriter writer = BaseRecordOf<CEditCtrlOb>();
  // The tag is one word, the mark combined with the version number. For -1 it is left out and the
  // text follows the bases directly.
  if (version >= 0) writer.WriteUInt32(CLarkSectionTag::kMark | PVUInt32(version));
  writer.WriteString8("old");
  // Version 2 puts its three colour words between the text and the font, not at the end. A reader
  // that looked for them last would take the first of them for the start of the font.
  if (version >= 2) {
    writer.WriteUInt32(0);
    writer.WriteUInt32(0xFF);
    writer.WriteUInt32(0xFF00);
  }
  CLarkFont().Serialize(writer);
  for (PVUInt32 field : {3u, 0u, 0u}) writer.WriteUInt32(field);  // value id, help mode, accelerator
  if (version >= 0)
    for (PVUInt32 field : {0x10u, 1u, 0u}) writer.WriteUInt32(field);  // case, alignment, border
  // The read-only style was added behind the border, so a version 0 record ends one word earlier
  // than a version 1 record.
  if (version >= 1) writer.WriteUInt32(0x800);
  return writer.Bytes();
}

TEST(KindRecords, OlderEditRecordsKeepTheDefaultsTheyLack) {
  Held<CEditCtrlOb> untagged;
  ASSERT_TRUE(LoadRecord(*untagged, editRecord(-1)));
  EXPECT_EQ(untagged->m_strText, "old");
  EXPECT_EQ(untagged->m_nValueID, 3);
  EXPECT_EQ(untagged->m_nCase, 0);
  EXPECT_EQ(untagged->m_nAlign, 0);
  // The default border is not zero, unlike the case, alignment and read-only defaults. The version
  // 1 record below stores 0, so the two results show whether the field came from the record or
  // from the new object.
  EXPECT_EQ(untagged->m_nBorder, 0x800000);
  EXPECT_EQ(untagged->m_nReadOnly, 0);

  Held<CEditCtrlOb> version1;
  ASSERT_TRUE(LoadRecord(*version1, editRecord(1)));
  // Version 1 has the case, alignment, border and read-only words but no colours, so those three
  // fields keep their defaults while the others are read.
  EXPECT_EQ(version1->m_nUseColors, 1);
  EXPECT_EQ(version1->m_clrBack, -1);
  EXPECT_EQ(version1->m_clrFore, -1);
  EXPECT_EQ(version1->m_nCase, 0x10);
  EXPECT_EQ(version1->m_nAlign, 1);
  EXPECT_EQ(version1->m_nBorder, 0);
  EXPECT_EQ(version1->m_nReadOnly, 0x800);

  Held<CEditCtrlOb> version2;
  ASSERT_TRUE(LoadRecord(*version2, editRecord(2)));
  EXPECT_EQ(version2->m_nUseColors, 0);
  EXPECT_EQ(version2->m_clrBack, 0xFF);
}

TEST(KindRecords, AnOldNumberRecordCarriesItsLimitsAsKindsAndTexts) {
  Held<CEditLongOb> source;
  CSLArchiveWriter writer;
  // This writes the edit part alone. The number kind's section follows with a tag of its own, here
  // version 0, independent of the edit part's version.
  source->CEditCtrlOb::Serialize(writer);
  writer.WriteUInt32(CLarkSectionTag::kMark | 0u);
  // -3 is written as the unsigned word 0xFFFFFFFD and must be read back as a signed number, not as
  // a huge positive one.
  writer.WriteUInt32(PVUInt32(-3));
  writer.WriteUInt32(30);
  writer.WriteUInt32(0);  // MinimumEq: a constant
  writer.WriteUInt32(0);
  writer.WriteString8("-3");
  writer.WriteString8("30");
  Held<CEditLongOb> read;
  ASSERT_TRUE(LoadRecord(*read, writer.Bytes()));
  read->ResolveBindings();
  // The number is checked both in its field and through the getter after resolution, since the
  // record carries each limit as a number and again as text.
  EXPECT_EQ(read->m_nMinimum, -3);
  EXPECT_EQ(read->GetMinimumEq(), -3);
  EXPECT_EQ(read->GetMaximumEq(), 30);
}

TEST(KindRecords, ARecordOfANewerVersionIsRefusedNamingClassAndVersion) {
  // The description checked below is text meant for the user, so the resource catalog has to be
  // loaded before the failure is asked for it.
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  CSLArchiveWriter writer = BaseRecordOf<CComboOb>();
  writer.WriteUInt32(CLarkSectionTag::kMark | 3u);
  writer.WriteUInt32(0);
  Held<CComboOb> read;
  // A recognisable value set before the read. If the refusal came after fields had been taken from
  // the record, the final check would not find 5.
  read->m_nDropRows = 5;
  CSLArchiveReader reader(writer.Bytes());
  try {
    // Serialize is called directly, not through LoadRecord, because the test needs the failure
    // object itself and not just a yes or no.
    read->Serialize(reader);
    FAIL() << "a version-3 combo record was read";
  } catch (Failure* failure) {
    // The failure is thrown as a pointer to its base, so the cast gives null when some other
    // failure ended the read.
    auto* refused = dynamic_cast<LarkKindRecordFailure*>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->GetClassName(), "CComboOb");
    EXPECT_EQ(refused->GetFoundVersion(), 3);
    const std::string text = pvToUtf8(refused->GetDescription());
    EXPECT_NE(text.find("CComboOb"), std::string::npos) << text;
    EXPECT_NE(text.find("version 3"), std::string::npos) << text;
    // A failure caught by pointer is discarded by the handler. This comes last because refused
    // points to the same object.
    pvDiscardFailure(failure);
  }
  EXPECT_EQ(read->m_nDropRows, 5) << "nothing misread";
}

// Two things are checked: the text is absent from the raw bytes, and the record still loads. The
// case field lies behind the text, so reading it back as password shows that an empty text keeps
// the later fields in place.
TEST(KindRecords, APasswordNeverReachesTheRecord) {
  Held<CEditCtrlOb> edit;
  edit->m_nCase = CEditCtrlL0::kPassword;
  edit->m_strText = "secret";
  const std::vector<PVUInt8> bytes = StoredRecord(*edit);
  const std::string raw(bytes.begin(), bytes.end());
  EXPECT_EQ(raw.find("secret"), std::string::npos);
  Held<CEditCtrlOb> read;
  ASSERT_TRUE(LoadRecord(*read, bytes));
  EXPECT_EQ(read->m_strText, "");
  EXPECT_EQ(read->m_nCase, CEditCtrlL0::kPassword);
}

}  // namespace
