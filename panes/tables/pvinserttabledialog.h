#pragma once

#include "base/core/pvtypes.h"
#include "engine/tables/pvinserttableoperation.h"

#include <string>
#include <vector>

class PVCommand;
class PVDocEditor;

// The Insert Table dialog of HTML tables (pane 27, dialog 368): its values
// start from the itd_ configuration variables and go back to them on OK,
// which sends 20707 with the table they describe.
class PVInsertHtmlTableDialog {
public:
  using Dispatch = void (*)(PVDocEditor& editor, PVCommand& command);
  static constexpr PVUInt16 kColourButtonId = 1017, kColourTextId = 1018, kHelpId = 1061;
  static constexpr unsigned long kHelpTopic = 24;
  static constexpr PVInt32 kMaxRows = 150;

  struct Values {
    PVInt32 rows = 2;
    PVInt32 columns = 2;
    std::u16string width;
    bool percent = true;
    std::u16string border = u"1";
    bool withBorder = true;
    std::u16string spacing;
    std::u16string padding;
    std::u16string background;
    bool head = false;
    bool foot = false;
  };
  // What the pane update found at the selection.
  struct Availability {
    bool canInsert = false;
    bool showHead = false;
    bool showFoot = false;
    bool hasBackground = false;
    bool operator==(const Availability&) const = default;
  };

  explicit PVInsertHtmlTableDialog(Dispatch dispatch);

  Values& GetValues() { return values_; }
  const Values& GetValues() const { return values_; }
  static Availability AvailabilityAt(PVDocEditor* editor);
  // Hidden boxes and a missing background leave their values cleared.
  void Update(const Availability& availability);
  const Availability& GetAvailability() const { return availability_; }

  // The record 20707 carries: rows and columns in 1 to 150, the width's
  // unit only with percent, the border only with a border.
  PVInsertTableParams BuildParams() const;
  void SaveSettings() const;
  // OK: saves the settings and sends the command; false when nothing was sent.
  bool Apply(PVDocEditor* editor) const;

private:
  Dispatch dispatch_;
  Values values_;
  Availability availability_;
};

// The Insert CALS Table dialog (pane 18): rows and columns as texts, the
// table element to wrap the tgroup in, a head and a foot; OK sends 206
// with them as its arguments.
class PVInsertCalsTableDialog {
public:
  using Dispatch = PVInsertHtmlTableDialog::Dispatch;
  static constexpr unsigned long kHelpTopic = 133;

  struct Availability {
    bool canInsert = false;
    bool allowHead = false;
    bool allowFoot = false;
    std::vector<std::u16string> elements;  // the table elements allowed at the caret
    bool operator==(const Availability&) const = default;
  };

  explicit PVInsertCalsTableDialog(Dispatch dispatch) : dispatch_(dispatch) {}

  static Availability AvailabilityAt(PVDocEditor* editor);
  // Keeps the chosen element when it is offered, else takes the first.
  void Update(const Availability& availability);
  const Availability& GetAvailability() const { return availability_; }

  std::u16string rows = u"2";
  std::u16string columns = u"2";
  bool head = false;
  bool foot = false;
  std::u16string element;  // empty: the tgroup alone

  // The texts as numbers, at least 1.
  PVInt32 Rows() const;
  PVInt32 Columns() const;
  bool Apply(PVDocEditor* editor) const;

private:
  Dispatch dispatch_;
  Availability availability_;
};
