// Validation speed of typed attribute values against an XML Schema: a
// generated document of 1,000,000 attributes (an integer range, a date, a
// patterned code and an enumeration on each of 250,000 elements), validated
// by `qntool parse --validate` (its schema found through
// xsi:noNamespaceSchemaLocation) and, in the same run, by
// `xmllint --stream --noout --schema` and Xerces-C's
// `SAXCount -v=always -n -s -f`; then the same values checked by the
// datatype library alone. Prints the seconds of each and the ratios (above
// 1 means ours is faster), and each tool's verdict on the document and on
// a copy with one wrong value of each type, which a tool that checks the
// values refuses.
//
//   bench_schema_values [--attributes N] [--runs N] [--qntool PATH]
#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "bench/common/benchbook.h"
#include "platform/buildpaths/pvbuildpaths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Also the stride through the flat value list: the value at row r and column c sits at r * 4 + c.
// Adding an attribute means changing the schema, Row, RowAt, WriteDocument, ValuesOf, kNames and
// the validators in CheckColumn together.
constexpr int kAttributesPerRow = 4;
constexpr const char* kKinds[] = {"book", "article", "chapter", "section", "appendix"};

// The facets here are repeated by hand in the ValueTypes constructor, and nothing compares the
// two, so a changed limit, pattern or word must be changed in both for the library-only timing to
// check the same types.
constexpr const char* kSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="amount">
    <xs:restriction base="xs:int"><xs:minInclusive value="0"/><xs:maxInclusive value="999999"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="code">
    <xs:restriction base="xs:string"><xs:pattern value="[A-Z]{2}-\d{4}(-[a-z]+)?"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="kind">
    <xs:restriction base="xs:token">
      <xs:enumeration value="book"/><xs:enumeration value="article"/><xs:enumeration value="chapter"/>
      <xs:enumeration value="section"/><xs:enumeration value="appendix"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:element name="rows">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="r" minOccurs="0" maxOccurs="unbounded">
          <xs:complexType>
            <xs:attribute name="n" type="amount" use="required"/>
            <xs:attribute name="d" type="xs:date" use="required"/>
            <xs:attribute name="c" type="code" use="required"/>
            <xs:attribute name="k" type="kind" use="required"/>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

struct Row {
  std::string amount, date, code, kind;
};

// The row depends on i alone, so the document and the in-memory values agree without being stored.
// Row 30 gives amount 210, date 2020-07-03, code EB-0030-x and kind book.
Row RowAt(int i) {
  char date[16], code[24];
  // The day stays within 1 to 28, so every month has it and no leap-year rule is needed.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1990 + i % 40, 1 + i % 12, 1 + i % 28);
  // Every third row gets the -x suffix, so the optional group of the pattern is matched both
  // present and absent.
  std::snprintf(code, sizeof code, i % 3 ? "%c%c-%04d" : "%c%c-%04d-x", 'A' + i % 26, 'A' + i / 26 % 26, i % 10000);
  // The remainder keeps the amount within 0 to 999999, exactly the range the schema allows.
  return {std::to_string(i * 7 % 1000000), date, code, kKinds[i % 5]};
}

void WriteDocument(const fs::path& file, int rows, bool oneWrongOfEach) {
  std::ofstream out(file);
  // The schema is named without a folder, so it must lie beside the document under the name main
  // gives it.
  out << "<?xml version=\"1.0\"?>\n<rows xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:noNamespaceSchemaLocation=\"values.xsd\">\n";
  for (int i = 0; i < rows; ++i) {
    const Row row = RowAt(i);
    out << "<r n=\"" << row.amount << "\" d=\"" << row.date << "\" c=\"" << row.code << "\" k=\"" << row.kind
        << "\"/>\n";
  }
  // Each value breaks one rule: 1000000 is one above the maximum, February has no 30th, the code
  // starts with small letters, and part is not in the enumeration.
  if (oneWrongOfEach)
    out << "<r n=\"1000000\" d=\"2001-02-30\" c=\"ab-1234\" k=\"part\"/>\n";
  out << "</rows>\n";
}

