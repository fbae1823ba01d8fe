#pragma once

#include "engine/settings/pvoptionregistry.h"

#include <functional>

class PVAppDocuments;
class PVDocEditor;
class PVAppFrontEnd;
class PVAppProfile;

// What applying preferences asks of the application: the recent-file menu
// length kept in its profile, the toolbar tips, what every open document
// shows (checking, images, head element, tag icons, label font and
// colours), the folders of form files, and one repaint of the documents.
class PVAppOptionReactions : public PVOptionReactions {
public:
  // The open documents as the application has them at the time asked.
  using Documents = std::function<const PVAppDocuments*()>;
  PVAppOptionReactions(PVAppFrontEnd* frontEnd, PVAppProfile* profile, Documents documents = {})
      : frontEnd_(frontEnd), profile_(profile), documents_(std::move(documents)) {}

  int GetRecentFileMenuLength() override;
  void StoreRecentFileMenuLength(int length) override;
  void ShowToolTips(bool show) override;
  // Every open document's checking follows the setting; the active one
  // shows its validity.
  void BringRulesCheckingInLine(bool checkingOff) override;
  // Every open document shows its images, or their placeholders.
  void ShowInlineImages(bool show) override;
  void ShowHeadElement(bool show) override;
  void SetMinimizedTagIcons(bool minimize) override;
  void RemakeTagLabelFont() override;
  void RecomputeTagIcons() override;
  // The customization folders, where form files are opened from too.
  void SetRulesRegistryPath(std::u16string_view path) override;
  void RefreshViews(bool restyle, bool relayout, bool sourceView, bool sourceRefresh, bool allDocuments) override;

private:
  void ForEachEditor(const std::function<void(PVDocEditor&)>& act) const;

  PVAppFrontEnd* frontEnd_;  // not owned; null in a run without windows
  PVAppProfile* profile_;    // not owned; null in a run without one
  Documents documents_;      // none in a run without documents
};
