#pragma once

#include "shell/preferences/pvprefcontrols.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class PVOptionRegistry;
struct PVOption;

// What a page is, known by the marker control it carries.
enum class PVPrefPageKind { kNone, kGeneral, kView, kSourceView, kHelpers, kFile, kKind5, kServer };

// One page of a run: its layout name and its title.
struct PVPrefPageInfo {
  std::u16string layout;
  std::u16string title;
};

// What the sheet keeps between runs within the process.
struct PVPrefSheetMemory {
  int lastActivePage = 0;
  bool positionPending = true;
  bool firstRun = true;
  int left = 0, top = 0;
};
PVPrefSheetMemory& pvPrefSheetMemory();

// The logic of the preferences sheet over the engine's option records: the
// pages of a run, filling a page's controls from the records, the enabling
// rules, the settings the customization package fixes, validating number
// fields, storing a page back, applying and reverting. A face shows the
// pages and calls in here.
class PVPreferencesSheet {
public:
  PVPreferencesSheet(PVOptionRegistry& options, PVPrefServices& services, bool quentaMode, bool plainTextAllowed);

  std::vector<PVPrefPageInfo> Pages() const;
  static std::u16string Caption();
  static std::u16string CancelText();
  static PVPrefPageKind KindOf(const PVPrefControls& page);
  static unsigned long HelpTopic(PVPrefPageKind kind);

  // Dialog initialisation: first-time set-up, filling, enabling, fixed settings.
  void InitPage(PVPrefControls& page);
  // The page became active (its index among the pages of the run).
  void OnSetActive(PVPrefControls& page, int index);
  // The number fields of the page; the id of the first that fails (after
  // its error box), 0 when all are sound. A font name typed that no face
  // has shows the face that stands in for it first.
  int ValidatePage(PVPrefControls& page);
  void StorePage(const PVPrefControls& page);
  // Writes the changed records and runs their reactions; 1 when the
  // configuration was saved.
  int Apply();
  // Cancel: the file-type programs get back their registered values.
  void Cancel();
  // A button of the page was clicked.
  void OnButton(PVPrefControls& page, int id);
  // After any command of the page.
  void UpdateEnabling(PVPrefControls& page);

  bool IsColourControl(int id) const;
  PVPrefColour GetColour(int id) const;
  // The colour a colour control is drawn in: the foreground's when disabled.
  PVPrefColour GetDrawnColour(const PVPrefControls& page, int id) const;

private:
  void SetUpPage(PVPrefControls& page, PVPrefPageKind kind);
  void FillRecord(PVPrefControls& page, PVOption& option);
  void StoreRecord(const PVPrefControls& page, PVOption& option);
  void DisableFixed(PVPrefControls& page);
  void EnableIf(PVPrefControls& page, int id, bool enable);
  void ChooseColour(PVPrefControls& page, int id);
  void Browse(PVPrefControls& page, int id);
  // A font combo's name that no installed face has gives way to the face
  // that stands in for it, which the combo shows.
  void SettleFontNames(PVPrefControls& page);

  PVOptionRegistry& options_;
  PVPrefServices& services_;
  bool quentaMode_;
  bool plainTextAllowed_;
  std::map<int, PVPrefColour> colours_;
  // What each font combo showed for its stored name: choosing it again
  // keeps the name as it was stored.
  std::map<int, std::u16string> shownFaces_;
  // Controls that a fixed setting disabled: no enabling rule enables them.
  std::set<int> fixed_;
};

// "#12ab9F" or "12AB9F"; none when the text is not six hexadecimal digits.
std::optional<PVPrefColour> pvParsePrefColour(std::u16string_view text);
// Six upper-case digits, no "#".
std::u16string pvFormatPrefColour(PVPrefColour colour);
// A file extension as stored: leading "." and then "*." dropped, one "." in
// front; none for an empty result.
std::optional<std::u16string> pvNormalizeExtension(std::u16string_view text);
// The field read as an unsigned decimal (blanks around it allowed); none when it is not one.
std::optional<long long> pvReadUnsigned(std::u16string_view text);
