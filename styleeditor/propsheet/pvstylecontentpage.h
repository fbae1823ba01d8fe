#pragma once

#include "styleeditor/propsheet/pvstyleproppage.h"

#include <string>

// The generated content of a ":before" or ":after" rule.
class PVStyleContentPage : public PVStylePropPage {
public:
  // Templates 1709 (":before", edit 1029) and 1710 (":after", edit 1030).
  explicit PVStyleContentPage(bool after) : after_(after) {}
  int Template() const { return after_ ? 1710 : 1709; }
  int EditControl() const { return after_ ? 1030 : 1029; }

  // The edit's text: two double quotes (an empty string) unless the rule has content.
  std::u16string content;

  int HelpTopic() const override { return 154; }

protected:
  void Load(const PVCssNode& rule) override;
  void Write(PVCssNode& rule) const override;

private:
  bool after_;
};
