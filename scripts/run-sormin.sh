#!/usr/bin/env bash
# Builds and starts Sormin in a window.
exec "$(dirname "$0")/run.sh" sormin
