#!/usr/bin/env python3
"""The findings of mervox-cli in the forms for machines, read back by a real
parser: lint's and the group report's JSON and SARIF parsed with Python's json
module (from strict UTF-8), their shape checked against what the forms
promise (SARIF 2.1.0: version, $schema, runs[].tool.driver.rules[], results[]
with ruleId, level, message.text and a physical location), every byte of the
table's texts shown as the writer says (well-formed UTF-8 as it is, other
bytes as their Windows-1252 characters), and GitHub's workflow commands with
their escapes.

Usage: machine_forms_test.py MERVOX_CLI SCRATCH_DIR
"""

import codecs
import json
import os
import shutil
import subprocess
import sys
import urllib.parse

HEADER = "id\tname\tft\tit\tu1\tu2\tu3\tu4\tb1\tb2\tb3\tb4\tc\tx\tf1\tf2\taccess\ttt\tkey1"

# The bytes that Windows-1252 leaves unassigned show as the Latin-1 controls of their value.
UNASSIGNED = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def windows_1252(error):
    bad = error.object[error.start:error.end]
    text = "".join(chr(b) if b in UNASSIGNED else bytes([b]).decode("cp1252") for b in bad)
    return text, error.end


codecs.register_error("windows-1252", windows_1252)


def shown(raw):
    """What a text of the table is in the JSON forms."""
    return raw.decode("utf-8", errors="windows-1252")


def row(ident, bounds=b"0\t0\t0\t0"):
    return ident + b"\tname\t1\t1\t1\t1\t1\t1\t" + bounds + b"\t0\t0\tTRUE\tFALSE\tbag.x\t1\t0"


# Identifiers whose texts the findings quote: control characters, a double
# quote and a backslash, Windows-1252 and UTF-8 letters, a broken sequence,
# and the escapes of GitHub's workflow commands.
NASTY = [
    b"kBag\x01\x1b\x7f",
    b"kBag\\back",
    b"kBag\xe9t\xe9",
    b"kBag\xc3\xa9t\xc3\xa9",
    b"kBag\x80\x81\x9d\xff",
    b"kBag\xc3(\xed\xa0\x80\xf4\x90\x80\x80",
    b"kBag%25,a:b",
]


def table():
    rows = [b"kSoilPatchA", b"kWeatherA", b"kPlantA", b"kPlantZZDrawA", b"kBagA"]
    lines = [HEADER.encode()] + [row(r) for r in rows] + [row(n) for n in NASTY]
    lines.append(row(b"kBagQuoted", b'0\t"0,5"\t0\t0'))
    return b"".join(line + b"\r\n" for line in lines)


