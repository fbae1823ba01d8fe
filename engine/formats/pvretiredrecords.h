#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class PVFormatInfo;

// Format records taken off their nodes while a display may still show them.
// A display's layout points at the records it laid out until it lays the
// document out again (or drops its layout); a record replaced in between,
// inside an edit or while the displays are held, must outlive that. The
// records are freed once no display that could show them is left holding
// a layout made before they were replaced.
class PVRetiredRecords {
public:
  enum Holder { kMainDisplay = 0, kSecondDisplay = 1 };

  PVRetiredRecords();
  ~PVRetiredRecords();
  PVRetiredRecords(const PVRetiredRecords&) = delete;
  PVRetiredRecords& operator=(const PVRetiredRecords&) = delete;

  // Takes the record over; it lives on while either display named holds a
  // layout (a display that does not exist holds none).
  void Retire(PVFormatInfo* record, bool mainHolds, bool secondHolds);
  // The display laid the document out anew, dropped its layout, or went.
  void Released(Holder holder);
  std::size_t Count() const { return records_.size(); }

private:
  std::vector<std::unique_ptr<PVFormatInfo>> records_;
  std::array<bool, 2> held_{};
};