// Seconds of the command with its output discarded; negative when it does not exit 0.
double Run(const std::string& command) { return benchRunProgram({"sh", "-c", command + " >/dev/null 2>&1"}); }

struct Tool {
  const char* name;
  std::string command;  // the document's name follows
};

// The library's validators of the four types, as the schema derives them.
class ValueTypes {
public:
  ValueTypes() : registry_(PVDatatypeRegistry::Get()) {
    amount_ = Derive(u"amount", u"int", {{u"minInclusive", u"0"}, {u"maxInclusive", u"999999"}});
    // The backslash is doubled because this is an ordinary literal; the schema's raw string holds
    // the same pattern with a single one.
    code_ = Derive(u"code", u"string", {{u"pattern", u"[A-Z]{2}-\\d{4}(-[a-z]+)?"}});
    // The enumeration has several values for one facet, which Derive's list of name and value
    // pairs does not cover, so this type fills its table itself.
    PVDvFacetTable kinds;
    kinds.SetFacetValues(u"enumeration", {u"book", u"article", u"chapter", u"section", u"appendix"});
    kind_.reset(registry_->DeriveValidator(u"kind", registry_->GetValidator(u"token"), &kinds, false));
  }
  ~ValueTypes() {
    // Members are destroyed only after a destructor's body, so without these resets the derived
    // validators would outlive the registry that made them.
    amount_.reset();
    code_.reset();
    kind_.reset();
    PVDatatypeRegistry::Delete();
  }

  static constexpr const char* kNames[kAttributesPerRow] = {"int range", "date", "patterned code", "enumeration"};

  // Checks the values of one attribute of every row; the seconds, and the values refused.
  double CheckColumn(int column, const std::vector<std::u16string>& values, int& refused) {
    // The order must be that of kNames and of the values pushed by ValuesOf. The date type is used
    // as the registry holds it, so it is not owned here, unlike the three derived ones.
    PVDatatypeValidator* types[] = {amount_.get(), registry_->GetValidator(u"date"), code_.get(), kind_.get()};
    PVDatatypeValidator& type = *types[column];
    // Starts afresh on each call, so after repeated runs the caller holds the count of the last
    // run, not a sum.
    refused = 0;
    const BenchClock::time_point start = BenchClock::now();
    // Column 2 reads the indexes 2, 6, 10 and so on, one value of each row.
    for (std::size_t i = std::size_t(column); i < values.size(); i += kAttributesPerRow) {
      try {
        type.Validate(values[i].c_str());
      } catch (xercesc::XMLException* failure) {
        // The exception arrives as a pointer, and this handler must free it. A refusal is counted
        // and the loop goes on; its cost falls within the measured time.
        delete failure;
        ++refused;
      }
    }
    return benchSecondsSince(start);
  }

private:
  std::unique_ptr<PVDatatypeValidator> Derive(const PVWChar* name, const PVWChar* base,
                                              std::initializer_list<std::pair<const PVWChar*, const PVWChar*>> facets) {
    PVDvFacetTable table;
    for (const auto& [facet, value] : facets) table.SetFacet(facet, value);
    return std::unique_ptr<PVDatatypeValidator>(registry_->DeriveValidator(name, registry_->GetValidator(base), &table, false));
  }

  PVDatatypeRegistry* registry_;
  std::unique_ptr<PVDatatypeValidator> amount_, code_, kind_;
};

// Each char becomes one UTF-16 unit, which is right only for ASCII text, and RowAt produces
// nothing else.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

std::vector<std::u16string> ValuesOf(int rows) {
  std::vector<std::u16string> values;
  values.reserve(std::size_t(rows) * kAttributesPerRow);
  for (int i = 0; i < rows; ++i) {
    const Row row = RowAt(i);
    // Goes through pointers because a braced list of the strings themselves would copy each one.
    for (const std::string* value : {&row.amount, &row.date, &row.code, &row.kind}) values.push_back(Widen(*value));
  }
  return values;
}

