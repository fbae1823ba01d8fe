/*
 * Tests the form file format on bytes in memory, through the loader on disk, and through the form
 * tool run as a child process. A Fixture describes a form, and build lays it out with a writer of
 * its own, apart from the code under test. read and write go through that code, and describe
 * reduces a form to text for comparison. Object bodies come from the objects' own Serialize, so
 * the fixtures check the layout around them independently, but not the bodies themselves.
 */
#include "base/core/pviofailure.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/qftformdump.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/file/tests/qftfixturewriter.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One entry of a fixture's view record: a class and the body its objects store.
struct Entry {
  std::string className;
  std::vector<PVUInt8> body;
  PVUInt16 schema = 0;
};

// A fixture form: the frame record and one view record, in the layout the
// fields name.
struct Fixture {
  // Stands for both tags, the one before the frame record and the one after it.
  bool frameTags = true;
  std::optional<int> viewTag = 1;  // none: the untagged layout
  PVUInt32 gridOptions = 6;
  // The two 16-bit halves are the two steps, so this is 10 by 10.
  PVUInt32 gridStep = 0x000A000A;
  std::array<PVInt32, 4> margins{10, 10, 10, 10};
  // With 0 the record has no language string at all, and language is ignored.
  PVUInt8 languagePresent = 1;
  std::string language = "JScript";
  std::u16string wideLanguage;  // when set, the language in its wide form
  // The view gives these words back as its custom colours.
  std::array<PVUInt32, 16> reserved{};
  std::vector<Entry> entries;
  bool viewObject = true;
};

// Takes over the object given: callers pass a new one and do not use it afterwards. An object that
// is no CLarkBaseOb gives an empty body.
std::vector<PVUInt8> bodyOf(CLarkVBPSOb* object) {
  LarkHeld<CLarkVBPSOb> held(object);
  CSLArchiveWriter writer;
  if (auto* base = dynamic_cast<CLarkBaseOb*>(object)) base->Serialize(writer);
  return writer.Bytes();
}

// The class name is stored as text, so it has to be the name the class is registered under.
Entry box(const char* name, LarkRect rect) {
  auto* object = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
  object->m_strName = name;
  object->EnsureGeometry().m_rect = rect;
  return {"LarkTestBox", bodyOf(object), LarkTestBox::kClass.schema};
}

// Writes the fields in file order. What the chosen layout has no place for is left out without
// notice, so a fixture may set values that never reach the bytes.
std::vector<PVUInt8> build(const Fixture& fixture) {
  QftFixtureWriter out;
  if (fixture.frameTags) out.tag(0);
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_strTitle = "Order";
  frame->m_nWidth = 320;
  frame->m_nHeight = 200;
  // The title is stored twice, as a string here and again in the frame object's body. The frame
  // also takes the first two numbers of the writer's counter, 1 for its class and 2 for the
  // object.
  out.counted("Order").object("CLarkFrameOb", bodyOf(frame));
  if (fixture.frameTags) out.tag(0);
  if (fixture.viewTag) out.tag(*fixture.viewTag);
  out.counted("").u32(fixture.gridOptions).u16(0).u32(fixture.gridStep);
  // Margins and language came with version 1. A record of version 0 goes straight on to the
  // sixteen words, and an untagged one has not even those.
  if (fixture.viewTag && *fixture.viewTag >= 1) {
    for (PVInt32 margin : fixture.margins) out.u32(PVUInt32(margin));
    out.u8(fixture.languagePresent);
    if (fixture.languagePresent && fixture.wideLanguage.empty()) out.counted(fixture.language);
    if (fixture.languagePresent && !fixture.wideLanguage.empty()) out.wideCounted(fixture.wideLanguage);
  }
  if (fixture.viewTag)
    for (PVUInt32 word : fixture.reserved) out.u32(word);
  // The count has 16 bits and does not include the view object, which follows the entries.
  out.u16(PVUInt16(fixture.entries.size()));
  for (const Entry& entry : fixture.entries) out.u32(0).object(entry.className, entry.body, entry.schema);
  if (fixture.viewObject) out.u32(0).object("CLarkViewOb", bodyOf(CLarkViewOb::CreateObject()));
  return out.bytes;
}

