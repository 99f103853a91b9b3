#!/bin/sh
# Runs one fuzzer of the fuzz preset for some seconds: a reading road, or the agreement of the two. What it learns stays in build/fuzz/ROAD/corpus for the next run.
# An input that fails is left beside that folder: `build/fuzz/bin/fuzz_ROAD FILE` runs it again, and once the fault is
# mended a small form of it belongs in fuzz/regressions.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 dom|events|agreement SECONDS" >&2; exit 2; }
cd "$(dirname "$0")/.."
work=build/fuzz/$1
mkdir -p "$work/corpus"

names() { grep -rhoP "$1" src platform/siblings | sort -u; }
classes=$(names '\bcoclass \K\w+|QV_IMPLEMENTS\(.*, \K\w+')

# The dictionary: the classes, the elements, every fixed text of the format, and numbers at the edges.
{
    echo "$classes"
    names '"\K[^"]+(?="_name)'
    names 'QV_ROW\(\K\w+' | sed 's|.*|<&>1</&>|'
    printf '%s\n' -1 32768 2147483647 -2147483648 4294967295 1E308 5E-324 '&#13;' '<![CDATA[ ]]>' '<!---->' \
        " xsi:nil='true'" " version='1'" 9999-12-31T23:59:59.999 100-1-1T0:0:0.0
} | sed 's/.*/"&"/' >"$work/dictionary"

# Besides the seeds, an empty object of every class.
for class in $classes; do
    echo "<A xsi:type=\"VelloraReports.$class\"/>" >"$work/corpus/$class"
done
# And a variant of every type: a document has room for only one.
for type in String Integer Boolean Double Decimal Nothing Null; do
    echo "<A xsi:type=\"VelloraReports.ReportDocument\"><Timestamp VariantType=\"$type\">-1.5E1</Timestamp></A>" \
        >"$work/corpus/$type"
done

export UBSAN_OPTIONS=print_stacktrace=1
exec "build/fuzz/bin/fuzz_$1" -max_total_time="$2" -max_len=16384 -timeout=60 -print_final_stats=1 \
    -dict="$work/dictionary" -artifact_prefix="$work/" \
    -seed_inputs=examples/sales_report.xml,tests/fixtures/every_kind.xml "$work/corpus" fuzz/seeds
