#!/usr/bin/env bash
# Builds and starts Varnet in a window.
exec "$(dirname "$0")/run.sh" varnet
