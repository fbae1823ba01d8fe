/*
 * Checks the stored form of objects: what each record version holds, how the optional parts are
 * framed, and how damaged or cut-off bytes fail. Most tests load a fixture, or bytes made by
 * larkStored, into a fresh object and compare the result; fieldsOf turns an object into named
 * texts, so a mismatch shows which field differs. The defaults tests pass the same record through
 * a file, in a temporary folder that their fixture enters in the shared settings and removes
 * afterwards.
 */
#include "forms/framework/larkob.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/tests/larktestsupport.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include <unistd.h>

namespace {

std::string text(const LarkRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string text(const CLarkBinding& b) { return std::to_string(b.m_nKind) + ":" + b.m_strText; }

// Every field of the record as text, by name.
std::map<std::string, std::string> fieldsOf(const CLarkOb& o) {
  // The geometry is dereferenced without a check, so an object needs one before it comes here.
  // That is why the version test calls EnsureGeometry on its fresh object.
  const CLarkObGeometry& g = *o.GetGeometry();
  return {
      {"name", o.m_strName},
      {"rect", text(g.m_rect)},
      {"pump", text(o.m_bindPumpData)},
      {"click", text(o.m_bindClick)},
      {"cursor", std::to_string(o.m_nCursorPointer)},
      {"tooltip", o.m_strToolTipText},
      {"extra", std::to_string(o.m_nExtra)},
      {"enable", text(o.m_bindEnable)},
      {"visible", text(o.m_bindVisible)},
      {"init", text(o.m_bindInitialize)},
      {"group", std::to_string(o.m_nGroupID)},
      {"layer", std::to_string(o.m_nLayerID)},
      {"angle", std::to_string(g.m_dAngle)},
      {"frame", text(g.m_rcFrame)},
      {"horz", std::to_string(o.m_nHorzResize)},
      {"vert", std::to_string(o.m_nVertResize)},
      {"tag", o.m_strTag},
      {"dblclick", text(o.m_bindDblClick)},
      {"mousedown", text(o.m_bindMouseDown)},
      {"mousemove", text(o.m_bindMouseMove)},
      {"mouseup", text(o.m_bindMouseUp)},
      {"dragover", text(o.m_bindDragOver)},
      {"dragdrop", text(o.m_bindDragDrop)},
      {"getxml", text(o.m_bindQftGetXmlValue)},
      {"putxml", text(o.m_bindQftPutXmlValue)},
      {"getxpath", text(o.m_bindQftGetXPath)},
      {"xpath", o.m_strXPath},
      {"xmlvalue", o.m_strXmlValue},
      {"rules", std::to_string(o.m_nXmlNodeRules)},
      {"blur", text(o.m_bindBlur)},
      {"focus", text(o.m_bindFocus)},
  };
}

// What the fixture of each version holds (see tests/fixtures/larkrecordfixtures.cpp).
std::map<std::string, std::string> storedFrom(int v) {
  // The steps add up: version 5 holds what versions 0, 2, 3, 4 and 5 list. The frame equals the
  // rectangle in every entry because none of these fixtures is turned.
  std::map<std::string, std::string> f = {{"rect", "10,20,110,70"}, {"frame", "10,20,110,70"}};
  if (v >= 0) f["name"] = "Stored";
  // An exact match and not >=, because from version 2 on the fixture holds a different text for
  // the same binding.
  if (v == 1) f["pump"] = "-1:Sub Stored_OnPumpData()\nEnd Sub";
  if (v >= 2) f["pump"] = "-1:Pump";
  if (v >= 3) {
    f["click"] = "-1:Click", f["cursor"] = "32512", f["tooltip"] = "Tip", f["extra"] = "7";
    // The kind is 0 here, unlike the -1 that script code carries.
    f["enable"] = "0:0", f["visible"] = "0:0";
  }
  if (v >= 4) f["init"] = "-1:Init";
  if (v >= 5) f["group"] = "3", f["layer"] = "2";
  if (v >= 6) f["horz"] = "1", f["vert"] = "2";
  if (v >= 7) {
    f["tag"] = "T", f["xpath"] = "/doc/title", f["xmlvalue"] = "Value", f["rules"] = "5";
    f["dblclick"] = "-1:DblClick", f["mousedown"] = "-1:MouseDown", f["mousemove"] = "-1:MouseMove";
    f["mouseup"] = "-1:MouseUp", f["dragover"] = "-1:DragOver", f["dragdrop"] = "-1:DragDrop";
    f["getxml"] = "-1:GetXmlValue", f["putxml"] = "-1:PutXmlValue", f["getxpath"] = "-1:GetXPath";
  }
  // Version 8 adds no field to this table. What it changes is checked through the connection ends
  // and the group's anchors further down.
  if (v >= 9) f["blur"] = "-1:Blur", f["focus"] = "-1:Focus";
  return f;
}

TEST(ObjectRecord, EachVersionReadsWhatItHoldsAndKeepsTheDefaultsOfTheRest) {
  // -1 stands for a record without a version tag, read from untagged.rec.
  for (int v = -1; v <= 9; ++v) {
    SCOPED_TRACE(v);
    auto fresh = larkMake<CLarkOb>();
    fresh->EnsureGeometry();
    fresh->m_strName = "Keep";
    std::map<std::string, std::string> expected = fieldsOf(*fresh);
    // Starting from a fresh object's fields and overwriting only what the version stores makes the
    // comparison work both ways: a field that is not read shows up, and so does one that is
    // changed although the record does not hold it.
    for (const auto& [field, value] : storedFrom(v)) expected[field] = value;

    auto read = larkMake<CLarkOb>();
    // The untagged record has no name, so Keep must survive it, while version 0 and later replace
    // it with Stored.
    read->m_strName = "Keep";
    const std::string file = v < 0 ? "untagged.rec" : "version" + std::to_string(v) + ".rec";
    EXPECT_TRUE(larkLoad(*read, larkFixture(file))) << "every byte taken";
    EXPECT_EQ(fieldsOf(*read), expected);
  }
}

TEST(ObjectRecord, AVersionOneHandlerIsScriptCodeWithThePlainText) {
  auto read = larkMake<CLarkOb>();
  larkLoad(*read, larkFixture("version1.rec"));
  EXPECT_TRUE(read->m_bindPumpData.IsScript());
  EXPECT_EQ(read->m_bindPumpData.m_strText, "Sub Stored_OnPumpData()\nEnd Sub");
}

TEST(ObjectRecord, TheRotationFrameIsStoredOnlyForATurnedObject) {
  auto turned = larkMake<CLarkOb>();
  EXPECT_TRUE(larkLoad(*turned, larkFixture("rotated.rec")));
  EXPECT_EQ(turned->GetGeometry()->m_dAngle, 30.0);
  EXPECT_EQ(text(turned->GetGeometry()->m_rcFrame), "0,0,120,90");

  auto plain = larkMake<CLarkOb>();
  EXPECT_TRUE(larkLoad(*plain, larkFixture("version5.rec")));
  // A flat record carries no frame, so the frame has to come from the rectangle.
  EXPECT_EQ(plain->GetGeometry()->m_rcFrame, plain->GetGeometry()->m_rect);

  // Written: the turned object's record is the frame's 8 bytes longer.
  turned->SetRotation(0.0);
  const std::size_t flat = larkStored(*turned).size();
  turned->SetRotation(30.0);
  EXPECT_EQ(larkStored(*turned).size(), flat + 8);
}

TEST(ObjectRecord, AnAngleThatIsNotANumberReadsAsNoTurn) {
  auto damaged = larkMake<CLarkOb>();
  ASSERT_TRUE(larkLoad(*damaged, larkFixture("rotated.rec")));
  damaged->SetRotation(std::nan(""));
  auto read = larkMake<CLarkOb>();
  // Not-a-number is unequal to 0, so the frame still follows the angle in the record. The reader
  // must take those 8 bytes before it settles on an angle of 0, or they would be read as the
  // fields that come next.
  ASSERT_TRUE(larkLoad(*read, larkStored(*damaged))) << "the frame after the angle is read all the same";
  EXPECT_EQ(read->GetGeometry()->m_dAngle, 0.0);
  EXPECT_FALSE(read->IsRotated());
}

TEST(ObjectRecord, AGroupRecordFollowsItsFlag) {
  auto grouped = larkMake<CLarkOb>();
  EXPECT_TRUE(larkLoad(*grouped, larkFixture("grouped.rec")));
  ASSERT_TRUE(grouped->m_pGroupInfo);
  EXPECT_EQ(grouped->m_pGroupInfo->m_strName, "Group3");
  EXPECT_EQ(grouped->m_nGroupID, 3);

  auto ungrouped = larkMake<CLarkOb>();
  // This record also holds group number 3, yet it gives no group record: the flag decides, not the
  // number.
  larkLoad(*ungrouped, larkFixture("version5.rec"));
  EXPECT_FALSE(ungrouped->m_pGroupInfo);

  // Written: the flag byte right after the group number, then the group's own section.
  auto object = larkMake<CLarkOb>();
  object->m_strName = "A";
  const std::vector<PVUInt8> without = larkStored(*object);
  object->m_pGroupInfo = LarkNewGroupInfo();
  object->m_pGroupInfo->m_strName = "G";
  const std::vector<PVUInt8> with = larkStored(*object);
  CSLArchiveWriter group;
  object->m_pGroupInfo->Serialize(group);
  // The flag byte is present in both records, so the group's own section is the whole difference
  // in size.
  EXPECT_EQ(with.size(), without.size() + group.Bytes().size());
  auto again = larkMake<CLarkOb>();
  EXPECT_TRUE(larkLoad(*again, with));
  ASSERT_TRUE(again->m_pGroupInfo);
  EXPECT_EQ(again->m_pGroupInfo->m_strName, "G");
}

TEST(ObjectRecord, ALongerResizeBlockIsSkipped) {
  std::vector<PVUInt8> bytes = larkFixture("block6.rec");
  bytes.push_back(0x42);  // what follows the record
  CSLArchiveReader reader(bytes);
  auto read = larkMake<CLarkOb>();
  read->Serialize(reader);
  EXPECT_EQ(read->m_nHorzResize, 1);
  EXPECT_EQ(read->m_nVertResize, 2);
  // Getting the added byte back proves that exactly the block's extra bytes were passed over,
  // since one more or one fewer would give another value or the end of the data.
  EXPECT_EQ(reader.ReadUInt8(), 0x42);
}

TEST(ObjectRecord, AResizeBlockTooShortForItsRulesIsDamagedData) {
  const std::vector<PVUInt8> block6 = larkFixture("block6.rec");
  // 1 length byte, 2 rules of 2 bytes and 2 extra bytes make 7; the length does not count itself
  // and is therefore 6.
  const std::size_t lengthAt = block6.size() - 7;  // length, two rules, two extra bytes
  ASSERT_EQ(block6[lengthAt], 6);
  // The two rules need 4 bytes, so 3 is the largest length that has to fail.
  for (PVUInt8 length : {1, 2, 3}) {
    std::vector<PVUInt8> bytes = block6;
    bytes[lengthAt] = length;
    auto read = larkMake<CLarkOb>();
    EXPECT_EQ(ioFailureOf([&] { larkLoad(*read, bytes); }), PVIOFailure::kDamagedData) << int(length);
  }
}

// A box with every optional part: group record, anchors, a turn, texts and bindings.
LarkTestBox* fullBox(LarkTestView& view) {
  LarkTestBox* box = view.AddBox({40, 30, 140, 90}, 0x1FF, 15.0);
  box->m_nGroupID = 4;
  box->m_pGroupInfo = LarkNewGroupInfo();
  box->m_pGroupInfo->m_strName = "Group4";
  box->m_nLayerID = 1;
  box->m_strTag = "tagged";
  box->m_strToolTipText = "tip";
  box->m_nHorzResize = 3;
  box->m_nVertResize = 4;
  box->m_strXPath = "/article/title";
  box->m_strXmlValue = "Title";
  box->m_nXmlNodeRules = 2;
  box->m_bindClick.SetCode("Sub Box1_OnClick()\nEnd Sub");
  // A constant next to the script handlers, so that both sorts of binding pass through the record.
  box->m_bindVisible.SetConstant(CLarkBinding::kConstant, "0");
  box->m_bindFocus.SetCode("Sub Box1_OnFocus()\nEnd Sub");
  return box;
}

TEST(ObjectRecord, EveryKindRoundTrips) {
  // The reader has to find the class of each object from what the record names, so the test kinds
  // are registered before the first one is read.
  LarkRegisterTestKinds();
  LarkTestView view;
  LarkTestBox* box = fullBox(view);
  LarkTestConnector* line = view.AddConnector({0, 0, 30, 30});
  line->m_connection.m_ends[0] = {"Box1", 2};
  CLarkOb* plain = view.Add("Text");
  plain->m_strTag = "plain";

  for (CLarkOb* original : {plain, static_cast<CLarkOb*>(box), static_cast<CLarkOb*>(line)}) {
    SCOPED_TRACE(original->m_strName);
    CSLArchiveWriter writer;
    LarkWriteFormObject(writer, *original);
    CSLArchiveReader reader(writer.Bytes());
    LarkHeld<CLarkOb> read(LarkReadFormObject(reader));
    ASSERT_TRUE(read);
    EXPECT_TRUE(reader.AtEnd());
    // Comparing addresses asks for the same class descriptor, not merely for one with an equal
    // name.
    EXPECT_EQ(&read->GetFormClass(), &original->GetFormClass());
    EXPECT_EQ(fieldsOf(*read), fieldsOf(*original));
    LarkHeld<CLarkOb> clone(original->Clone());
    EXPECT_EQ(fieldsOf(*clone), fieldsOf(*original)) << "a copy holds what the record holds";
    EXPECT_TRUE(read->m_bindClick.IsEqual(original->m_bindClick));
    CAnchorFmt* anchors = read->GetAnchorList(true);
    // Either both objects have a list or neither has. Without this line a list lost in reading
    // would go unnoticed, because the comparison below is skipped when there is none.
    EXPECT_EQ(anchors != nullptr, original->GetAnchorList(true) != nullptr);
    if (anchors) {
      EXPECT_TRUE(anchors->IsEqual(*original->GetAnchorList(true)));
    }
    EXPECT_EQ(read->m_pGroupInfo != nullptr, original->m_pGroupInfo != nullptr);
    // A kind without a connection gives null here and skips the check; for the connector, the end
    // tied to Box1 must come back with the same name and number.
    if (CLarkConnection* c = read->GetConnection()) {
      EXPECT_EQ(c->m_ends[0], line->m_connection.m_ends[0]);
    }
  }
}

// The same bytes are read twice with just the version byte changed, so the differences come from
// the version rule alone. At 7 the tied end reads as free and the group's anchors flag is off; at
// 8 both come through as they were stored.
TEST(ObjectRecord, RecordsBeforeVersionEightStartWithFreeEndsAndTheirOwnAnchors) {
  LarkTestView view;
  LarkTestConnector* line = view.AddConnector({0, 0, 30, 30});
  line->m_connection.m_ends[1] = {"Box1", 4};
  LarkTestBox* box = fullBox(view);
  ASSERT_TRUE(box->m_pGroupInfo->m_bAnchors);
  for (int version : {7, 8}) {
    SCOPED_TRACE(version);
    std::vector<PVUInt8> lineBytes = larkStored(*line);
    std::vector<PVUInt8> boxBytes = larkStored(*box);
    lineBytes[0] = boxBytes[0] = PVUInt8(version);  // the tag's version byte
    auto readLine = larkMake<LarkTestConnector>();
    larkLoad(*readLine, lineBytes);
    EXPECT_EQ(readLine->m_connection.m_ends[1].IsFree(), version < 8);
    auto readBox = larkMake<LarkTestBox>();
    larkLoad(*readBox, boxBytes);
    ASSERT_TRUE(readBox->m_pGroupInfo);
    EXPECT_EQ(readBox->m_pGroupInfo->m_bAnchors, version >= 8) << "the object's own anchors replace the group's";
    // 0x1FF, given to AddBox, has nine bits set, and nine anchors come back under both versions.
    EXPECT_EQ(readBox->m_anchors.GetAnchors().GetCount(), 9u);
  }
}

TEST(ObjectRecord, EveryTruncationEndsInTheArchivesFailure) {
  LarkRegisterTestKinds();
  LarkTestView view;
  CSLArchiveWriter writer;
  LarkWriteFormObject(writer, *fullBox(view));
  const std::vector<PVUInt8>& whole = writer.Bytes();
  // Size 0 is the empty record. The full size is left out, since that one reads without a failure.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::vector<PVUInt8> cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
    const PVInt32 detail = ioFailureOf([&] {
      CSLArchiveReader reader(cut);
      LarkHeld<CLarkOb> read(LarkReadFormObject(reader));
    });
    // Either failure will do, as it depends on where the cut falls; the size in the message tells
    // the place.
    EXPECT_TRUE(detail == PVIOFailure::kEndOfData || detail == PVIOFailure::kDamagedData) << size << ": " << detail;
  }
}

TEST(ObjectRecord, ClassBaseNames) {
  // In these cases a leading C is dropped, and a dot sets off the last two or three characters
  // where at most eight stand before them. EditLong has 8 and gets its dot; VeryLongName has 12
  // and QFDataBound 11, and both names stay whole.
  const std::pair<const char*, const char*> cases[] = {
      {"CLarkOb", "Lark.Ob"},         {"CEditLongOb", "EditLong.Ob"}, {"CGenericOcx", "Generic.Ocx"},
      {"CConnectL0", "Connect.L0"},   {"QFDataBoundOb", "QFDataBoundOb"}, {"CLarkViewOb", "LarkView.Ob"},
      {"CVeryLongNameOb", "VeryLongNameOb"}, {"CABC", "ABC"}, {"Cab", "ab"}, {"", ""},
  };
  for (const auto& [className, file] : cases) EXPECT_EQ(LarkClassBaseName(className), file) << className;
}

// Gives each test an empty defaults folder. The settings object is shared by the whole process, so
// the old path is saved first and put back in TearDown, or later tests would look for defaults in
// a removed folder.
class ObjectDefaults : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = LarkGetSettings()->m_strDefaultsDir;
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("lark-defaults-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    // The nested folder is named but not made, so saving defaults has to create it.
    LarkGetSettings()->m_strDefaultsDir = (folder_ / "nested").string();
  }
  void TearDown() override {
    LarkGetSettings()->m_strDefaultsDir = saved_;
    std::filesystem::remove_all(folder_);
  }
  std::string saved_;
  std::filesystem::path folder_;
};

