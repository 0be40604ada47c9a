#!/bin/bash
# Bakes the window chrome, icons, link pictures and alliance emblems.
set -euo pipefail

for module in chrome icons emblems; do
    /usr/bin/python3 -c "import $module; $module.bake()"
done
