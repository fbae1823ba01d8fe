#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/typelib/pvimporttypelib.h"

#include <optional>
#include <string>

// What the document chooser asks the window system for.
struct PVWordChooserRequest {
  std::u16string title;
  // Pairs of description and patterns ("Word Files (*.docx,…)", "*.docx;…").
  std::u16string filter;
  std::u16string initialDir;
  std::u16string defaultExtension;
};

// Shows the open-file dialog; the path chosen, none for Cancel or a dialog
// that failed. The window system's dialog is installed by the server; until
// then the user interface's file chooser answers.
using PVWordChooser = std::optional<std::u16string> (*)(const PVWordChooserRequest& request);
void pvSetWordChooser(PVWordChooser chooser);

// The chooser's filter: the word-processor files with the extensions given
// ("*.docx,*.odt"), then every file.
std::u16string pvWordChooserFilter(std::u16string_view extensions);

// The folder and file-name parts of a path, split at its last "/" or "\".
struct PVSplitPath {
  std::u16string folder;
  std::u16string name;
};
PVSplitPath pvSplitChosenPath(std::u16string_view path);

// The class a macro asks for the document to import before it opens it.
class WordOpen final : public PVDispatchObject<WordOpen, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IWordOpenUI;
  static std::span<const PVMember<WordOpen>> Members();

  // True when the user chose a file; Cancel changes nothing.
  bool Choose();

private:
  std::u16string file_;
  std::u16string path_;
  std::u16string title_;
  std::u16string initialDir_;
  std::u16string defaultExtension_ = u"*.docx,*.odt,*.doc,*.rtf";
};
