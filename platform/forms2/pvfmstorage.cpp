// The form's own persistence: a compound file with a stream "Form" (the
// caption and the number of controls) and a stream per control
// ("Control0001" ...), parents before the controls inside them. Each stream
// is UTF-8 lines "key=value", with backslash, line feed and carriage return
// escaped in the value.

#include "platform/forms2/pvfmform.h"

#include "platform/forms2/pvfmids.h"
#include "platform/text/pvutf.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

using Properties = std::multimap<std::string, std::string>;

// Drops one reference rather than destroying the object outright, so an object that the library
// still refers to lives on.
template <class T>
struct GObjectDeleter {
  void operator()(T* object) const {
    if (object) g_object_unref(object);
  }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

// decode splits at line feeds before unescaping, so a raw line feed would cut the value in two.
// The backslash is escaped as well, so that a typed backslash followed by n does not come back as
// a line feed. Keys are written as they are and must contain neither '=' nor a line break.
std::string escape(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the very end is kept as it is, since nothing follows it to unescape.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    // Any character other than n and r stands for itself, which is also how a doubled backslash
    // becomes one.
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// Writes the shortest text that reads back as the same double, with a point whatever the locale:
// 0.1 becomes "0.1".
std::string number(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// A missing key is a success and leaves the caller's default; only a value that is present but bad
// fails. The text "inf" or "nan" would parse, hence the check for finite values, and 1e6 itself is
// already refused. After a failure the output may hold the refused number, so callers must drop
// it.
bool parseNumber(const Properties& p, const char* key, double& out) {
  const auto found = p.find(key);
  if (found == p.end()) return true;
  const std::string& text = found->second;
  // Places and sizes beyond any screen are not a form's.
  constexpr double kLimit = 1e6;
  return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc() && std::isfinite(out) &&
         std::abs(out) < kLimit;
}

std::u16string text(const Properties& p, const char* key) {
  const auto found = p.find(key);
  return found == p.end() ? std::u16string() : pvFromUtf8(found->second);
}

std::string encode(const std::vector<std::pair<std::string, std::string>>& lines) {
  std::string out;
  for (const auto& [key, value] : lines) out += key + "=" + escape(value) + "\n";
  return out;
}

// Splits each line at its first '=', so "Caption=a=b" gives the value "a=b". Lines without one are
// skipped, and the last line may lack its line feed. Equal keys keep their order in a multimap,
// which the repeated "List" lines rely on.
Properties decode(std::string_view bytes) {
  Properties out;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    out.emplace(std::string(line.substr(0, equals)), unescape(line.substr(equals + 1)));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> controlLines(const PVFmControl& c) {
  // The enclosing control is recorded by name; the text stays empty for a control directly on the
  // form or one without a frame.
  const PVFmControl* parent = c.Parent() ? c.Parent()->OwnerControl() : nullptr;
  std::vector<std::pair<std::string, std::string>> lines = {
      {"ProgID", pvToUtf8(pvFmKindInfo(c.Kind()).progId)},
      {"Parent", parent ? pvToUtf8(parent->Name()) : std::string()},
      {"Name", pvToUtf8(c.Name())},
      {"Left", number(c.Left())},
      {"Top", number(c.Top())},
      {"Width", number(c.Width())},
      {"Height", number(c.Height())},
      {"Visible", c.Visible() ? "1" : "0"},
      {"Enabled", c.Enabled() ? "1" : "0"},
      {"Caption", pvToUtf8(c.Caption())},
      {"Text", pvToUtf8(c.Text())},
      {"ListIndex", std::to_string(c.ListIndex())},
      {"BackColor", std::to_string(c.BackColor())},
      {"ForeColor", std::to_string(c.ForeColor())},
      {"TextAlign", std::to_string(c.TextAlign())},
      {"Locked", c.Locked() ? "1" : "0"},
  };
  for (const std::u16string& item : c.List()) lines.emplace_back("List", pvToUtf8(item));
  return lines;
}

// Pads to four digits, so 7 gives "Control0007"; 10000 simply becomes a digit longer and still
// fits the buffer.
std::string streamName(std::size_t index) {
  char name[16];
  std::snprintf(name, sizeof name, "Control%04zu", index);
  return name;
}

bool writeStream(GsfOutfile& file, const std::string& name, const std::string& bytes) {
  GsfOutput* child = gsf_outfile_new_child(&file, name.c_str(), FALSE);
  if (!child) return false;
  const bool written = gsf_output_write(child, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
  // Closed in a statement of its own, so that a failed write does not skip the close.
  const bool closed = gsf_output_close(child);
  g_object_unref(child);
  return written && closed;
}

// An empty stream is a success with empty output, while a missing one fails. Resizing drops what
// the string held before, so RestoreState can use one buffer for each stream in turn.
bool readStream(GsfInfile& file, const std::string& name, std::string& out) {
  GObjectPtr<GsfInput> child(gsf_infile_child_by_name(&file, name.c_str()));
  if (!child) return false;
  const gsf_off_t size = gsf_input_size(child.get());
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  return size == 0 || gsf_input_read(child.get(), static_cast<std::size_t>(size), reinterpret_cast<guint8*>(out.data()));
}

// A colour's or alignment's whole value when the key is there and holds one within the bounds.
void readWhole(const Properties& p, const char* key, unsigned long low, unsigned long high,
               const std::function<void(unsigned long)>& set) {
  const auto found = p.find(key);
  if (found == p.end()) return;
  const std::string& digits = found->second;
  unsigned long value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be digits, so "2x" and "-1" are refused. A refused value does not fail the
  // load; the control just keeps the colour or alignment it has.
  if (ec == std::errc() && end == digits.data() + digits.size() && value >= low && value <= high) set(value);
}

// The numbers of a control's lines: its place and size in points and its chosen item.
struct PlaceNumbers {
  // These defaults stand for missing keys: place and size zero, and no chosen item. The index is a
  // double only because it goes through parseNumber with the rest.
  double left = 0, top = 0, width = 0, height = 0, listIndex = -1;
};

// Parses all the numbers before anything is applied, so a bad one is found while the control is
// still unchanged, or not yet added to the form.
std::optional<PlaceNumbers> placeNumbers(const Properties& p) {
  PlaceNumbers n;
  if (parseNumber(p, "Left", n.left) && parseNumber(p, "Top", n.top) && parseNumber(p, "Width", n.width) &&
      parseNumber(p, "Height", n.height) && parseNumber(p, "ListIndex", n.listIndex))
    return n;
  return std::nullopt;
}

// The properties of the lines, the control's kind, name and parent aside.
void applyProperties(PVFmControl& c, const Properties& p, const PlaceNumbers& n) {
  c.SetLeft(n.left);
  c.SetTop(n.top);
  c.SetWidth(n.width);
  c.SetHeight(n.height);
  // Only "0" hides or disables, so a state without these keys gives a visible, enabled control.
  // Locked works the other way round and needs an explicit "1".
  c.SetVisible(text(p, "Visible") != u"0");
  c.SetEnabled(text(p, "Enabled") != u"0");
  c.SetCaption(text(p, "Caption"));
  readWhole(p, "BackColor", 0, 0xFFFFFFFF, [&](unsigned long v) { c.SetBackColor(v); });
  readWhole(p, "ForeColor", 0, 0xFFFFFFFF, [&](unsigned long v) { c.SetForeColor(v); });
  readWhole(p, "TextAlign", 1, 3, [&](unsigned long v) { c.SetTextAlign(static_cast<long>(v)); });
  c.SetLocked(text(p, "Locked") == u"1");
  // Emptied first, so that loading into a control that already has items replaces them instead of
  // appending.
  c.ClearList();
  const auto [from, to] = p.equal_range("List");
  for (auto it = from; it != to; ++it) c.AddItem(pvFromUtf8(it->second));
  c.SetText(text(p, "Text"));
  // Tested after the items are in and before the cast to int: with three items, 2 is accepted,
  // while 3 leaves the selection alone.
  if (n.listIndex >= 0 && n.listIndex < static_cast<double>(c.List().size()))
    c.SetListIndex(static_cast<int>(n.listIndex));
}

// Every check comes before Add, so a refused control leaves the form as it was.
bool loadControl(PVFmForm& form, const Properties& p) {
  const PVFmKindInfo* kind = pvFmFindKind(text(p, "ProgID"));
  if (!kind || kind->kind == PVFmKind::Form) return false;
  PVFmFrame* frame = &form.Frame();
  if (const std::u16string parent = text(p, "Parent"); !parent.empty()) {
    // The parent must already be loaded, since it is looked up by name among the controls added so
    // far. This is why SaveState writes the outermost controls first.
    PVFmControl* owner = form.Frame().Find(parent);
    if (!owner || !owner->Frame()) return false;
    frame = owner->Frame();
  }
  const std::u16string name = text(p, "Name");
  // Find also searches nested frames, so a name must be unique in the whole form and not just
  // within its frame.
  if (name.empty() || form.Frame().Find(name)) return false;
  const std::optional<PlaceNumbers> numbers = placeNumbers(p);
  if (!numbers) return false;
  applyProperties(*frame->Add(kind->kind, name), p, *numbers);
  return true;
}

}  // namespace

std::vector<std::uint8_t> PVFmForm::SaveState() const {
  GObjectPtr<GsfOutput> memory(gsf_output_memory_new());
  GObjectPtr<GsfOutfile> file(gsf_outfile_msole_new(memory.get()));
  if (!file) return {};
  // Gathered before anything is written, because the "Form" stream comes first and already holds
  // the count.
  std::vector<const PVFmControl*> controls;
  frame_.ForEachControl([&](PVFmControl& c) { controls.push_back(&c); });
  bool ok = writeStream(*file, "Form", encode({{"Caption", pvToUtf8(caption_)},
                                               {"Count", std::to_string(controls.size())}}));
  for (std::size_t i = 0; ok && i < controls.size(); ++i)
    ok = writeStream(*file, streamName(i + 1), encode(controlLines(*controls[i])));
  // The close stands before "&& ok" so that it runs even after a failed write. It also completes
  // the compound file, so the bytes may be read only afterwards.
  ok = gsf_output_close(GSF_OUTPUT(file.get())) && ok;
  file.reset();
  if (!ok) return {};
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  const gsf_off_t size = gsf_output_size(memory.get());
  if (!bytes || size <= 0) return {};
  // Copied out because the bytes belong to the memory output, which is released on return.
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

PVComPtr<PVFmForm> PVFmForm::RestoreState(std::span<const std::uint8_t> image) {
  if (image.empty()) return {};
  // FALSE leaves the bytes with the caller; the input reads them in place, so the image must stay
  // valid until this function returns.
  GObjectPtr<GsfInput> memory(gsf_input_memory_new(image.data(), static_cast<gsf_off_t>(image.size()), FALSE));
  if (!memory) return {};
  GError* error = nullptr;
  GObjectPtr<GsfInfile> file(gsf_infile_msole_new(memory.get(), &error));
  if (error) g_error_free(error);
  if (!file) return {};
  std::string bytes;
  if (!readStream(*file, "Form", bytes)) return {};
  const Properties header = decode(bytes);
  double count = 0;
  // The count cannot exceed the number of streams in the file, which bounds the loop below. A
  // missing count means a form without controls.
  if (!parseNumber(header, "Count", count) || count < 0 || count > gsf_infile_num_children(file.get())) return {};
  // The form is held from here on, so each early return below frees it with the controls loaded so
  // far. A single bad control therefore gives no form at all, not a partial one.
  PVComPtr<PVFmForm> form = PVComPtr<PVFmForm>::Share(new PVFmForm());
  form->caption_ = text(header, "Caption");
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
    if (!readStream(*file, streamName(i), bytes) || !loadControl(*form.Get(), decode(bytes))) return {};
  return form;
}

// Uses the same lines as a control's stream in a form's file, so a change to controlLines changes
// the hosted state too.
std::string pvFmControlStateText(const PVFmControl& control) { return encode(controlLines(control)); }

bool pvFmLoadControlState(PVFmControl& control, std::string_view stateText) {
  const Properties p = decode(stateText);
  const PVFmKindInfo* kind = pvFmFindKind(text(p, "ProgID"));
  // A state is accepted only by a control of the same kind, and this is checked before anything
  // changes. The "Parent" line is not used here.
  if (!kind || kind->kind != control.Kind()) return false;
  const std::optional<PlaceNumbers> numbers = placeNumbers(p);
  if (!numbers) return false;
  // A state without a name keeps the one the control has.
  if (const std::u16string name = text(p, "Name"); !name.empty()) control.SetName(name);
  applyProperties(control, p, *numbers);
  return true;
}
