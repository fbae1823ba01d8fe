#!/usr/bin/env python3
"""Agreement of qntool with the W3C XML Schema test suite's msMeta sets
(msMeta/DataTypes_w3c.xml and msMeta/Regex_w3c.xml), beside xmllint's on the
same cases in the same run.

KIND "instances": every instance test whose schema test expects "valid" and
names one schema document; `qntool parse --validate` on the instance (its
schema found through xsi:noNamespaceSchemaLocation) against
`xmllint --noout --schema`.

KIND "schemas": every schema test that names one schema document;
`qntool rules compile` on it (a schema read and compiled is valid) against
`xmllint --noout --schema` on a one-element document (a schema that fails to
compile is invalid).

The sets are worked on in a temporary copy, since validating or compiling
writes the compiled schema beside it, four cases at a time (QN_TEST_JOBS).
Every tenth case is taken unless QN_XSDTESTS_ALL=1 asks for the whole run.
Fails on a crash or on a case that takes over 10 seconds; the disagreements
are listed in the file given as the last argument.

Usage: xsdtests_agreement.py KIND QNTOOL SUITE_FOLDER DISAGREEMENTS_FILE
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
SETS = ("DataTypes_w3c.xml", "Regex_w3c.xml")
TIME_LIMIT = 10.0
SAMPLE_STEP = 10
# The sanitizers' own exit status must not read as a verdict.
CRASH_STATUS = 86
# xmllint's status for a schema that failed to compile.
XMLLINT_SCHEMA_FAILED = 5
# The fatal message of an instance whose schema could not be used.
SCHEMA_UNUSABLE = "125 3:"


def local(tag):
    return tag.split("}", 1)[-1]


def children(element, name):
    return [c for c in element if local(c.tag) == name]


def href(base, element):
    return os.path.normpath(os.path.join(base, element.get(XLINK)))


def groups(meta_file):
    """(group, its one schema document, the schema's expected validity) of
    the groups whose schema test names one document."""
    base = os.path.dirname(meta_file)
    for group in ET.parse(meta_file).getroot():
        if local(group.tag) != "testGroup":
            continue
        schema_tests = children(group, "schemaTest")
        if len(schema_tests) != 1:
            continue
        documents = children(schema_tests[0], "schemaDocument")
        expected = children(schema_tests[0], "expected")
        if len(documents) != 1 or not expected:
            continue
        yield group, href(base, documents[0]), expected[0].get("validity") == "valid", schema_tests[0].get("name")


def instance_cases(meta_file):
    """(name, schema, instance, expected validity) of the selected instance tests."""
    base = os.path.dirname(meta_file)
    for group, schema, schema_valid, _ in groups(meta_file):
        if not schema_valid:
            continue
        for test in children(group, "instanceTest"):
            document = next(iter(children(test, "instanceDocument")), None)
            verdict = next(iter(children(test, "expected")), None)
            if document is None or verdict is None:
                continue
            yield test.get("name"), schema, href(base, document), verdict.get("validity") == "valid"


def schema_cases(meta_file):
    """(name, schema, None, expected validity) of the schema tests."""
    for _, schema, schema_valid, name in groups(meta_file):
        yield name, schema, None, schema_valid


def sanitizer_env():
    env = dict(os.environ)
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        env[key] = (env.get(key, "") + ":exitcode=%d" % CRASH_STATUS).lstrip(":")
    return env


def run_qntool(qntool, case, one_element):
    """(status, seconds, first output line, whether the schema could not be
    used) of qntool on the case."""
    _, schema, instance, _ = case
    target = instance or schema
    if instance:
        command = [qntool, "parse", "--validate", os.path.basename(target)]
    else:
        command = [qntool, "rules", "compile", os.path.basename(target)]
    start = time.monotonic()
    try:
        done = subprocess.run(command, cwd=os.path.dirname(target), env=sanitizer_env(), capture_output=True,
                              timeout=TIME_LIMIT + 5)
        status = done.returncode
        output = (done.stdout + done.stderr).decode("utf-8", "replace").strip().splitlines()
    except subprocess.TimeoutExpired:
        status, output = None, []
    unusable = any(line.startswith(SCHEMA_UNUSABLE) for line in output)
    return status, time.monotonic() - start, output[0] if output else "", unusable


def xmllint_verdict(case, one_element):
    """True for valid, by xmllint; None when xmllint is missing."""
    _, schema, instance, _ = case
    try:
        done = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", schema, instance or one_element],
                              capture_output=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if instance:
        return done.returncode == 0
    return done.returncode != XMLLINT_SCHEMA_FAILED


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("instances", "schemas"):
        print(__doc__)
        return 64
    kind, qntool, suite, report = sys.argv[1:]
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
        one_element = os.path.join(copy, "one-element.xml")
        with open(one_element, "w", encoding="utf-8") as out:
            out.write("<one-element/>\n")
        return compare(kind, qntool, os.path.join(copy, "msMeta"), one_element, report)
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def compare(kind, qntool, meta, one_element, report):
    failures = []
    lines = []
    jobs = int(os.environ.get("QN_TEST_JOBS", "4"))
    whole = os.environ.get("QN_XSDTESTS_ALL") == "1"
    select = instance_cases if kind == "instances" else schema_cases
    for set_name in SETS:
        cases = list(select(os.path.join(meta, set_name)))
        if not whole:
            cases = cases[::SAMPLE_STEP]

        def judge(case):
            return case, run_qntool(qntool, case, one_element), xmllint_verdict(case, one_element)

        agreed = xmllint_agreed = unusable_count = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            for case, (status, seconds, first, unusable), theirs in pool.map(judge, cases):
                name, _, _, expected = case
                if theirs == expected:
                    xmllint_agreed += 1
                if status is None or seconds > TIME_LIMIT:
                    failures.append("%s: %s took over %g seconds" % (set_name, name, TIME_LIMIT))
                    continue
                if status not in (0, 1, 2):
                    failures.append("%s: %s ended with status %d" % (set_name, name, status))
                    continue
                # An instance whose schema could not be used was not checked:
                # neither an agreement nor a verdict.
                if unusable and kind == "instances":
                    unusable_count += 1
                    lines.append("%s %s: schema unusable (%s)" % (set_name, name, first))
                    continue
                ours = status == 0
                if ours == expected:
                    agreed += 1
                else:
                    lines.append("%s %s: expected %s, got %s%s" % (
                        set_name, name, "valid" if expected else "invalid", "valid" if ours else "invalid",
                        " (" + first + ")" if first else ""))
        print("%s: %d of %d %s tests agree, %d with a schema unusable (xmllint: %d)%s" % (
            set_name, agreed, len(cases), kind[:-1], unusable_count, xmllint_agreed,
            "" if whole else ", every %dth" % SAMPLE_STEP))
    with open(report, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + ("\n" if lines else ""))
    print("%d disagreements, listed in %s" % (len(lines), report))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
