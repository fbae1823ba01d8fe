/*
 * Drives the open and save dialogs and the resolving of shortcut files without a real window. A
 * context carrying document templates, a profile and editor callbacks goes into a dialog, whose
 * filters, start folder, initial name and view choices are then read back. The fixture's fake
 * dialogs play the user by calling the dialog's own handlers, and its fake interface records
 * messages and supplies answers. Settings such as view_for_open and document_path are shared
 * between dialogs, so the order of setrc calls and constructions matters.
 */
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvfiledialogs.h"
#include "shell/startup/pvshortcutfiles.h"
#include "shell/tests/shell_dialog_fakes.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace shelldialogs {
namespace {

using FileDialogTest = DialogTest;

// Each string holds seven fields separated by newlines. The fourth becomes the filter's
// description and the fifth its extensions, separated by semicolons. The last template leaves both
// empty and therefore adds no filter.
const std::vector<std::u16string> kTemplates = {
    u"Quenta\nQuenta Document\nXML Document\nXML Documents (*.xml)\n.xml\nQuenta.Document\nQuenta Document",
    u"Quenta\nHTML Page\nHTML\nHTML Pages (*.htm)\n.htm;.html\nQuenta.Html\nHTML Page",
    u"Quenta\nSGML\nSGML\nSGML Documents (*.sgm)\n.sgm\nQuenta.Sgml\nSGML Document",
    u"Quenta\nNo filter\n\n\n\n\n",
};

// Fields not set here keep their defaults, so a test that needs a document or an active path sets
// them on the returned copy.
PVFileDialogContext contextOf(const std::vector<std::u16string>& templates, bool plainText = false,
                              PVAppProfile* profile = nullptr) {
  PVFileDialogContext context;
  context.templates = templates;
  context.plainTextAvailable = plainText;
  context.profile = profile;
  return context;
}

std::u16string ini(const char16_t* name) {
  // The returned string belongs to the caller, and the deleter releases it on leaving. A null
  // result reads as empty.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

std::vector<std::u16string> descriptions(const PVFileDialog& dialog) {
  std::vector<std::u16string> texts;
  for (const PVFilterEntry& entry : dialog.GetFilters()) texts.push_back(entry.description);
  return texts;
}

TEST_F(FileDialogTest, TheOpenDialogListsEveryTemplatesFilterAndRemembersTheLastOne) {
  PVRegistry registry(Path("registry.dat"));
  PVAppProfile profile(registry, u"Quenta 4.0");
  PVFileDialogContext context = contextOf(kTemplates, false, &profile);
  PVFileDialog dialog(true, 0, u"", context);
  EXPECT_TRUE(dialog.IsExtended());
  EXPECT_EQ(dialog.GetTitle(), u"Open");
  // Four templates give three filters, as the one without filter text drops out, and the entry for
  // all files closes the list.
  EXPECT_EQ(descriptions(dialog), (std::vector<std::u16string>{u"XML Documents (*.xml)", u"HTML Pages (*.htm)",
                                                               u"SGML Documents (*.sgm)", u"All Files (*)"}));
  // Each extension gets its own star: .htm;.html becomes *.htm;*.html.
  EXPECT_EQ(dialog.GetFilters()[1].pattern, u"*.htm;*.html");
  EXPECT_EQ(dialog.GetFilterIndex(), 3) << "nothing stored: the last entry";
  std::u16string unchanged = u"x.xml";
  // In an open dialog a type change leaves the typed name alone but stores the index in the
  // profile, where the next dialog below finds it.
  dialog.OnTypeChange(1, unchanged);
  EXPECT_EQ(unchanged, u"x.xml");
  EXPECT_TRUE(dialog.AllowsMultipleSelection());
  EXPECT_EQ(PVFileDialog(true, 0, u"", context).GetFilterIndex(), 1);
}

TEST_F(FileDialogTest, TheViewSelectorStartsOnTheConfiguredViewAndShiftsWithoutPlainText) {
  // Without plain text the choices begin at Tags On, so a choice index is one less than the view
  // number: choice 0 means view 1.
  PVFileDialog withoutPlain(true, 0, u"", contextOf(kTemplates));
  EXPECT_EQ(withoutPlain.GetViewChoices(), (std::vector<std::u16string>{u"Tags On", u"Normal"}));
  EXPECT_EQ(withoutPlain.GetViewLabel(), u"Open in:");
  EXPECT_EQ(withoutPlain.GetInitialViewChoice(), 1);
  // Until a choice is set the chosen view is -1, even though an initial choice is already on
  // offer.
  EXPECT_EQ(withoutPlain.GetChosenView(), -1);
  withoutPlain.SetViewChoice(0);
  EXPECT_EQ(withoutPlain.GetChosenView(), PVFileDialog::kTagsOnView);
  setrc(u"view_for_open", u"0");
  EXPECT_EQ(withoutPlain.GetInitialViewChoice(), 0) << "plain text counts as tags on";
  PVFileDialog withPlain(true, 0, u"", contextOf(kTemplates, true));
  EXPECT_EQ(withPlain.GetViewChoices().size(), 3u);
  EXPECT_EQ(withPlain.GetInitialViewChoice(), 0);
  // With plain text available the list has three entries and the same index 0 now means plain
  // text.
  withPlain.SetViewChoice(0);
  EXPECT_EQ(withPlain.GetChosenView(), PVFileDialog::kPlainTextView);
}

TEST_F(FileDialogTest, TheOpenDialogRefusesAMissingFileAndOpensEachChosenOneInTheChosenView) {
  std::ofstream(Path("a.xml")) << "<a/>";
  std::ofstream(Path("b.xml")) << "<b/>";
  const std::u16string a = pvFromUtf8(Path("a.xml")), b = pvFromUtf8(Path("b.xml"));
  setrc(u"view_for_open", u"2");
  std::vector<std::u16string> opened;
  std::vector<std::u16string> viewsWhileOpening;
  // This callback plays the user: a first attempt that is refused, then a view choice, then an
  // accepted selection.
  dialogs.onFileDialog = [&](PVFileDialog& dialog) {
    // One missing file refuses the whole selection, including the file that exists, and accounts
    // for the single message checked below.
    EXPECT_FALSE(dialog.OnFileNameOK({a, pvFromUtf8(Path("missing.xml"))}));
    dialog.SetViewChoice(0);
    // The web address is accepted without any file of that name on disk.
    return dialog.OnFileNameOK({a, b, u"http://example.org/c.xml"});
  };
  PVFileDialog dialog(true, 0, u"", contextOf(kTemplates));
  // The callback runs once per chosen name in selection order. It samples the setting as it goes,
  // because the chosen view is in force just for the duration of the opens.
  ASSERT_TRUE(pvPromptFileName(dialog, [&](const std::u16string& path) {
    opened.push_back(path);
    viewsWhileOpening.push_back(ini(u"view_for_open"));
    return true;
  }));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"missing.xml"), std::u16string::npos);
  EXPECT_EQ(opened, (std::vector<std::u16string>{a, b, u"http://example.org/c.xml"}));
  // Choice 0 without plain text is Tags On, stored as 1 during all three opens in place of the
  // configured 2.
  EXPECT_EQ(viewsWhileOpening, (std::vector<std::u16string>(3, u"1")));
  EXPECT_EQ(ini(u"view_for_open"), u"2") << "restored after the opens";
  // The remembered folder is that of the local files, although the last name chosen was a web
  // address.
  EXPECT_EQ(ini(u"document_path"), pvFromUtf8(dir));
}

