#!/bin/sh
# Runs the example on the sample report and on bad input. It leaves the edited report in FOLDER/edited.xml.
#
#   edit_report_test.sh FOLDER COMMAND...
set -eu

sample=$(cd "$(dirname "$0")/../../examples" && pwd)/sales_report.xml
rm -rf "$1" && mkdir -p "$1" && cd "$1"
shift

fail() {
    echo "FAILED: $1" && cat messages && exit 1
}

cp "$sample" sample.xml
"$@" sample.xml edited.xml >messages 2>&1 || fail "the sample report was refused"
grep -q '^      Amount (VelloraReports.FieldObject)' messages || fail "no outline"
grep -q '0 in the clone, still 2 in the source' messages || fail "the source was changed"
grep -q '<NDecimalPlaces>0<' edited.xml || fail "the clone was not saved"

head -c 2000 sample.xml >cut_short.xml
sed 's/VelloraReports.LineObject/Scripting.FileSystemObject/' sample.xml >foreign_type.xml
sed 's/>Amount<\/ObjectName/>Price<\/ObjectName/' sample.xml >no_field.xml
echo '<Border xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:type="VelloraReports.Border"/>' >no_report.xml

cp edited.xml earlier.xml
for run in "missing.xml new.xml" "cut_short.xml earlier.xml" "foreign_type.xml earlier.xml" "no_field.xml earlier.xml" \
    "no_report.xml new.xml" "sample.xml no_folder/new.xml"; do
    status=0
    "$@" $run >/dev/null 2>messages || status=$?
    [ $status -eq 1 ] || fail "$run: exit code $status"
    [ "$(wc -l <messages)" -eq 1 ] || fail "$run: not one line"
    [ ! -e new.xml ] && cmp -s edited.xml earlier.xml || fail "$run: the output was touched"
done