// A form read from bytes, its frame object held.
struct ReadForm {
  std::unique_ptr<CLarkRunView> view = std::make_unique<CLarkRunView>();
  // The view is not a modal host's, so the frame object belongs to the caller of QftReadForm and
  // is held here.
  LarkHeld<CLarkFrameOb> frame;
  // Bytes left after the form; 0 shows that the reader took exactly what the fixture wrote.
  std::size_t unread = 0;
};

// A failure of the archive is not caught here, so the test for files that raise one calls
// QftReadForm itself.
ReadForm read(const std::vector<PVUInt8>& bytes) {
  ReadForm form;
  CSLArchiveReader reader(bytes);
  form.frame.reset(QftReadForm(reader, *form.view));
  form.unread = reader.Remaining();
  return form;
}

std::vector<PVUInt8> write(ReadForm& form) {
  CSLArchiveWriter writer;
  EXPECT_TRUE(QftWriteForm(writer, *form.view, *form.frame));
  return writer.Bytes();
}

std::string describe(const ReadForm& form) { return QftDescribeForm(*form.view, form.frame.get()); }

class FormFileTest : public ::testing::Test {
protected:
  // The classes have to be registered before a record is read, as an entry of an unknown class
  // ends the view record.
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterTestKinds();
    // The fonts a view object starts with, as every view sets them.
    LarkSetDefaultFonts(*LarkGetSettings());
  }
};

namespace fs = std::filesystem;

struct ToolRun {
  int status;
  std::string out;
};