TEST_F(FileDialogTest, TheSaveDialogListsOnlyTemplatesOfTheDocumentsKind) {
  PVFileDialogContext xml = contextOf(kTemplates);
  // With a document present the templates are narrowed to its kind, so the HTML and SGML filters
  // disappear here.
  xml.haveDocument = true;
  PVFileDialog dialog(false, 61441, u"/somewhere/report", xml);
  EXPECT_EQ(dialog.GetTitle(), u"Save As");
  // A name without an extension takes that of the first filter, so report becomes report.xml.
  EXPECT_EQ(dialog.GetInitialName(), u"report.xml");
  EXPECT_EQ(descriptions(dialog), (std::vector<std::u16string>{u"XML Documents (*.xml)", u"All Files (*)"}));
  EXPECT_EQ(dialog.GetFilterIndex(), 0);
  PVFileDialogContext html = xml;
  // This flag alone switches the kind from XML to HTML; the rest of the context is the same.
  html.documentModeZero = true;
  PVFileDialog htmlDialog(false, 0, u"page;2", html);
  EXPECT_EQ(htmlDialog.GetTitle(), u"Save As");
  // The part from the semicolon on is dropped before the extension is added: page;2 becomes
  // page.htm.
  EXPECT_EQ(htmlDialog.GetInitialName(), u"page.htm");
  EXPECT_EQ(descriptions(htmlDialog), (std::vector<std::u16string>{u"HTML Pages (*.htm)", u"All Files (*)"}));
}