def run(cli, args, cwd):
    done = subprocess.run([cli] + args, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def parse(document):
    return json.loads(document.decode("utf-8", errors="strict"))


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def check_json_lint(cli, work):
    status, out, err = run(cli, ["lint", "--aspects", "odd name%.tab", "--format", "json"], work)
    check(status == 1 and err == b"", f"lint --format json: status {status}, stderr {err!r}")
    doc = parse(out)
    check(doc["aspects"] == "odd name%.tab" and doc["rows"] == 13, f"the head: {doc}")
    findings = doc["findings"]
    for f in findings:
        check(set(f) == {"file", "line", "severity", "rule", "message"}, f"the fields of {f}")
        check(f["file"] == "odd name%.tab" and isinstance(f["line"], int) and f["line"] >= 1, f"the place of {f}")
        check(f["severity"] in ("warning", "error"), f"the severity of {f}")
    check(doc["errors"] == sum(f["severity"] == "error" for f in findings), "the count of errors")
    check(doc["warnings"] == sum(f["severity"] == "warning" for f in findings), "the count of warnings")
    not_identifiers = [f for f in findings if f["rule"] == "not-an-identifier"]
    check(len(not_identifiers) == len(NASTY), f"one finding for each odd identifier: {not_identifiers}")
    for raw, f in zip(NASTY, not_identifiers):
        expected = '"' + shown(raw) + '" is not a Pascal identifier: its constant, which fpc rejects'
        check(f["message"] == expected, f"{f['message']!r} is not {expected!r}")
    quoted = [f for f in findings if f["rule"] == "bound-not-converted"]
    check(len(quoted) == 1 and f'"0,5" is not a number' in quoted[0]["message"], f"the quoted bound: {quoted}")
    # The gcc form keeps the bytes as they are.
    status, out, _ = run(cli, ["lint", "--aspects", "odd name%.tab"], work)
    check(b'"kBag\xe9t\xe9" is not a Pascal identifier' in out, "the gcc form keeps the bytes as they are")
    return findings


def check_sarif(doc, findings_by_rule, paths):
    check(doc["version"] == "2.1.0" and doc["$schema"].endswith("sarif-2.1.0.json"), "SARIF's version and schema")
    check(len(doc["runs"]) == 1, "one run")
    driver = doc["runs"][0]["tool"]["driver"]
    check(driver["name"] == "mervox-cli" and driver["version"], f"the driver: {driver['name']}")
    rules = driver["rules"]
    ids = [r["id"] for r in rules]
    check(len(set(ids)) == len(ids), "each rule once")
    for r in rules:
        check(r["shortDescription"]["text"] and r["defaultConfiguration"]["level"] in ("warning", "error"),
              f"the rule {r}")
    results = doc["runs"][0]["results"]
    for result in results:
        check(result["ruleId"] in ids and rules[result["ruleIndex"]]["id"] == result["ruleId"], f"rule of {result}")
        check(result["level"] in ("warning", "error") and isinstance(result["message"]["text"], str),
              f"level and message of {result}")
        location = result["locations"][0]["physicalLocation"]
        uri = location["artifactLocation"]["uri"]
        check(" " not in uri and urllib.parse.unquote(uri) in paths, f"{uri} is one of the files {paths}")
        check(location["region"]["startLine"] >= 1, f"the line of {result}")
    got = sorted((r["ruleId"], r["message"]["text"]) for r in results)
    check(got == sorted(findings_by_rule), "the same findings as the JSON form")
    return rules


def check_sarif_lint(cli, work, findings):
    status, out, _ = run(cli, ["lint", "--aspects", "odd name%.tab", "--format", "sarif"], work)
    check(status == 1, "lint --format sarif fails with findings")
    doc = parse(out)
    rules = check_sarif(doc, [(f["rule"], f["message"]) for f in findings], {"odd name%.tab"})
    claims = {r["id"]: r.get("properties", {}).get("claim") for r in rules}
    check(claims["invalid-number"] == "stops-generation" and claims["duplicate-identifier"] == "rejected-by-fpc"
          and claims["bound-written-as-zero"] == "loses-information", f"the claims: {claims}")
    levels = {r["id"]: r["defaultConfiguration"]["level"] for r in rules}
    check(all(levels[r["ruleId"]] == r["level"] for r in doc["runs"][0]["results"]), "levels of the rules")


def check_github_lint(cli, work):
    _, out, _ = run(cli, ["lint", "--aspects", "odd name%.tab", "--format", "github", "--disable",
                          "declared-transfer-missing,bound-not-converted"], work)
    lines = out.decode("utf-8", errors="windows-1252").splitlines()
    check(lines[-1] == "odd name%.tab: 7 errors (13 rows)", f"the summary: {lines[-1]}")
    escaped = [line for line in lines if "%2525" in line]
    check(escaped == ['::error file=odd name%25.tab,line=13,title=not-an-identifier::"kBag%2525,a:b" is not a '
                      'Pascal identifier: its constant, which fpc rejects'], f"GitHub's escapes: {escaped}")


def check_clean(cli, work):
    status, out, _ = run(cli, ["lint", "--format", "json"], work)
    check(status == 0 and parse(out)["findings"] == [], "a clean table's JSON has no findings")
    status, out, _ = run(cli, ["lint", "--format", "sarif"], work)
    check(status == 0 and parse(out)["runs"][0]["results"] == [], "a clean table's SARIF has no results")
    status, out, _ = run(cli, ["lint", "--format", "sarif", "-q"], work)
    check(status == 0 and out == b"", "-q prints nothing for a clean table")


def check_group_report(cli, work):
    status, _, err = run(cli, ["group-report", "--diagnostics", "--format", "json"], work)
    check(status == 0, "the group report runs")
    doc = parse(err)
    found = sorted((f["file"], f["line"], f["rule"], f["message"]) for f in doc["findings"])
    check(found == [("aspects.tab", 6, "aspect-not-in-groups", "not in groups.tab: kBagA"),
                    ("groups.tab", 3, "group-row-not-in-aspects", "not in aspects.tab: kGone\u00e9")],
          f"the report's findings: {found}")
    status, _, err = run(cli, ["group-report", "--check", "--format", "sarif"], work)
    check(status == 1, "--check fails with findings")
    check_sarif(parse(err), [(f[2], f[3]) for f in found], {"aspects.tab", "groups.tab"})


def main():
    cli, scratch = sys.argv[1], sys.argv[2]
    work = os.path.join(scratch, "machine-forms")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "odd name%.tab"), "wb") as f:
        f.write(table())
    clean = [HEADER.encode()] + [row(r) for r in [b"kSoilPatchA", b"kWeatherA", b"kPlantA", b"kPlantZZDrawA",
                                                   b"kBagA"]]
    with open(os.path.join(work, "aspects.tab"), "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in clean))
    findings = check_json_lint(cli, work)
    check_sarif_lint(cli, work, findings)
    check_github_lint(cli, work)
    check_clean(cli, work)
    with open(os.path.join(work, "groups.tab"), "wb") as f:
        f.write(b"group\tid\tx\r\ng\tkSoilPatchA\t-\r\ng\tkGone\xe9\t-\r\ng\tkWeatherA\t-\r\ng\tkPlantA\t-\r\n"
                b"g\tkPlantZZDrawA\t-\r\n")
    status, out, _ = run(cli, ["lint", "--format", "json"], work)
    check(status == 0 and parse(out)["groupRows"] == 5, "lint reads groups.tab when it is there")
    check_group_report(cli, work)
    shutil.rmtree(work, ignore_errors=True)
    print("machine forms: ok")


if __name__ == "__main__":
    main()
