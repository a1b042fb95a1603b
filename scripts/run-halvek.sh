#!/usr/bin/env bash
# Builds and starts Halvek in a window.
exec "$(dirname "$0")/run.sh" halvek