// The arguments go to the shell as they are, so a path or title has to be a single word without
// shell characters. Standard error is joined to the output, and tests find messages and dumps in
// the same string.
ToolRun runTool(const std::string& arguments) {
  const std::string command = std::string(qnbuild::QNTOOL) + " form " + arguments + " 2>&1";
  ToolRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // A tool ended by a signal has no exit code and gives -1, like one that could not be started; no
  // test expects that value.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<PVUInt8> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<PVUInt8>& bytes) {
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before the tool is run.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class FormToolTest : public FormFileTest {
protected:
  void SetUp() override {
    FormFileTest::SetUp();
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("qft-tool-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};


// Plain objects carry only what every form object stores: what a program
// that knows none of the kinds reads.
Entry plain(const char* name, LarkRect rect) {
  auto* object = static_cast<CLarkOb*>(CLarkOb::CreateObject());
  object->m_strName = name;
  object->EnsureGeometry().m_rect = rect;
  // The tool tests build their objects with this, as the test kinds are registered in the test
  // process and not in the tool's.
  return {"CLarkOb", bodyOf(object), CLarkOb::kClass.schema};
}

Fixture withObjects(std::size_t count, Entry (*make)(const char*, LarkRect) = box) {
  Fixture fixture;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "Box" + std::to_string(i);
    // Rectangles differ by index, so a changed order shows: Box0 is (0, 0, 40, 20) and Box2 is
    // (20, 20, 60, 40).
    const PVInt32 at = PVInt32(10 * i);
    fixture.entries.push_back(make(name.c_str(), {at, at, at + 40, at + 20}));
  }
  return fixture;
}

}  // namespace

TEST_F(FormFileTest, ANewFormIsWrittenAsTheTablesSayAndReadBackWithItsDefaults) {
  CLarkRunView view;
  LarkHeld<CLarkFrameOb> frame(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
  frame->m_strTitle = "Order";
  frame->m_nWidth = 320;
  frame->m_nHeight = 200;
  CSLArchiveWriter writer;
  ASSERT_TRUE(QftWriteForm(writer, view, *frame));
  // The view was left as constructed, so the defaults of Fixture have to stay equal to those of
  // CLarkRunView.
  EXPECT_EQ(writer.Bytes(), build(Fixture{})) << "no objects, one view object, nothing after it";

  const ReadForm form = read(writer.Bytes());
  EXPECT_EQ(form.view->GetGridOptions(), 6);
  EXPECT_EQ(form.view->GetGridStep(), 0x000A000Au);
  EXPECT_EQ(form.view->GetMargins(), (LarkRect{10, 10, 10, 10}));
  EXPECT_EQ(form.view->GetScriptLanguage(), "JScript");
  EXPECT_EQ(form.view->CustomColors(), LarkCustomColors{});
  EXPECT_EQ(form.view->Objects().GetCount(), 0u);
  EXPECT_NE(form.view->GetViewObject(), nullptr);
  EXPECT_EQ(form.view->GetFrameObject(), form.frame.get());
  EXPECT_EQ(form.frame->m_strTitle, "Order");
  EXPECT_EQ(form.unread, 0u);
  EXPECT_FALSE(form.view->GetDamagedEntry());
}

// Each fixture with the form it must give; those in this system's layout
// also write back byte for byte, and every one reads again as the same form.
TEST_F(FormFileTest, FixturesReadAsTheirLayoutSaysAndSurviveARoundTrip) {
  struct Case {
    const char* what;
    Fixture fixture;
    std::string language;
    PVInt32 gridOptions;
    LarkRect margins;
    // Compared with the first custom colour.
    PVInt32 firstReserved;
    std::size_t objects;
    // False where the bytes written differ from those read, because an older layout, a missing
    // language or a wide string comes out in the current form.
    bool sameBytes;
  };
  std::vector<Case> cases;
  cases.push_back({"a new empty form", Fixture{}, "JScript", 6, {10, 10, 10, 10}, 0, 0, true});
  {
    Fixture f;
    // 1 comes back as 6, while the values of the loop below stay as stored.
    f.gridOptions = 1;
    cases.push_back({"grid options 1 read as 6", f, "JScript", 6, {10, 10, 10, 10}, 0, 0, false});
  }
  for (PVUInt32 grid : {0u, 2u, 8u, 14u}) {
    Fixture f;
    f.gridOptions = grid;
    cases.push_back({"other grid options unchanged", f, "JScript", PVInt32(grid), {10, 10, 10, 10}, 0, 0, true});
  }
  {
    Fixture f;
    f.viewTag.reset();
    // build writes neither the margins nor the reserved words without a tag, so the view has to
    // show its defaults, 10 and 0.
    f.margins = {1, 2, 3, 4};
    f.reserved[0] = 7;
    cases.push_back({"an untagged view record", f, "JScript", 6, {10, 10, 10, 10}, 0, 0, false});
  }
  {
    Fixture f;
    f.viewTag = 0;
    // Version 0 does have the reserved words, so 7 comes back, while the margins are still the
    // defaults.
    f.reserved[0] = 7;
    cases.push_back({"a view record of version 0", f, "JScript", 6, {10, 10, 10, 10}, 7, 0, false});
  }
  {
    Fixture f;
    // A record without a language reads as "JScript". Writing then stores that name, so the bytes
    // differ.
    f.languagePresent = 0;
    f.margins = {5, 6, 7, 8};
    cases.push_back({"no language", f, "JScript", 6, {5, 6, 7, 8}, 0, 0, false});
  }
  {
    Fixture f;
    // The view record keeps its tag. After the frame object the reader takes that tag on trial,
    // finds an empty string and the grid options behind it instead of a second tag, and gives it
    // back, so that the view still finds it.
    f.frameTags = false;
    cases.push_back({"a frame record without its tags", f, "JScript", 6, {10, 10, 10, 10}, 0, 0, false});
  }
  {
    Fixture f;
    // The language is written back as an 8-bit string, without the wide mark and with one byte a
    // character.
    f.wideLanguage = u"VBScript";
    cases.push_back({"a wide string", f, "VBScript", 6, {10, 10, 10, 10}, 0, 0, false});
  }
  {
    Fixture f = withObjects(3);
    f.language = "VBScript";
    // Sixteen different values, so that a word lost or swapped shows in the bytes.
    f.reserved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFFFFFFFF};
    cases.push_back({"objects and reserved words", f, "VBScript", 6, {10, 10, 10, 10}, 1, 3, true});
  }
  // Lengths on both sides of the borders between prefixes: 254 fits one byte, 255 and 65,533 take
  // 0xFF and a WORD, and 65,534 needs the DWORD.
  for (std::size_t length : {254u, 255u, 65533u, 65534u}) {
    Fixture f;
    f.language.assign(length, 'J');
    cases.push_back({"the longest string prefixes", f, f.language, 6, {10, 10, 10, 10}, 0, 0, true});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PVUInt8> bytes = build(c.fixture);
    ReadForm form = read(bytes);
    EXPECT_EQ(form.unread, 0u);
    EXPECT_EQ(form.view->GetScriptLanguage(), c.language);
    EXPECT_EQ(form.view->GetGridOptions(), c.gridOptions);
    EXPECT_EQ(form.view->GetMargins(), c.margins);
    EXPECT_EQ(form.view->CustomColors()[0], PVUInt32(c.firstReserved));
    EXPECT_EQ(form.view->Objects().GetCount(), c.objects);
    EXPECT_FALSE(form.view->GetDamagedEntry());
    const std::vector<PVUInt8> again = write(form);
    if (c.sameBytes) {
      EXPECT_EQ(again, bytes);
    }
    // Checked for every case: a form whose bytes changed still has to describe itself as before.
    EXPECT_EQ(describe(read(again)), describe(form));
  }
}

TEST_F(FormFileTest, ObjectsComeBackWithClassNameAndRectangleInListOrder) {
  const ReadForm form = read(build(withObjects(2)));
  // The text is spelled out here because the other tests compare one description with another,
  // which would not show a mistake common to both.
  EXPECT_EQ(describe(form),
            "frame \"Order\" size 320 x 200 border 0x40000 minimize 0x20000 maximize 0x10000\n"
            "view grid 6 step 10 x 10 margins 10 10 10 10 language \"JScript\"\n"
            "custom colours 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0 0x0\n"
            "object 0 LarkTestBox \"Box0\" (0, 0, 40, 20)\n"
            "object 1 LarkTestBox \"Box1\" (10, 10, 50, 30)\n"
            "viewobject \"TheView\"\n");
}

TEST_F(FormFileTest, AnEntryOfAnUnknownClassKeepsTheObjectsBeforeItAndADefaultViewObject) {
  Fixture fixture = withObjects(5);
  // The fourth entry, index 3, is replaced. An entry does not store the length of its body, so the
  // reader cannot step over an unknown one, and the good entry behind it is lost too.
  fixture.entries[3] = {"CNoSuchKind", {1, 2, 3, 4}};
  ReadForm form = read(build(fixture));
  ASSERT_EQ(form.view->Objects().GetCount(), 3u);
  EXPECT_EQ(form.view->Objects()[2]->m_strName, "Box2");
  ASSERT_TRUE(form.view->GetDamagedEntry());
  EXPECT_EQ(form.view->GetDamagedEntry()->index, 3u);
  EXPECT_EQ(form.view->GetDamagedEntry()->className, "CNoSuchKind");
  ASSERT_NE(form.view->GetViewObject(), nullptr);
  EXPECT_EQ(form.view->GetViewObject()->m_strName, "TheView");
}

TEST_F(FormFileTest, DamagedAndShortEntriesEndTheRecordWithoutAFailure) {
  struct Case {
    const char* what;
    Entry entry;
    std::string className;
  };
  const Case cases[] = {
      {"another schema", {"LarkTestControl", {}, 2}, "LarkTestControl"},
      {"a class name of 64 characters", {std::string(64, 'C'), {}}, std::string(64, 'C')},
      {"the view object's class", {"CLarkViewOb", bodyOf(CLarkViewOb::CreateObject())}, "CLarkViewOb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fixture = withObjects(2);
    // The entry comes after two good boxes, so the damage is at index 2 with two objects kept.
    fixture.entries.push_back(c.entry);
    ReadForm form = read(build(fixture));
    EXPECT_EQ(form.view->Objects().GetCount(), 2u);
    ASSERT_TRUE(form.view->GetDamagedEntry());
    EXPECT_EQ(form.view->GetDamagedEntry()->index, 2u);
    EXPECT_EQ(form.view->GetDamagedEntry()->className, c.className);
    EXPECT_NE(form.view->GetViewObject(), nullptr);
  }

  // A file that ends inside an object's body.
  std::vector<PVUInt8> bytes = build(withObjects(3));
  // The view object's entry at the end: the DWORD before it, three WORDs of a new class record
  // (mark, schema, name length), the class name and the body.
  const std::size_t viewObjectBytes = 4 + 6 + std::string_view("CLarkViewOb").size() + bodyOf(CLarkViewOb::CreateObject()).size();
  // Without that entry the file would end with the third box; five bytes less cut into its body.
  // Its class was already read by then and can be named.
  bytes.resize(bytes.size() - viewObjectBytes - 5);
  const ReadForm cut = read(bytes);
  EXPECT_EQ(cut.view->Objects().GetCount(), 2u);
  EXPECT_EQ(cut.view->GetDamagedEntry()->index, 2u);
  EXPECT_EQ(cut.view->GetDamagedEntry()->className, "LarkTestBox");
}

TEST_F(FormFileTest, AFileThatEndsBeforeItsObjectsIsAFailureOfTheArchive) {
  const std::vector<PVUInt8> bytes = build(Fixture{});
  const std::size_t viewObjectEntry =
      4 + 6 + std::string_view("CLarkViewOb").size() + bodyOf(CLarkViewOb::CreateObject()).size();
  // Up to the middle of the object count.
  for (std::size_t keep : {std::size_t(0), std::size_t(3), std::size_t(20), bytes.size() - viewObjectEntry - 1}) {
    SCOPED_TRACE(keep);
    // Zero and 3 bytes end before the leading tag is complete. 20 ends inside the frame's class
    // name: 4 for the tag, 6 for "Order" with its length, 6 for the class record, then 4 letters.
    // The last leaves one byte of the two of the object count.
    const std::vector<PVUInt8> cut(bytes.begin(), bytes.begin() + PVInt64(keep));
    CSLArchiveReader reader(cut);
    CLarkRunView view;
    bool failed = false;
    try {
      LarkHeld<CLarkFrameOb>(QftReadForm(reader, view));
    } catch (Failure* failure) {
      // Failures are thrown as pointers. The type is looked at before the failure is discarded.
      failed = dynamic_cast<PVIOFailure*>(failure) != nullptr;
      pvDiscardFailure(failure);
    }
    EXPECT_TRUE(failed);
    // In the last case the view already had the frame object when reading failed, and QftReadForm
    // has to take it back before letting it go.
    EXPECT_EQ(view.GetFrameObject(), nullptr);
  }
}

TEST_F(FormFileTest, AViewHoldsAtMost65535Objects) {
  // The class of the last objects is first named after number 0x7FFE: its
  // later objects refer to it by 0x7FFF and a DWORD.
  Fixture fixture;
  // The body is serialized once and used for 32,768 entries.
  const std::vector<PVUInt8> plain = bodyOf(CLarkOb::CreateObject());
  const Entry last = box("Last", {1, 2, 3, 4});
  // The frame takes numbers 1 and 2, the class CLarkOb 3, and its 0x8000 objects go up to 0x8003.
  // LarkTestBox is then class 0x8004, too large for a WORD reference.
  for (std::size_t i = 0; i < 0xFFFF; ++i) fixture.entries.push_back(i < 0x8000 ? Entry{"CLarkOb", plain, CLarkOb::kClass.schema} : last);
  const std::vector<PVUInt8> bytes = build(fixture);
  ReadForm form = read(bytes);
  ASSERT_EQ(form.view->Objects().GetCount(), 0xFFFFu);
  EXPECT_FALSE(form.view->GetDamagedEntry());
  EXPECT_EQ(form.view->Objects()[0xFFFE]->m_strName, "Last");
  EXPECT_EQ(write(form), bytes);

  // One more makes 65,536, which a 16-bit count would store as 0. The writer has to refuse before
  // its first byte.
  form.view->AddObject(static_cast<CLarkOb*>(CLarkOb::CreateObject()));
  CSLArchiveWriter writer;
  EXPECT_FALSE(QftWriteForm(writer, *form.view, *form.frame)) << "65,536 objects";
  EXPECT_TRUE(writer.Bytes().empty());
}

TEST_F(FormToolTest, AMissingFileIsUnreadable) {
  // Without a verb the path stands in its place, which is a usage error, 64, and not an unreadable
  // file, 2.
  const ToolRun run = runTool((dir_ / "none.qft").string());
  EXPECT_EQ(run.status, 64) << "dump needs its verb";
  const ToolRun dump = runTool("dump " + (dir_ / "none.qft").string());
  EXPECT_EQ(dump.status, 2);
  EXPECT_NE(dump.out.find("Can not open file \"" + (dir_ / "none.qft").string() + "\"."), std::string::npos) << dump.out;
  // This file opens but is too short for a frame record, and gives the same status as a missing
  // one.
  writeBytes(dir_ / "short.qft", {0x00, 0xBA});
  EXPECT_EQ(runTool("dump " + (dir_ / "short.qft").string()).status, 2);
}

TEST_F(FormToolTest, DumpPrintsTheFormAndRoundtripWritesItByteForByteWithItsPreview) {
  CSLArchiveWriter archive;
  archive.WriteBytes(build(withObjects(2, plain)));
  // A copy made before the preview is added, so that the dump is compared with the form alone.
  const std::vector<PVUInt8> form = archive.Bytes();
  CThumbnail preview;
  preview.SetImage({'B', 'M', 1, 2, 3});
  preview.Write(archive);
  writeBytes(dir_ / "order.qft", archive.Bytes());

  const ToolRun dump = runTool("dump " + (dir_ / "order.qft").string());
  EXPECT_EQ(dump.status, 0) << dump.out;
  // The output has to match in full, so the tool prints nothing beside the description, not even
  // on standard error.
  EXPECT_EQ(dump.out, describe(read(form)));

  const ToolRun roundtrip = runTool("roundtrip " + (dir_ / "order.qft").string() + " " + (dir_ / "again.qft").string());
  EXPECT_EQ(roundtrip.status, 0) << roundtrip.out;
  // The preview follows the form in the file and has to be carried over with it.
  EXPECT_EQ(readBytes(dir_ / "again.qft"), archive.Bytes());
}

TEST_F(FormToolTest, ADamagedFileIsReportedAndNotWrittenAgain) {
  Fixture fixture = withObjects(5, plain);
  fixture.entries[3] = {"CNoSuchKind", {1, 2, 3, 4}};
  writeBytes(dir_ / "damaged.qft", build(fixture));
  const ToolRun dump = runTool("dump " + (dir_ / "damaged.qft").string());
  // Damaged is status 1, apart from 2 for unreadable, because part of the form could still be
  // printed.
  EXPECT_EQ(dump.status, 1);
  // Index 3 is shown as number 4.
  EXPECT_NE(dump.out.find("cannot be read past object number 4 (class CNoSuchKind)"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find("object 2 CLarkOb \"Box2\""), std::string::npos) << "what was read is printed";
  const ToolRun roundtrip = runTool("roundtrip " + (dir_ / "damaged.qft").string() + " " + (dir_ / "out.qft").string());
  EXPECT_EQ(roundtrip.status, 1);
  EXPECT_FALSE(fs::exists(dir_ / "out.qft"));
}

TEST_F(FormToolTest, TextsWithCharactersFormTextsCannotKeepAreShownAndTheFileIsNotWrittenAgain) {
  const struct {
    const char* what;
    std::u16string language;
    bool narrowed;
  } cases[] = {
      {"every character in Windows-1252", u"Gr\u00F6\u00DFe\u20AC", false},
      {"a snowman", u"JScript\u2603", true},
      {"a question mark of its own", u"What?", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fixture;
    fixture.wideLanguage = c.language;
    const fs::path file = dir_ / "wide.qft";
    const fs::path out = dir_ / "out.qft";
    // The first case leaves an output file behind, which the second, expecting none, would
    // otherwise find.
    fs::remove(out);
    writeBytes(file, build(fixture));
    CLarkRunView view;
    const QftLoadedForm loaded = QftLoadFormFile(file.string(), view);
    LarkHeld<CLarkFrameOb> frame(loaded.frame);
    EXPECT_EQ(loaded.outcome, QftLoadedForm::kRead);
    // "What?" holds a question mark but lost nothing, so the flag cannot come from looking for "?"
    // in the text.
    EXPECT_EQ(loaded.textsNarrowed, c.narrowed);
    EXPECT_EQ(loaded.MaySaveOver(), !c.narrowed);
    const ToolRun roundtrip = runTool("roundtrip " + file.string() + " " + out.string());
    EXPECT_EQ(roundtrip.status, c.narrowed ? 1 : 0) << roundtrip.out;
    EXPECT_EQ(fs::exists(out), !c.narrowed);
    if (c.narrowed) {
      EXPECT_NE(roundtrip.out.find("The form file " + file.string() +
                                   " holds characters that form texts cannot keep: they show as \"?\", and the form "
                                   "is not saved over the file."),
                std::string::npos)
          << roundtrip.out;
    }
  }
}

TEST_F(FormToolTest, NewWritesAnEmptyFormOfTheTitleAndSizeGiven) {
  const ToolRun made = runTool("new " + (dir_ / "new.qft").string() + " Order 320 200");
  EXPECT_EQ(made.status, 0) << made.out;
  EXPECT_EQ(readBytes(dir_ / "new.qft"), build(Fixture{})) << "the fixture writer's new empty form";
  // A width of 0 is refused as a usage error.
  EXPECT_EQ(runTool("new " + (dir_ / "bad.qft").string() + " Order 0 200").status, 64);
}

TEST_F(FormToolTest, TitlesAreWindows1252InTheFileAndUtf8OnTheCommandLine) {
  ASSERT_EQ(runTool("new " + (dir_ / "umlaut.qft").string() + " Größe 100 50").status, 0);
  const std::vector<PVUInt8> bytes = readBytes(dir_ / "umlaut.qft");
  const std::string stored(bytes.begin(), bytes.end());
  // The literal is split because "e" is a hexadecimal digit and would be read as part of the
  // escape before it.
  EXPECT_NE(stored.find("Gr\xF6\xDF" "e"), std::string::npos) << "one byte a letter";
  const ToolRun dump = runTool("dump " + (dir_ / "umlaut.qft").string());
  // rfind from position 0 can match at the start alone, so the output has to begin with this line.
  EXPECT_EQ(dump.out.rfind("frame \"Größe\" size 100 x 50", 0), 0u) << dump.out;
}
