#!/usr/bin/env python3
"""Agreement of `qntool parse --validate` with the W3C XML Schema test suite's
datatype and regular-expression sets.

Takes every instance test of msMeta/DataTypes_w3c.xml and msMeta/Regex_w3c.xml
whose schema test expects "valid" and names one schema document, validates the
instance (its schema found through xsi:noNamespaceSchemaLocation), and prints
how many verdicts agree with the expected ones, beside xmllint's on the same
selection. The sets are validated in a temporary copy, since validating a
document compiles its schema beside it. Fails on a crash or on a case that takes over 10 seconds; the
disagreements are listed in the file given as the third argument.

Usage: xsdtests_agreement.py QNTOOL SUITE_FOLDER DISAGREEMENTS_FILE
Exits 77 (skipped) when the suite is not there.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

XLINK = "{http://www.w3.org/1999/xlink}href"
SETS = {"DataTypes_w3c.xml": (1171, 1183), "Regex_w3c.xml": (1383, 1416)}
TIME_LIMIT = 10.0
# The sanitizers' own exit status must not read as a verdict.
CRASH_STATUS = 86


def local(tag):
    return tag.split("}", 1)[-1]


def instances(meta_file):
    """(name, instance path, expected validity) of the selected tests."""
    base = os.path.dirname(meta_file)
    for group in ET.parse(meta_file).getroot():
        if local(group.tag) != "testGroup":
            continue
        schema_tests = [c for c in group if local(c.tag) == "schemaTest"]
        if len(schema_tests) != 1:
            continue
        documents = [c for c in schema_tests[0] if local(c.tag) == "schemaDocument"]
        expected = [c for c in schema_tests[0] if local(c.tag) == "expected"]
        if len(documents) != 1 or not expected or expected[0].get("validity") != "valid":
            continue
        for test in group:
            if local(test.tag) != "instanceTest":
                continue
            document = next((c for c in test if local(c.tag) == "instanceDocument"), None)
            verdict = next((c for c in test if local(c.tag) == "expected"), None)
            if document is None or verdict is None:
                continue
            path = os.path.normpath(os.path.join(base, document.get(XLINK)))
            yield test.get("name"), path, verdict.get("validity") == "valid"


def run(qntool, case):
    name, path, expected = case
    env = dict(os.environ)
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        env[key] = (env.get(key, "") + ":exitcode=%d" % CRASH_STATUS).lstrip(":")
    start = time.monotonic()
    try:
        done = subprocess.run([qntool, "parse", "--validate", os.path.basename(path)], cwd=os.path.dirname(path),
                              env=env, capture_output=True, timeout=TIME_LIMIT + 5)
        status, output = done.returncode, done.stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        status, output = None, ""
    seconds = time.monotonic() - start
    return name, path, expected, status, seconds, output


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 64
    qntool, suite, report = sys.argv[1:]
    meta = os.path.join(suite, "msMeta")
    if not all(os.path.isfile(os.path.join(meta, f)) for f in SETS):
        print("The W3C XML Schema test sets are not in %s: skipped" % suite)
        return 77
    copy = tempfile.mkdtemp(prefix="qn-xsdtests-")
    try:
        shutil.copytree(os.path.join(suite, "msData"), os.path.join(copy, "msData"), copy_function=shutil.copyfile)
        shutil.copytree(meta, os.path.join(copy, "msMeta"), copy_function=shutil.copyfile)
        # The suite may lie without write bits; its copy gets them.
        for folder, _, _ in os.walk(copy):
            os.chmod(folder, 0o755)
        return compare(qntool, os.path.join(copy, "msMeta"), report)
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def compare(qntool, meta, report):
    failures = []
    lines = []
    jobs = int(os.environ.get("QN_TEST_JOBS", "4"))
    for set_name, (xmllint_agreed, xmllint_total) in SETS.items():
        cases = list(instances(os.path.join(meta, set_name)))
        agreed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for name, path, expected, status, seconds, output in pool.map(lambda c: run(qntool, c), cases):
                if status is None or seconds > TIME_LIMIT:
                    failures.append("%s: %s took over %g seconds" % (set_name, name, TIME_LIMIT))
                    continue
                if status not in (0, 1, 2):
                    failures.append("%s: %s ended with status %d" % (set_name, name, status))
                    continue
                ours = status == 0
                if ours == expected:
                    agreed += 1
                else:
                    first = output.strip().splitlines()[:1]
                    lines.append("%s %s: expected %s, got %s%s" % (
                        set_name, name, "valid" if expected else "invalid", "valid" if ours else "invalid",
                        " (" + first[0] + ")" if first else ""))
        print("%s: %d of %d instance tests agree (xmllint: %d of %d)" % (
            set_name, agreed, len(cases), xmllint_agreed, xmllint_total))
    with open(report, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + ("\n" if lines else ""))
    print("%d disagreements, listed in %s" % (len(lines), report))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
