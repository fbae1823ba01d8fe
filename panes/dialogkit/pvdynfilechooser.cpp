/*
 * Runs the Open or Save dialog and turns the choice into a command. Show takes the mode from the
 * kind, splits the chosen path into directory_ and fileName_, then notifies a hidden button, whose
 * FillCommand puts the path, joined again by GetChosenPath, into the command as its string.
 * Choosers share gDynFileChosen, which tells of the latest run, so it has to be read before
 * another one starts.
 */
#include "panes/dialogkit/pvdynfilechooser.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvnoticedialogs.h"
#include "panes/dialogkit/pvdynbutton.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <new>

bool gDynFileChosen = false;

namespace {

constexpr std::size_t kMaxPart = 255;
constexpr std::u16string_view kHtmlPatterns = u"*.htm;*.html";

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Texts of different length are unequal, since std::equal gets both end iterators.
bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
  });
}

// The error_code overload reports a failure without throwing; the result is then empty.
std::u16string currentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::u16string() : folder.u16string();
}

// The hidden button through which a choice dispatches the chooser's command.
class PVDynFileButton : public PVDynButton {
public:
  PVDynFileButton(PVDynFileChooser* chooser, PVCmdTarget* target)
      : PVDynButton(u"Do It", &kFarAway, nullptr, kNoId, chooser, true, 0, target), chooser_(chooser) {}
  PVInt32 CommandId() const override { return chooser_->GetCommandId(); }
  void FillCommand(PVCommand& command) override {
    PVDynButton::FillCommand(command);
    command.SetString(chooser_->GetChosenPath().c_str());
  }

private:
  static constexpr PVDynPoint kFarAway{6000, 6000};
  PVDynFileChooser* chooser_;
};

}  // namespace

// Kind 5 gives mustExist, kind 32 gives save, and an unlisted kind such as 3 gives neither flag.
PVDynFileChooser::Mode PVDynFileChooser::ModeOfKind(int kind) {
  switch (kind) {
    case 0: case 1: case 5: case 33: case 49: case 50: case 51: case 52: case 54: return {false, true};
    case 2: case 32: case 47: case 48: case 53: case 57: return {true, false};
    default: return {};
  }
}

PVDynFileChooser::PVDynFileChooser(PVInt32 commandId, int kind, const PVWChar* caption, void* owner,
                                   const PVWChar* filter, const PVWChar* initialDir, PVCmdTarget* commandTarget)
    : PVDynDialog(caption, owner, nullptr, nullptr, kDynDialog, kNoId, 0, false, false, nullptr, kNoId),
      commandId_(commandId),
      kind_(kind),
      initialDir_(initialDir ? initialDir : u"."),
      filter_(filter ? filter : u"*"),
      directory_(currentFolder()),
      actionButton_(new PVDynFileButton(this, commandTarget)) {
  new PVDynButton(caption, nullptr, nullptr, 3, this, false, 0);
  SetDefaultButton(3);
}

PVPane* PVDynFileChooser::Show(bool show) {
  if (!show) return this;
  const Mode mode = ModeOfKind(kind_);
  gDynFileChosen = true;
  if (gEngine) gEngine->DisableModelessWindows();
  // Widens a local copy, so filter_ keeps the pattern it was given: "*.HTM" is shown as
  // "*.htm;*.html", while "*.txt" passes unchanged.
  const std::u16string filter =
      equalsIgnoringCase(filter_, u"*.htm") || equalsIgnoringCase(filter_, u"*.html") ? WidenHtmlFilter(filter_)
                                                                                      : filter_;
  const std::optional<std::u16string> path =
      pvFileDialog(Title(GetText()), filter, initialDir_, mode.mustExist, mode.save, &filterIndex_);
  // Comes before the result is looked at, so a cancel also re-enables the windows, and a choice
  // does so before its command runs.
  if (gEngine) gEngine->EnableModelessWindows();
  // A cancel clears the file name but keeps both folders; Show returns this either way, so the
  // flag tells the outcome.
  if (!path) {
    gDynFileChosen = false;
    fileName_.clear();
    return this;
  }
  const auto separator = std::find_if(path->rbegin(), path->rend(), isSeparator);
  if (separator == path->rend()) {
    directory_.clear();
    fileName_ = *path;
  } else {
    // Turns the reverse iterator into a forward index: in "C:/web/a.htm" the last separator gives
    // 12 - 5 - 1 = 6, hence "C:/web" and "a.htm".
    const auto at = static_cast<std::size_t>(path->rend() - separator - 1);
    directory_ = path->substr(0, at);
    fileName_ = path->substr(at + 1);
  }
  initialDir_ = directory_;
  // The folder and name must be stored by now, because filling the command reads them.
  actionButton_->Notify(1, -1);
  return this;
}

bool PVDynFileChooser::ShowAndReport(bool show) {
  Show(show);
  return gDynFileChosen;
}

// The reference is to chosenPath_, which the next call overwrites. Trailing spaces of the name and
// one trailing separator of the folder are dropped: "C:/web/" and "a.htm " give "C:/web/a.htm".
const std::u16string& PVDynFileChooser::GetChosenPath() {
  std::u16string name = fileName_.substr(0, kMaxPart);
  while (!name.empty() && name.back() == u' ') name.pop_back();
  if (name.empty()) {
    chosenPath_.clear();
    return chosenPath_;
  }
  std::u16string folder = directory_.substr(0, kMaxPart);
  if (!folder.empty() && isSeparator(folder.back())) folder.pop_back();
  // Tests directory_ and not the trimmed folder, so the folder "/" still gives "/a.htm".
  chosenPath_ = directory_.empty() ? name : folder + u"/" + name;
  return chosenPath_;
}

// The extension ".htm" gives "*.htm" and null gives "*". The constructor copies the filter, so the
// local string may end here.
PVDynFileChooser* NewDynFileChooser(PVInt32 commandId, int kind, PVUInt16 captionMessage, void* owner,
                                    const PVWChar* extension, const PVWChar* directory) {
  const std::u16string filter = u"*" + std::u16string(extension ? extension : u"");
  return new (std::nothrow)
      PVDynFileChooser(commandId, kind, pvLoadMessage(captionMessage), owner, filter.c_str(), directory);
}

// The argument is not looked at; Show calls this once the filter has matched an HTML pattern.
std::u16string WidenHtmlFilter(const std::u16string&) { return std::u16string(kHtmlPatterns); }
