// The program's customizations of the document types Debian ships: each
// opens through the type's own DTD, finds its sheets and customization file
// under the type's name, and its sheets give every element the DTD declares
// a display while the sheet parser drops nothing of them.
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/tests/styletestsupport.h"

#include "base/pvrc/pvinigetters.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/rules/pvrules.h"
#include "style/pvcssselector.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyleengine.h"
#include "style/pvstylevaluereader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

// The program's data folder as PVDIR, so that the look-ups find data/.
class DataFolderSetting : public PVIniValueSource {
public:
  // Any other name is reported as not set, and so is styles_path while stylesPath is empty. An
  // empty value would instead count as a setting that names no folder.
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    if (name == u"PVDIR") return pvFromUtf8(QN_DATA_DIR);
    if (name == u"styles_path" && !stylesPath.empty()) return stylesPath;
    return std::nullopt;
  }

  // Folders separated by ';' and searched from the left.
  std::u16string stylesPath;
};

class ShippedCustomization : public ::testing::Test {
protected:
  // The source is program-wide and held by pointer, while each test has its own fixture object.
  // TearDown clears it before setting_ is destroyed.
  void SetUp() override { pvSetIniValueSource(&setting_); }
  void TearDown() override { pvSetIniValueSource(nullptr); }

  DataFolderSetting setting_;
  RecordedUi ui_;
};

std::string data(const std::string& name) { return std::string(QN_DATA_DIR) + "/" + name; }
std::string fixture(const std::string& name) { return std::string(QN_TESTDATA) + "/custom/" + name; }

// A rule set that keeps what the parser or the value reader would drop:
// invalid selectors and declarations, and declarations that set nothing.
class DroppedRules : public PVCssRuleSet {
public:
  explicit DroppedRules(PVDocType* docType) : PVCssRuleSet(PVCssContext{docType}), docType_(docType) {}

  // Compares how many selectors can be read from the group with how many were written. "h1, h2"
  // has one comma, so two must be read; a selector that cannot be read makes the numbers differ.
  // The base class still gets every item, so the rule set fills as usual.
  void OnSelectorGroup(std::unique_ptr<PVCssItem> item) override {
    const std::u16string text = item->Normalized();
    PVUInt32 order = 0;
    // An item marked invalid counts as 0 selectors. At least one was written, so such a group is
    // always listed.
    const std::size_t read = item->valid ? pvReadCssSelectorGroup(text, GetNamespaces(), PVCssContext{docType_}, &order).size() : 0;
    std::size_t written = 1;
    for (char16_t c : text) written += c == u',';
    if (read != written) dropped.push_back("selector: " + pvToUtf8(text));
    // The item is handed over here, so its text had to be copied out beforehand.
    PVCssRuleSet::OnSelectorGroup(std::move(item));
  }
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override {
    // The raw text of an invalid name is kept behind a '?', which is part of no property name. Its
    // value then expands to nothing and is listed, so the report shows what stood in the sheet.
    name_ = item->valid ? item->Normalized() : u"?" + item->Raw();
    PVCssRuleSet::OnPropertyName(std::move(item));
  }
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override {
    // A declaration counts as dropped when it sets no style value at all. An invalid value never
    // reaches the expansion and leaves the array empty, so one check covers both cases.
    PVStylePropArray values;
    if (item->valid) expandStyleDeclaration(name_, item->Normalized(), values);
    if (values.empty()) dropped.push_back("declaration: " + pvToUtf8(name_ + u": " + item->Raw()));
    PVCssRuleSet::OnPropertyValue(std::move(item));
  }

  std::vector<std::string> dropped;

private:
  PVDocType* docType_;
  // The property name read last. The name has to arrive before its value, since OnPropertyValue
  // joins the two.
  std::u16string name_;
};

