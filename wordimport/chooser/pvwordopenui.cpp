/*
 * Asks the user for a word-processor file and keeps the answer for a macro to read. Choose packs
 * the title, the filter and the macro's settings into a request, hands it to the current chooser
 * function and stores the returned path whole, as folder and as file name. The chooser function is
 * one global shared by all WordOpen objects. Members is the table through which a macro sets the
 * start folder and extensions before the call and reads the results after it.
 */
#include "wordimport/chooser/pvwordopenui.h"

#include "platform/com/pvbstr.h"
#include "platform/ui/pvuserinterface.h"
#include "wordimport/typelib/pvimportstrings.h"

namespace {

std::optional<std::u16string> userInterfaceChooser(const PVWordChooserRequest& request) {
  // Only the title and the filter reach this dialog; the request's folder and default extension
  // are for an installed chooser.
  return pvUserInterface().ChooseFile(request.title, request.filter);
}

PVWordChooser gChooser = userInterfaceChooser;

// The extensions as the dialog's patterns: "*.docx,*.odt" gives "*.docx;*.odt".
std::u16string patterns(std::u16string_view extensions) {
  std::u16string out(extensions);
  for (char16_t& c : out)
    if (c == u',') c = u';';
  return out;
}

}  // namespace

// Null puts the built-in chooser back, so gChooser can be called without a test.
void pvSetWordChooser(PVWordChooser chooser) { gChooser = chooser ? chooser : userInterfaceChooser; }

// Builds two pairs of description and patterns, all four fields parted by "|". For "*.docx,*.odt"
// the first pair ends in "(*.docx,*.odt)|*.docx;*.odt": commas stay in the text shown, semicolons
// part the real patterns.
std::u16string pvWordChooserFilter(std::u16string_view extensions) {
  std::u16string filter(pvImportString(kStrWordFiles));
  filter += u" (";
  filter += extensions;
  filter += u")|";
  filter += patterns(extensions);
  filter += u'|';
  filter += pvImportString(kStrAllFiles);
  filter += u"|*.*";
  return filter;
}

PVSplitPath pvSplitChosenPath(std::u16string_view path) {
  const std::size_t last = path.find_last_of(u"/\\");
  // Without a separator the whole text is the name. Otherwise the separator itself goes to neither
  // part: "C:\docs\a.odt" gives "C:\docs" and "a.odt".
  if (last == std::u16string_view::npos) return {u"", std::u16string(path)};
  return {std::u16string(path.substr(0, last)), std::u16string(path.substr(last + 1))};
}

bool WordOpen::Choose() {
  PVWordChooserRequest request;
  request.title = pvImportString(kStrSelectFile);
  request.filter = pvWordChooserFilter(u"*.docx,*.odt,*.doc,*.rtf");
  request.initialDir = initialDir_;
  request.defaultExtension = defaultExtension_;
  std::optional<std::u16string> chosen;
  try {
    chosen = gChooser(request);
  } catch (...) {
    // A dialog that fails counts as Cancel.
    return false;
  }
  // An empty path counts as Cancel too. The fields are written only below this test, so an earlier
  // choice survives.
  if (!chosen || chosen->empty()) return false;
  // Split before the move in the next statement empties the chosen string; the parts are copies of
  // their own.
  PVSplitPath split = pvSplitChosenPath(*chosen);
  file_ = std::move(*chosen);
  path_ = std::move(split.folder);
  title_ = std::move(split.name);
  return true;
}

std::span<const PVMember<WordOpen>> WordOpen::Members() {
  using O = WordOpen;
  using Text = std::u16string O::*;
  static constexpr auto get = [](O& s, PVInvokeArgs& a, Text text) { return a.GiveString(S_OK, pvAllocBstr(s.*text)); };
  static constexpr auto put = [](O& s, PVInvokeArgs& a, Text text) {
    s.*text = pvBstrView(a.String(0));
    return S_OK;
  };
  static constexpr PVMember<O> kMembers[] = {
      {1, INVOKE_PROPERTYGET, [](O& s, PVInvokeArgs& a) { return get(s, a, &O::file_); }},
      {1, INVOKE_PROPERTYPUT, [](O& s, PVInvokeArgs& a) { return put(s, a, &O::file_); }},
      {2, INVOKE_PROPERTYGET, [](O& s, PVInvokeArgs& a) { return get(s, a, &O::path_); }},
      {2, INVOKE_PROPERTYPUT, [](O& s, PVInvokeArgs& a) { return put(s, a, &O::path_); }},
      {3, INVOKE_FUNC, [](O& s, PVInvokeArgs& a) { return a.GiveBool(S_OK, s.Choose() ? VARIANT_TRUE : VARIANT_FALSE); }},
      {4, INVOKE_PROPERTYGET, [](O& s, PVInvokeArgs& a) { return get(s, a, &O::defaultExtension_); }},
      {4, INVOKE_PROPERTYPUT, [](O& s, PVInvokeArgs& a) { return put(s, a, &O::defaultExtension_); }},
      {5, INVOKE_PROPERTYGET, [](O& s, PVInvokeArgs& a) { return get(s, a, &O::initialDir_); }},
      {5, INVOKE_PROPERTYPUT, [](O& s, PVInvokeArgs& a) { return put(s, a, &O::initialDir_); }},
      {6, INVOKE_PROPERTYGET, [](O& s, PVInvokeArgs& a) { return get(s, a, &O::title_); }},
      {6, INVOKE_PROPERTYPUT, [](O& s, PVInvokeArgs& a) { return put(s, a, &O::title_); }},
  };
  return kMembers;
}
