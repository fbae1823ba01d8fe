#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVRegistry;

// Applets and controls dropped on a page: the APPLET markup of a Java class
// file, filled in by the applet dialog, and the search for the registered
// control a server file belongs to. Nothing dropped is ever loaded or run.

struct PVAppletFields {
  std::u16string id, alt, name, width, height, align, hspace, vspace;
  std::u16string alternativeContent;  // shown where applets do not run
};

// The dialog's start values for a class file: ID is the file name without
// folder, extension and blanks; WIDTH and HEIGHT are "100".
PVAppletFields pvAppletFieldsFor(std::u16string_view classFile);
// "<APPLET" with CODE (the file name), CODEBASE (its folder's address), the
// fields that are not empty, the alternative content in a P and "</APPLET>";
// every value escaped.
std::u16string pvAppletMarkupOf(const PVAppletFields& fields, std::u16string_view classFile,
                                std::u16string_view codebase);

// The applet dialog the program shows; it changes the fields and answers
// whether the author accepted them.
class PVAppletDialogRunner {
public:
  virtual ~PVAppletDialogRunner() = default;
  virtual bool Run(std::u16string_view classFile, PVAppletFields& fields) = 0;
};
// Installs the dialog (null removes it); gives the one it replaces. Without
// one the start values are taken as they are.
PVAppletDialogRunner* pvSetAppletDialogRunner(PVAppletDialogRunner* runner);
// The markup for a dropped class file, empty when the author cancelled.
std::u16string pvAppletMarkup(std::u16string_view classFile, std::u16string_view codebase);

// The class id (as its key name) of a control whose in-process server is the
// file: a class key under "Classes\CLSID" with a "Control" key and an
// "InprocServer32" whose default value names the same file.
std::optional<std::u16string> pvFindControlClass(const PVRegistry& registry, std::u16string_view path);
// "<!-- Could not insert control: NAME -->" for the file's name.
std::u16string pvControlNotInsertedComment(std::u16string_view path);
// The markup for a dropped control file. This platform cannot hold
// controls, so even a registered one is not created: the author hears why
// (3858 with 3859 when registered, 3863 with 3864 when no class names the
// file) and the comment goes in.
std::u16string pvFindControlByPath(std::u16string_view path);
