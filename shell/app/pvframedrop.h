#pragma once

#include "engine/clipboard/pvdroppedfiles.h"

#include <string>
#include <string_view>
#include <vector>

class IDataObject;
class PVApp;

// The data of a drop on the main frame, as the window system received it:
// in one format only, the first of the drop formats, the URI list and the
// text that the dragged object offers.
struct PVDropData {
  enum Kind { kRegisteredFormat, kUriList, kText, kMarkup };
  Kind kind = kText;
  std::u16string formatName;         // kRegisteredFormat
  std::u16string text;               // kUriList, kText, kMarkup (the program's own format)
  IDataObject* dataObject = nullptr;  // handed to a drop macro (not owned)
};

// The entries of a "text/uri-list": local files (from file: URIs, as full
// paths) and other URIs, each in list order; comments and blank lines skipped.
struct PVUriList {
  std::vector<std::u16string> files;
  std::vector<std::u16string> urls;
};
PVUriList pvParseUriList(std::u16string_view text);

// Whether the application's macros define one of the name.
bool pvHasAppMacro(PVApp& app, std::u16string_view name);
// Runs a drop macro with the drop's data object and files current for the run.
void pvRunDropMacro(PVApp& app, std::u16string_view name, IDataObject* dataObject, std::vector<std::u16string> files);

// The application's drop macros for files pasted into a document.
class PVAppDropMacroRunner : public PVDropMacroRunner {
public:
  explicit PVAppDropMacroRunner(PVApp& app) : app_(app) {}
  bool HasMacro(std::u16string_view name) override { return pvHasAppMacro(app_, name); }
  void Run(std::u16string_view name, std::vector<std::u16string> files) override {
    pvRunDropMacro(app_, name, nullptr, std::move(files));
  }

private:
  PVApp& app_;
};

// Carries out a drop: a registered format runs its "On_Drop_<name>" macro
// when the application macros define it; files run "On_Drop_Files" with the
// files made current, or open as documents; a remote URL opens as a document.
void pvDropOnMainFrame(PVApp& app, const PVDropData& data);