// The names of the element types whose own style gives no display.
std::vector<std::string> undisplayedElements(const PVStyleEngine& engine, PVDocType& docType) {
  std::vector<std::string> missing;
  const PVInt32 count = docType.GetElementCount();
  // Ids run from the first one as NextElementId gives them, and the loop ends at a negative id or
  // at one past the count.
  for (PVInt16 id = docType.FirstElementId(); id >= 0 && id < count; id = docType.NextElementId(id)) {
    const std::u16string_view name = pvU16View(docType.ElementName(id));
    // An id can be without a name, and there is then nothing to report.
    if (name.empty()) continue;
    // The element stands alone, with no parent and no content. A display given only in some
    // context, such as "sec p", therefore does not count; the sheet needs a rule for the element
    // by itself.
    const std::unique_ptr<PVElement> element = std::make_unique<PVElement>(id);
    if (!engine.ComputeStyle(element.get(), &docType, 0)->GetDisplay()) missing.push_back(pvToUtf8(name));
  }
  return missing;
}

struct TypeCase {
  const char* document;
  // The name under which the program looks for the type's sheets and customization file.
  const char* customizationName;
  std::vector<const char*> sheets;  // the type's sheet, then its view sheets
  // Roles the customization file gives: the italic element, a bulleted
  // list, a numbered list.
  const char* italic;
  const char* bulleted;
  const char* numbered;
};

