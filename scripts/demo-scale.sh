#!/usr/bin/env bash
# Starts the demo scale from the program directory BIN: one emulated scale on
# 127.0.0.2 (port ZQSCALE_TCP_PORT or 5077) that keeps what reaches it in
# BIN/scalesim-data/127.0.0.2/ (events.jsonl and state.json).
set -euo pipefail
bin=${1:?usage: demo-scale.sh BIN}
exec "$bin/scalesim" --scale 127.0.0.2 --dir "$bin/scalesim-data"
