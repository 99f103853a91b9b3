"""Cuts a type library that widl made at every byte: member_help.py must refuse each cut with a reason of its own.

    member_help_test.py LIBRARY IDL
"""

import copy
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from idl_parser import IdlFile  # noqa: E402
from member_help import FormatError, member_helps, with_member_helps  # noqa: E402


# Where the tool itself is run on a cut, as parts of the whole.
SAMPLE_CUTS = (0, 0.001, 0.5, 0.9999)


def refusal(data, helps):
    """What with_member_helps says of the data, or None when it takes it."""
    try:
        with_member_helps(data, copy.deepcopy(helps))
    except FormatError as error:
        return str(error)
    return None


def main():
    library, idl = Path(sys.argv[1]), Path(sys.argv[2])
    data, helps = library.read_bytes(), member_helps(IdlFile(idl.read_text("utf-8")))
    failures = []
    if refusal(data, helps) is not None:
        failures.append("the whole library is refused")
    for length in range(len(data)):
        reason = refusal(data[:length], helps)
        if reason is None or "\n" in reason:
            failures.append(f"the first {length} bytes are {'taken' if reason is None else 'refused on several lines'}")

    # As the build runs it: a status, one line, and no output file.
    with tempfile.TemporaryDirectory() as folder:
        for fraction in SAMPLE_CUTS:
            length = int(len(data) * fraction)
            cut, output = Path(folder) / "cut.tlb", Path(folder) / "out.tlb"
            cut.write_bytes(data[:length])
            tool = Path(__file__).resolve().parents[2] / "tools" / "member_help.py"
            run = subprocess.run(
                [sys.executable, "-B", tool, "--output", output, cut, idl], capture_output=True, text=True
            )
            lines = run.stderr.splitlines()
            if run.returncode != 1 or len(lines) != 1 or not lines[0].startswith(f"{cut}: ") or output.exists():
                failures.append(f"the tool answers the first {length} bytes with {run.returncode} and {run.stderr!r}")

    for failure in failures[:20]:
        print(failure)
    cases = 1 + len(data) + len(SAMPLE_CUTS)
    print(f"{cases - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