TEST_F(FileDialogTest, TheDialogsStartBesideTheDocumentThenInTheConfiguredFolderThenAtHome) {
  // Both folder settings are emptied first, so the cases below can fall through to the home
  // folder.
  setrc(u"save_path", u"");
  setrc(u"document_path", u"");
  PVFileDialog own(false, 61441, u"/work/A/doc.xml", contextOf(kTemplates));
  EXPECT_EQ(own.GetInitialFolder(), u"/work/A");
  EXPECT_EQ(own.GetInitialName(), u"doc.xml");
  const char* home = std::getenv("HOME");
  // A bare name has no folder of its own, and with save_path empty the result is HOME, or the root
  // if HOME is unset or empty.
  EXPECT_EQ(PVFileDialog(false, 61441, u"Untitled1.xml", contextOf(kTemplates)).GetInitialFolder(),
            home && *home ? pvFromUtf8(home) : std::u16string(u"/"));
  // Of a web address just the last path part serves as the initial name.
  EXPECT_EQ(PVFileDialog(false, 61441, u"http://example.org/d.xml", contextOf(kTemplates)).GetInitialName(), u"d.xml");

  PVFileDialogContext active = contextOf(kTemplates);
  active.activeDocumentPath = u"/work/A/doc.xml";
  EXPECT_EQ(PVFileDialog(true, 0, u"", active).GetInitialFolder(), u"/work/A") << "first use: the active document's";
  // Once document_path is set it takes precedence over the active document's folder in the open
  // dialog.
  setrc(u"document_path", u"/work/C");
  EXPECT_EQ(PVFileDialog(true, 0, u"", active).GetInitialFolder(), u"/work/C");
  setrc(u"save_path", u"/work/S");
  EXPECT_EQ(PVFileDialog(false, 61441, u"Untitled1.xml", contextOf(kTemplates)).GetInitialFolder(), u"/work/S");
  // Saving ranks the other way round: the document's own folder comes before save_path, which
  // helped the untitled document above.
  EXPECT_EQ(PVFileDialog(false, 61441, u"/work/A/doc.xml", contextOf(kTemplates)).GetInitialFolder(), u"/work/A");
}

TEST_F(FileDialogTest, ChoosingAnotherTypeReplacesTheNamesExtensionButAllFilesLeavesIt) {
  // Two templates make the indexes 0 for .xml, 1 for .sgm and 2 for all files.
  const std::vector<std::u16string> templates = {kTemplates[0], kTemplates[2]};
  PVFileDialog dialog(false, 0, u"r.xml", contextOf(templates));
  std::u16string name = u"my.report.xml";
  dialog.OnTypeChange(1, name);
  // Just the last extension is replaced, so the inner dot of my.report survives.
  EXPECT_EQ(name, u"my.report.sgm");
  dialog.OnTypeChange(2, name);
  EXPECT_EQ(name, u"my.report.sgm");
  std::u16string bare = u"report";
  dialog.OnTypeChange(0, bare);
  // A name without an extension does not gain one from a type change.
  EXPECT_EQ(bare, u"report");
}