TEST_F(ObjectDefaults, StoredAtTheOriginAndTakenByNewObjectsAtTheirPlace) {
  LarkTestView view;
  const LarkRect rect{40, 30, 140, 80};
  CLarkOb* model = view.Add("Text", &rect);
  model->m_bindClick.SetCode("Sub Text1_OnClick()\nEnd Sub");
  model->m_strToolTipText = "from the defaults";
  EXPECT_FALSE(model->SerializeDefaults(CLarkOb::kDefaultsExist));
  ASSERT_TRUE(model->SaveAsDefaults());
  // The record is written with the object at the origin: 40,30,140,80 less 40 and 30 is
  // 0,0,100,50, which the stored copy below shows. The model itself must be back at its old place
  // afterwards.
  EXPECT_EQ(text(model->GetGeometry()->m_rect), "40,30,140,80") << "moved back";

  const std::filesystem::path file = folder_ / "nested" / "Lark.Ob";
  ASSERT_TRUE(std::filesystem::exists(file));
  auto stored = larkMake<CLarkOb>();
  std::vector<PVUInt8> bytes(std::filesystem::file_size(file));
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  larkLoad(*stored, bytes);
  EXPECT_EQ(text(stored->GetGeometry()->m_rect), "0,0,100,50");

  // The designer makes the object with the defaults, then places it where the author clicked.
  auto made = larkMake<CLarkOb>();
  made->Create(&view, nullptr, true);
  LarkRect placed = made->GetGeometry()->m_rect;
  placed.Offset(200, 150);
  made->SetRect(placed);
  // 200 and 150 added to 0,0,100,50. Had the defaults not been taken, the size would be the 50 by
  // 50 of a bare object.
  EXPECT_EQ(text(made->GetGeometry()->m_rect), "200,150,300,200");
  EXPECT_EQ(made->m_bindClick.m_strText, "Sub Text1_OnClick()\nEnd Sub");
  EXPECT_EQ(made->m_strToolTipText, "from the defaults");

  EXPECT_TRUE(model->SerializeDefaults(CLarkOb::kDefaultsExist));
  // This removes the file, so the two calls after it find nothing and return false.
  EXPECT_TRUE(model->SerializeDefaults(CLarkOb::kDefaultsDelete));
  EXPECT_FALSE(model->SerializeDefaults(CLarkOb::kDefaultsExist));
  EXPECT_FALSE(model->SerializeDefaults(CLarkOb::kDefaultsLoad)) << "no file: the constructor's defaults stay";
}

TEST_F(ObjectDefaults, ADamagedDefaultsFileLeavesTheConstructorsDefaults) {
  // An output stream makes a file but no folders, so the folder must be there first.
  std::filesystem::create_directories(folder_ / "nested");
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before Create looks for them.
  std::ofstream(folder_ / "nested" / "Lark.Ob", std::ios::binary) << "\x09\xCD\xCD\xBA\x05Brok";
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  LarkTestView view;
  auto made = larkMake<CLarkOb>();
  made->Create(&view, nullptr, true);
  // The interface is a local object, so the global pointer is cleared before it goes out of scope,
  // and ahead of the ASSERT below, which can leave the test early.
  pvSetUserInterface(nullptr);
  // Nothing of a partly read record may remain: the name is empty and the rectangle is the one a
  // bare object gets.
  EXPECT_EQ(made->m_strName, "");
  EXPECT_EQ(text(made->GetGeometry()->m_rect), "0,0,50,50");
  ASSERT_EQ(ui.shown().size(), 1u) << "the author learns why";
  EXPECT_NE(ui.shown()[0].text.find(u"Lark.Ob"), std::u16string::npos);
  EXPECT_NE(ui.shown()[0].text.find(u"cannot be read"), std::u16string::npos);
}

}  // namespace
