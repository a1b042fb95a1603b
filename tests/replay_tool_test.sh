#!/usr/bin/env bash
# The replay tool: an unknown unit is an error; a scripted run writes the log and the screen.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
set +e; "$tool" nosuch 2>/dev/null; rc=$?; set -e
[ "$rc" -eq 2 ] || { echo "unknown unit gave $rc"; exit 1; }
"$tool" varnet --keys '9\n7\n' --clock 12:34:56 --png "$out/s.png" --log "$out/l.jsonl"
[ -s "$out/s.png" ] || { echo "no png"; exit 1; }
grep -q '"op":"key","key":"9"' "$out/l.jsonl" || { echo "no key record"; exit 1; }
grep -q '"name":"AskMenuNumber"' "$out/l.jsonl" || { echo "no wait record"; exit 1; }
tail -n1 "$out/l.jsonl" | grep -q '"op":"end","why":"quit"' || { echo "bad end"; tail -n1 "$out/l.jsonl"; exit 1; }
"$tool" varnet --keys '1' --log "$out/k.jsonl"
tail -n1 "$out/k.jsonl" | grep -q '"why":"keys"' || { echo "bad end for keys"; exit 1; }
for pair in varnet:7 halvek:5 dostrin:8 sormin:6; do
  "$tool" "${pair%%:*}" --keys "9\\n${pair##*:}\\n" --log "$out/u.jsonl"
  tail -n1 "$out/u.jsonl" | grep -q '"why":"quit"' || { echo "${pair%%:*} did not end on ${pair##*:}"; exit 1; }
done
python3 -c "import json,sys; [json.loads(l) for l in open(sys.argv[1])]" "$out/l.jsonl"
echo "replay tool: ok"