int Usage() {
  std::fprintf(stderr, "usage: bench_schema_values [--attributes N] [--runs N] [--qntool PATH]\n");
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  int attributes = 1000000, runs = 3;
  std::string qntool = qnbuild::QNTOOL;
  for (int i = 1; i < argc; ++i) {
    // Every option takes a value, so one standing last is refused before its name is looked at.
    if (i + 1 >= argc) return Usage();
    // atoi gives 0 for text that is no number; the lower bound then still leaves one row.
    if (!std::strcmp(argv[i], "--attributes")) attributes = std::max(kAttributesPerRow, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--qntool")) qntool = argv[++i];
    else return Usage();
  }
  // A remainder is dropped: 10 attributes make 2 rows, and the count printed below is 8.
  const int rows = attributes / kAttributesPerRow;
  const fs::path folder = fs::temp_directory_path() / ("qn-bench-values-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the schema is on disk before a
  // tool reads it.
  std::ofstream(folder / "values.xsd") << kSchema;
  WriteDocument(folder / "values.xml", rows, false);
  WriteDocument(folder / "wrong.xml", 1, true);
  std::printf("%d typed attributes, %.1f MB\n", rows * kAttributesPerRow,
              double(fs::file_size(folder / "values.xml")) / (1024.0 * 1024.0));

  // Working inside the folder lets the commands name the schema and documents without a path.
  const std::string in = "cd '" + folder.string() + "' && ";
  // The order matters below: entry 0 is the one the others are compared with, and entry 1 must
  // stay xmllint for the last ratio.
  const Tool tools[] = {
      {"qntool parse --validate", in + "'" + qntool + "' parse --validate"},
      {"xmllint --stream --schema", in + "xmllint --stream --noout --schema values.xsd"},
      {"SAXCount -v=always -n -s -f", in + "SAXCount -v=always -n -s -f"},
  };
  double best[std::size(tools)];
  for (std::size_t t = 0; t < std::size(tools); ++t) {
    best[t] = -1;
    for (int run = 0; run < runs; ++run) {
      const double seconds = Run(tools[t].command + " values.xml");
      // Failed runs are negative and skipped, so runs of -1, 2.0 and 1.8 leave 1.8, and -1 remains
      // only when none succeeded.
      if (seconds >= 0 && (best[t] < 0 || seconds < best[t])) best[t] = seconds;
    }
    // Any failure counts as a refusal, even a tool that could not start, so this verdict means
    // something only beside a measured time.
    const bool refusesWrong = Run(tools[t].command + " wrong.xml") < 0;
    if (best[t] < 0)
      std::printf("%-30s refuses the document or cannot run\n", tools[t].name);
    else
      std::printf("%-30s %8.3f s  (best of %d)\n", tools[t].name, best[t], runs);
    std::printf("%-30s %s the copy with one wrong value of each type\n", "", refusesWrong ? "refuses" : "ACCEPTS");
  }
  for (std::size_t t = 1; t < std::size(tools); ++t)
    if (best[0] > 0 && best[t] > 0) std::printf("speed against %s: %.2fx\n", tools[t].name, best[t] / best[0]);

  ValueTypes types;
  // Built once before the timing, so that generating and widening the values is not measured.
  const std::vector<std::u16string> values = ValuesOf(rows);
  double alone = 0;
  for (int column = 0; column < kAttributesPerRow; ++column) {
    double fastest = -1;
    int refused = 0;
    for (int run = 0; run < runs; ++run) {
      const double seconds = types.CheckColumn(column, values, refused);
      if (fastest < 0 || seconds < fastest) fastest = seconds;
    }
    // Sums the best time of each column, which may come from different runs.
    alone += fastest;
    std::printf("  %-28s %8.3f s  (%.0f values/s, %d refused)\n", ValueTypes::kNames[column], fastest,
                rows / fastest, refused);
  }
  std::printf("%-30s %8.3f s  (%.0f values/s)\n", "datatype checks alone", alone, double(values.size()) / alone);
  if (best[1] > 0) std::printf("the checks alone against xmllint's whole run: %.2fx\n", best[1] / alone);
  fs::remove_all(folder);
  return 0;
}