TEST_F(FileDialogTest, SavingChecksTheTargetFirst) {
  std::ofstream(Path("open.xml")) << "<a/>";
  std::ofstream(Path("locked.xml")) << "<a/>";
  std::ofstream(Path("plain.xml")) << "<a/>";
  // Without the owner's write bit the file counts as read-only for an ordinary user.
  std::filesystem::permissions(Path("locked.xml"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  PVFileDialogContext context = contextOf(kTemplates);
  // Stands in for the editor's list of open documents and reports just open.xml as open.
  context.isOpenInEditor = [&](std::u16string_view path) { return path == pvFromUtf8(Path("open.xml")); };
  PVFileDialog dialog(false, 0, u"", context);

  setrc(u"default_save_as_ext", u"xml");
  // The extension is added before the name is accepted, so the result is new.xml, which does not
  // exist yet.
  ASSERT_TRUE(dialog.OnFileNameOK({pvFromUtf8(Path("new"))}));
  EXPECT_EQ(dialog.GetResult(), std::vector<std::u16string>{pvFromUtf8(Path("new.xml"))});
  EXPECT_TRUE(ui.shown().empty()) << "a new name is taken without a question";

  EXPECT_FALSE(dialog.OnFileNameOK({pvFromUtf8(Path("open.xml"))}));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, pvFromUtf8(Path("open.xml")) + u" is open in another document window.\n"
                                                             u"Save it under another name?");
  if (geteuid() != 0) {  // root may write anything
    EXPECT_FALSE(dialog.OnFileNameOK({pvFromUtf8(Path("locked.xml"))}));
    EXPECT_EQ(ui.shown().back().text.find(pvFromUtf8(Path("locked.xml")) + u" is read-only."), 0u);
  }
  // Clearing the recorded messages lets the count below stand for the overwrite question alone.
  ui.clear();
  ui.answer = pvid::kNo;
  EXPECT_FALSE(dialog.OnFileNameOK({pvFromUtf8(Path("plain.xml"))}));
  ASSERT_EQ(ui.shown().size(), 1u);
  // The mask cuts the icon and other style bits away, leaving the button set to compare.
  EXPECT_EQ(ui.shown()[0].style & pvmb::kButtonMask, pvmb::kYesNo);
  ui.answer = pvid::kYes;
  EXPECT_TRUE(dialog.OnFileNameOK({pvFromUtf8(Path("plain.xml"))}));
}

TEST_F(FileDialogTest, ShortcutsOpenTheLocalFileTheirUrlNames) {
  std::ofstream(Path("my doc.xml")) << "<a/>";
  // The escaped space in the address must be decoded to match the file on disk. This file ends its
  // lines with CR LF, the others with LF, and both forms must parse.
  std::ofstream(Path("local.url")) << "[InternetShortcut]\r\nURL=file://" << dir << "/my%20doc.xml\r\n";
  std::ofstream(Path("web.url")) << "[InternetShortcut]\nURL=http://example.org/a.xml\n";
  std::ofstream(Path("link.desktop")) << "[Desktop Entry]\nType=Link\nURL=file://" << dir << "/my%20doc.xml\n";
  std::ofstream(Path("app.desktop")) << "[Desktop Entry]\nType=Application\nExec=true\n";
  std::filesystem::create_symlink(Path("my doc.xml"), Path("alias.xml"));
  const std::u16string target = pvFromUtf8(Path("my doc.xml"));

  EXPECT_EQ(pvResolveOpenName(pvFromUtf8(Path("local.url"))), target);
  // Quotes around the name are stripped before the shortcut is read.
  EXPECT_EQ(pvResolveOpenName(u"\"" + pvFromUtf8(Path("link.desktop")) + u"\""), target);
  EXPECT_EQ(pvResolveOpenName(pvFromUtf8(Path("alias.xml"))), target);
  // A desktop entry that is not a link has no target, so its own path comes back.
  EXPECT_EQ(pvResolveOpenName(pvFromUtf8(Path("app.desktop"))), pvFromUtf8(Path("app.desktop")));
  EXPECT_EQ(pvResolveOpenName(u"http://example.org/a.xml"), u"http://example.org/a.xml");
  EXPECT_TRUE(ui.shown().empty());
  // A shortcut to a remote address is refused with a message naming that address, although the
  // same address given directly passes through unchanged.
  EXPECT_EQ(pvResolveOpenName(pvFromUtf8(Path("web.url"))), std::nullopt);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"http://example.org/a.xml"), std::u16string::npos);
}

}  // namespace
}  // namespace shelldialogs
