#!/usr/bin/env bash
# The replay tool over a long run: the log goes to its file as it is made, so the
# tool's peak memory is the same for 2,000 keys and for 60,000.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Under AddressSanitizer freed memory waits in a quarantine of its own; the
# question here is what the tool keeps, so none is held back.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}quarantine_size_mb=0"
python3 - "$tool" "$out" <<'PY'
import subprocess, sys

tool, out = sys.argv[1], sys.argv[2]

def peak_kib(pairs):
    # A digit and a backspace at the main menu's prompt, over and over; one run
    # per child so each peak is its own.
    probe = ("import resource, subprocess, sys;"
             "subprocess.run(sys.argv[1:], check=True);"
             "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    keys = "1\x08" * pairs
    run = subprocess.run([sys.executable, "-c", probe, tool, "varnet", "--keys", keys,
                          "--log", f"{out}/log.jsonl"], check=True, capture_output=True, text=True)
    lines = sum(1 for _ in open(f"{out}/log.jsonl", encoding="utf-8"))
    return int(run.stdout.strip()), lines

short, short_lines = peak_kib(1000)
long, long_lines = peak_kib(30000)
print(f"replay long run: {short_lines} lines peak {short} KiB, {long_lines} lines peak {long} KiB")
assert long_lines > 20 * short_lines, (short_lines, long_lines)
# The long run's keys themselves take about a megabyte; the log would take a hundred.
assert long - short < 4096, f"memory grew by {long - short} KiB"
PY
