#!/usr/bin/env bash
# Builds and starts Dostrin in a window.
exec "$(dirname "$0")/run.sh" dostrin
