#pragma once

#include "engine/host/pvnoticedialogs.h"

class wxWindow;

// The engine's folder and file choosers over the toolkit's dialogs.
class PVWxFileChooser : public PVFileChooser {
public:
  explicit PVWxFileChooser(wxWindow* owner) : owner_(owner) {}

  std::optional<std::u16string> ChooseFolder(std::u16string_view title, std::u16string_view initial) override;
  std::optional<std::u16string> ChooseFile(PVFileDialogRequest& request) override;

  // The toolkit's wildcard text of the request's filters ("desc|pattern|...").
  static std::u16string Wildcard(const PVFileDialogRequest& request);

private:
  wxWindow* owner_;
};
