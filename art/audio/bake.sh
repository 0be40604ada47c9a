#!/bin/bash
# Bakes the effects, the command voices and the music.
set -euo pipefail

for module in effects voices music; do
    /usr/bin/python3 -c "import $module; $module.bake()"
done
