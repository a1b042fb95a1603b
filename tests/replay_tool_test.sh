#!/usr/bin/env bash
# The replay tool: an unknown unit, an impossible clock and a missing font are
# errors; a scripted run writes the log and the screen; every log line is JSON.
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
# Key bytes of 0x80 and above are escaped: the line stays valid JSON and says which byte.
"$tool" varnet --keys $'\x81\xff9' --log "$out/h.jsonl"
python3 - "$out/h.jsonl" <<'PY' || { echo "high key bytes not logged as valid JSON"; exit 1; }
import json, sys
keys = [r["key"] for r in map(json.loads, open(sys.argv[1], encoding="utf-8")) if r["op"] == "key"]
assert keys == ["\x81", "\xff", "9"], keys
PY
# Times that are no time of day: status 2 and a message that says so.
for bad in 25:61:61 99:99:99 24:00:00 12:60:00 12:00:60 1:2:3; do
  set +e; msg=$("$tool" varnet --clock "$bad" 2>&1 >/dev/null); rc=$?; set -e
  [ "$rc" -eq 2 ] || { echo "clock $bad gave $rc"; exit 1; }
  [[ "$msg" == *"$bad"*"00:00:00 to 23:59:59"* ]] || { echo "clock $bad: unclear message: $msg"; exit 1; }
done
"$tool" varnet --clock 23:59:59 --keys '7\n' >/dev/null
# Without the fonts: the install hint and status 1, as the programs give.
cat >"$out/nofonts.conf" <<XML
<?xml version="1.0"?>
<fontconfig><cachedir>$out/fc-cache</cachedir></fontconfig>
XML
set +e; msg=$(FONTCONFIG_FILE="$out/nofonts.conf" "$tool" varnet --keys '7\n' --png "$out/n.png" 2>&1); rc=$?; set -e
[ "$rc" -eq 1 ] || { echo "missing font gave $rc"; exit 1; }
[[ "$msg" == *"missing font"*"install the Debian package fonts-ipafont-gothic"* ]] || { echo "no install hint: $msg"; exit 1; }
# One file named for both outputs, however spelt, is refused before anything is written.
for spelling in "$out/both" "$out/./both" "$out/../$(basename "$out")/both"; do
  set +e; msg=$("$tool" varnet --keys '7\n' --png "$out/both" --log "$spelling" 2>&1); rc=$?; set -e
  [ "$rc" -eq 2 ] || { echo "--png $out/both --log $spelling gave $rc"; exit 1; }
  [[ "$msg" == *"one file"* ]] || { echo "same file: unclear message: $msg"; exit 1; }
  [ ! -e "$out/both" ] || { echo "same file: written anyway"; exit 1; }
done
# An output that cannot be written: status 1 and the system's reason. A missing
# folder is found before the run, so the other output is not even begun.
check_unwritable() {
  local reason=$1 other=$2; shift 2
  set +e; msg=$("$tool" varnet --keys '9\n7\n' "$@" 2>&1); rc=$?; set -e
  [ "$rc" -eq 1 ] || { echo "$*: gave $rc"; exit 1; }
  [[ "$msg" == *"cannot write"*": $reason"* ]] || { echo "$*: no reason in: $msg"; exit 1; }
  [ -z "$other" ] || [ ! -e "$other" ] || { echo "$*: ran although an output could not be written"; exit 1; }
}
rm -f "$out/o.png" "$out/o.jsonl"
check_unwritable "No such file or directory" "$out/o.jsonl" --png "$out/none/s.png" --log "$out/o.jsonl"
check_unwritable "No such file or directory" "$out/o.png" --log "$out/none/l.jsonl" --png "$out/o.png"
if [ -w /dev/full ]; then
  check_unwritable "No space left on device" "" --png /dev/full --log "$out/o.jsonl"
  check_unwritable "No space left on device" "" --log /dev/full
fi
echo "replay tool: ok"