const std::vector<TypeCase>& typeCases() {
  // The versions of DocBook share one customization, but the XML and the SGML type have different
  // names, docbookx and docbook. The HTML and XHTML types have a third sheet, for the view with
  // tags, which the others lack. The list is built at the first call and stays for the whole run,
  // so references to it remain good.
  static const std::vector<TypeCase> cases = {
      {"docbook-4.1.2.xml", "docbookx", {"docbookx.css", "docbookx_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-4.2.xml", "docbookx", {"docbookx.css", "docbookx_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-4.3.xml", "docbookx", {"docbookx.css", "docbookx_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-4.4.xml", "docbookx", {"docbookx.css", "docbookx_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-4.5.xml", "docbookx", {"docbookx.css", "docbookx_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"xhtml1-strict.xml", "xhtml1-strict",
       {"xhtml1-strict.css", "xhtml1-strict_structure.css", "xhtml1-strict_tagson.css"}, "i", "ul", "ol"},
      {"xhtml1-transitional.xml", "xhtml1-transitional",
       {"xhtml1-transitional.css", "xhtml1-transitional_structure.css", "xhtml1-transitional_tagson.css"}, "i", "ul", "ol"},
      {"xhtml1-frameset.xml", "xhtml1-frameset",
       {"xhtml1-frameset.css", "xhtml1-frameset_structure.css", "xhtml1-frameset_tagson.css"}, "i", "ul", "ol"},
      {"html401-strict.html", "strict", {"strict.css", "strict_structure.css", "strict_tagson.css"}, "i", "ul", "ol"},
      {"html401-loose.html", "loose", {"loose.css", "loose_structure.css", "loose_tagson.css"}, "i", "ul", "ol"},
      {"html401-frameset.html", "frameset", {"frameset.css", "frameset_structure.css", "frameset_tagson.css"}, "i", "ul", "ol"},
      {"docbook-sgml-4.1.sgml", "docbook", {"docbook.css", "docbook_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-sgml-4.2.sgml", "docbook", {"docbook.css", "docbook_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-sgml-4.3.sgml", "docbook", {"docbook.css", "docbook_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-sgml-4.4.sgml", "docbook", {"docbook.css", "docbook_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"docbook-sgml-4.5.sgml", "docbook", {"docbook.css", "docbook_structure.css"}, "emphasis", "itemizedlist", "orderedlist"},
      {"linuxdoc.sgml", "linuxdoc96", {"linuxdoc96.css", "linuxdoc96_structure.css"}, "it", "itemize", "enum"},
  };
  return cases;
}

TEST_F(ShippedCustomization, EveryElementOfEachTypeHasADisplayInEachSheet) {
  for (const TypeCase& c : typeCases()) {
    SCOPED_TRACE(c.document);
    const std::unique_ptr<PVDocument> document = openDocument(fixture(c.document));
    PVDocType* docType = document->GetDocType();
    // A document without a type would make the calls below go through a null pointer, so this test
    // ends here.
    ASSERT_NE(docType, nullptr);
    EXPECT_EQ(pvToUtf8(document->GetRules()->GetCustomizationName()), c.customizationName);
    EXPECT_EQ(pvToUtf8(pvDocTypeStyleSheet(*document)), data(std::string("Display/") + c.sheets.front()));
    for (const char* sheet : c.sheets) {
      SCOPED_TRACE(sheet);
      // A new engine for each sheet keeps the rules of one sheet from filling the gaps of another.
      PVStyleEngine engine(PVCssContext{docType}, pvFromUtf8(data(std::string("Display/") + sheet)));
      engine.LoadSheets(document.get(), 0);
      // Comparing with an empty list, and not just asking whether it is empty, makes a failure
      // print the names of the elements.
      EXPECT_EQ(undisplayedElements(engine, *docType), std::vector<std::string>{});
    }
  }
}

TEST_F(ShippedCustomization, TheTypesCustomizationFileGivesItsRoles) {
  for (const TypeCase& c : typeCases()) {
    SCOPED_TRACE(c.document);
    const std::unique_ptr<PVDocument> document = openDocument(fixture(c.document));
    const PVDocType& docType = *document->GetDocType();
    EXPECT_EQ(pvToUtf8(docType.GetItalicElement().GetLocalName()), c.italic);
    // The temporary string lives until the end of the whole expression, so the pointer from
    // c_str() is good during the look-up. The name is turned into an id first because the list
    // roles are asked for by id.
    EXPECT_TRUE(docType.IsBulletedList(docType.ElementIdByName(pvFromUtf8(c.bulleted).c_str())));
    EXPECT_TRUE(docType.IsNumberedList(docType.ElementIdByName(pvFromUtf8(c.numbered).c_str())));
  }
}

TEST_F(ShippedCustomization, SheetsReadWithoutDroppingAnything) {
  for (const TypeCase& c : typeCases()) {
    const std::unique_ptr<PVDocument> document = openDocument(fixture(c.document));
    for (const char* sheet : c.sheets) {
      SCOPED_TRACE(sheet);
      // The rule set keeps a pointer to the document type, so document must stay alive as long as
      // rules does.
      DroppedRules rules(document->GetDocType());
      ASSERT_TRUE(rules.LoadFile(pvFromUtf8(data(std::string("Display/") + sheet))));
      EXPECT_EQ(rules.dropped, std::vector<std::string>{});
    }
  }
  // Reading the sheets must not have shown any message either, and ui_ collects those over all the
  // cases.
  EXPECT_TRUE(ui_.Shown().empty());
}

TEST_F(ShippedCustomization, StructureSheetsDrawTheTreeOfLabels) {
  for (const TypeCase& c : typeCases()) {
    SCOPED_TRACE(c.document);
    const std::unique_ptr<PVDocument> document = openDocument(fixture(c.document));
    const std::u16string typeSheet = pvDocTypeStyleSheet(*document);
    const std::u16string structure = pvViewStyleSheet(*document, typeSheet, u"_structure");
    // If the view had no sheet of its own, the look-up would answer the type's sheet, and the
    // checks below would test the wrong one.
    ASSERT_NE(structure, typeSheet);
    PVStyleEngine engine(PVCssContext{document->GetDocType()}, structure);
    engine.LoadSheets(document.get(), 0);
    EXPECT_TRUE(engine.HasStartOnlyTags());
    EXPECT_TRUE(engine.HasStructureViewIcons());
    EXPECT_TRUE(engine.HasPlusMinus());
    // A view without a sheet of its own takes the type's.
    EXPECT_EQ(pvViewStyleSheet(*document, typeSheet, u"_nosuchview"), typeSheet);
  }
}

// Every template but the empty one (which asks for its document type).
TEST_F(ShippedCustomization, EveryTemplateOpensWithItsTypesSheet) {
  int templates = 0;
  // The folders below Template are searched too, so a template added anywhere there is covered
  // without a change here.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data("Template"))) {
    if (!entry.is_regular_file() || entry.file_size() == 0) continue;
    SCOPED_TRACE(entry.path().string());
    ++templates;
    const std::unique_ptr<PVDocument> document = openDocument(entry.path().string());
    EXPECT_NE(pvDocTypeStyleSheet(*document), u"");
  }
  // A folder with no templates would run the loop without a single check, so a minimum is asked
  // for.
  EXPECT_GE(templates, 6);
}

TEST_F(ShippedCustomization, ALayerOverAShippedTypeTakesThatTypesCustomization) {
  // site-doc.dtd pulls in site-docbookx.dtd, which pulls in DocBook XML 4.5
  // by its public identifier.
  const std::unique_ptr<PVDocument> guide = openDocument(fixture("layer/guide.xml"));
  const PVRules* rules = guide->GetRules();
  ASSERT_NE(rules, nullptr);
  // The look-up follows the chain of DTDs down to the shipped one. The layer in between is called
  // site-docbookx, but the name taken is that of the DTD at the end.
  EXPECT_EQ(pvToUtf8(rules->GetCustomizationName()), "docbookx");
  EXPECT_EQ(pvToUtf8(pvDocTypeStyleSheet(*guide)), data("Display/docbookx.css"));
  EXPECT_EQ(pvToUtf8(guide->GetDocType()->GetItalicElement().GetLocalName()), "emphasis");
  // The rules stay the layer's own, compiled from its file.
  EXPECT_NE(pvToUtf8(pvU16View(rules->GetRulesPath())).find("site-doc"), std::string::npos);

  // A DTD over nothing shipped keeps its own name and has no sheet.
  const std::unique_ptr<PVDocument> memo = openDocument(fixture("layer/memo.xml"));
  EXPECT_EQ(pvToUtf8(memo->GetRules()->GetCustomizationName()), "plain");
  // An empty path means that there is no sheet; the look-up does not fall back to that of another
  // type.
  EXPECT_EQ(pvDocTypeStyleSheet(*memo), u"");
}

// An author's own docbookx.css, in the per-user folder or in a folder put
// before the shipped one in styles_path, draws every DocBook document; the
// views it has no sheet for keep the shipped view sheets.
TEST_F(ShippedCustomization, AnAuthorsTypeSheetWinsAndTheShippedViewSheetsStay) {
  const std::filesystem::path mine = std::filesystem::temp_directory_path() / "qn_author_sheets";
  std::filesystem::create_directories(mine);
  // The stream is a temporary and closes at the end of this statement, so the sheet is complete on
  // disk before a document looks for it.
  std::ofstream(mine / "docbookx.css") << "para { display: block; color: red }\n";
  const std::u16string ownSheet = pvFromUtf8((mine / "docbookx.css").string());
  const std::u16string shippedStructure = pvFromUtf8(data("Display/docbookx_structure.css"));
  struct Place {
    const char* name;
    bool perUser;
  };
  for (const Place& place : {Place{"per-user folder", true}, Place{"styles_path", false}}) {
    SCOPED_TRACE(place.name);
    // In each round one place is set and the other is emptied, so the sheet found in the second
    // round cannot come from the first.
    pvSetPerUserFolder(place.perUser ? pvFromUtf8(mine.string()) : std::u16string());
    // The author's folder stands before the shipped one, and the first folder that has the sheet
    // wins. The shipped folder is still needed in the list for the view sheets.
    setting_.stylesPath = place.perUser ? u"" : pvFromUtf8(mine.string() + ";" + data("Display"));
    const std::unique_ptr<PVDocument> document = openDocument(fixture("docbook-4.5.xml"));
    const std::u16string typeSheet = pvDocTypeStyleSheet(*document);
    EXPECT_EQ(typeSheet, ownSheet);
    // Each sheet is looked up by itself. The author's folder has no docbookx_structure.css, so the
    // search goes on to the shipped one.
    EXPECT_EQ(pvViewStyleSheet(*document, typeSheet, u"_structure"), shippedStructure);
    // DocBook has no sheet for this view in either folder, so the type's sheet is taken, and that
    // is now the author's.
    EXPECT_EQ(pvViewStyleSheet(*document, typeSheet, u"_tagson"), typeSheet);
  }
  // The per-user folder is program-wide and would otherwise reach into later tests, naming a
  // folder that is about to be deleted.
  pvSetPerUserFolder({});
  setting_.stylesPath.clear();
  std::filesystem::remove_all(mine);
}

// The sheets a document type's customization names, by kind.
class NamedSheets final : public PVDocTypeResources {
public:
  // std::less<> lets find take the u16string_view directly, without making a string for each
  // look-up.
  explicit NamedSheets(std::map<std::u16string, std::u16string, std::less<>> sheets) : sheets_(std::move(sheets)) {}
  // A kind that is not in the map gives nullopt, which leaves the look-up to go on to the shipped
  // sheets.
  std::optional<std::u16string> FindResource(std::u16string_view kind) override {
    const auto found = sheets_.find(kind);
    return found == sheets_.end() ? std::nullopt : std::optional<std::u16string>(found->second);
  }

private:
  std::map<std::u16string, std::u16string, std::less<>> sheets_;
};

TEST_F(ShippedCustomization, ATypesCustomizationSheetsComeBeforeTheShippedOnes) {
  const std::unique_ptr<PVDocument> document = openDocument(fixture(typeCases().front().document));
  // Both shipped answers are taken before any resources are set, to compare with later.
  const std::u16string shipped = pvDocTypeStyleSheet(*document);
  const std::u16string shippedStructure = pvViewStyleSheet(*document, shipped, u"_structure");
  document->SetDocTypeResources(std::make_shared<NamedSheets>(std::map<std::u16string, std::u16string, std::less<>>{
      {u"QUENTA_CSS_NORMAL", u"/pkg/normal.css"}, {u"QUENTA_CSS_DEFAULT", u"/pkg/default.css"},
      {u"QUENTA_CSS_TAGSON", u"/pkg/tags.css"}}));
  // Both a normal and a default sheet are named, and the normal one goes first. The path comes
  // back as it was named, although the test makes no such file.
  EXPECT_EQ(pvDocTypeStyleSheet(*document), u"/pkg/normal.css");
  EXPECT_EQ(pvViewStyleSheet(*document, shipped, u"_tagson"), u"/pkg/tags.css");
  // No sheet is named for the structure view, so the shipped one stays.
  EXPECT_EQ(pvViewStyleSheet(*document, shipped, u"_structure"), shippedStructure);
  // The shipped view sheet is found even from a type sheet in another folder with another name, so
  // it is not derived from that sheet's path.
  EXPECT_EQ(pvViewStyleSheet(*document, u"/pkg/normal.css", u"_structure"), shippedStructure);

  document->SetDocTypeResources(std::make_shared<NamedSheets>(
      std::map<std::u16string, std::u16string, std::less<>>{{u"QUENTA_CSS_DEFAULT", u"/pkg/default.css"}}));
  // The default sheet is used when no normal one is named.
  EXPECT_EQ(pvDocTypeStyleSheet(*document), u"/pkg/default.css");
  document->SetDocTypeResources(nullptr);
  // Taking the resources away brings the shipped sheet back, so no earlier answer is held on to.
  EXPECT_EQ(pvDocTypeStyleSheet(*document), shipped);
}

}  // namespace
