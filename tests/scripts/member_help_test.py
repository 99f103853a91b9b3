"""Gives member_help.py broken copies of a type library that widl made: cut short, and with a byte changed. It must
refuse every cut, and refuse a changed copy or make a type library of it; a refusal says in one line what is wrong and
at what offset.

    member_help_test.py LIBRARY IDL
"""

import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from idl_parser import IdlFile  # noqa: E402
from member_help import FormatError, TypeLibrary, member_helps, with_member_helps  # noqa: E402

# Where the tool itself is run on a cut, as parts of the whole.
SAMPLE_CUTS = (0, 0.001, 0.5, 0.9999)
# The library is cut, and has a byte changed to each of CHANGES, at every offset that `offsets` names first, and at as
# many others as the sample gives, chosen at random, or at all if there are fewer.
CUT_SAMPLE, CHANGE_SAMPLE = 40_000, 2_000
CHANGES = (lambda byte: byte ^ 0xFF, lambda byte: 0xFF, lambda byte: 0x00)
WHERE = re.compile(r"\boffset -?0x[0-9a-f]+\b")


def fault(data, helps, expected=None):
    """What is wrong with how with_member_helps answers the data, or None. `expected` is "taken" or "refused", or None
    where either will do."""
    try:
        with_member_helps(data, helps)
    except FormatError as error:
        reason = str(error)
        well_said = WHERE.search(reason) and "\n" not in reason
        return None if well_said and expected != "taken" else f"refused with {reason!r}"
    except Exception as error:
        return f"{type(error).__name__}: {error}"
    return "taken" if expected == "refused" else None


def offsets(data, helps, sample_size):
    """Every offset of what the tool rewrites, the header, the directory and the members that gain help strings, then
    `sample_size` of the others."""
    library = TypeLibrary(data)
    rewritten = {*range(len(library.start))}
    for block, name in library.enumerations():
        if name in helps:
            rewritten.update(range(block, block + len(library.pieces[block])))
    others = sorted({*range(len(data))} - rewritten)
    return [*sorted(rewritten), *sorted(random.Random(0).sample(others, min(sample_size, len(others))))]


def changed_copies(data, helps):
    """Yields (offset, copy of the data with a byte changed there)."""
    for offset in offsets(data, helps, CHANGE_SAMPLE):
        for value in sorted({change(data[offset]) for change in CHANGES} - {data[offset]}):
            yield offset, data[:offset] + bytes([value]) + data[offset + 1 :]


def tool_runs(data, idl):
    """Runs the tool as the build does on a few cuts, and yields (cut, what is wrong with its answer or None): it must
    answer each with a status, one line and no output file."""
    tool = Path(__file__).resolve().parents[2] / "tools" / "member_help.py"
    with tempfile.TemporaryDirectory() as folder:
        cut, output = Path(folder) / "cut.tlb", Path(folder) / "out.tlb"
        for length in (int(len(data) * fraction) for fraction in SAMPLE_CUTS):
            cut.write_bytes(data[:length])
            run = subprocess.run(
                [sys.executable, "-B", tool, "--output", output, cut, idl], capture_output=True, text=True
            )
            lines = run.stderr.splitlines()
            right = run.returncode == 1 and len(lines) == 1 and lines[0].startswith(f"{cut}: ") and not output.exists()
            yield f"the tool, given the first {length} bytes", None if right else f"{run.returncode}, {run.stderr!r}"


def main():
    library, idl = Path(sys.argv[1]), Path(sys.argv[2])
    data, helps = library.read_bytes(), member_helps(IdlFile(idl.read_text("utf-8")))
    cases, failures = 0, []

    def check(what, problem):
        nonlocal cases
        cases += 1
        if problem:
            failures.append(f"{what}: {problem}")

    check("the whole library", fault(data, helps, "taken"))
    output = with_member_helps(data, helps)
    check("the help strings added again", None if with_member_helps(output, helps) == output else "they change it")
    for length in offsets(data, helps, CUT_SAMPLE):
        check(f"the first {length} bytes", fault(data[:length], helps, "refused"))
    for offset, changed in changed_copies(data, helps):
        check(f"byte {offset:#x} set to {changed[offset]:#04x}", fault(changed, helps))
    for what, problem in tool_runs(data, idl):
        check(what, problem)

    for failure in failures[:20]:
        print(failure)
    print(f"{cases - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
