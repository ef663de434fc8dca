#!/usr/bin/env bash
# Sets up the machine, builds, and runs the demo host under Wine on an Xvfb display.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/bin"
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'wine ./AmblexDemo.exe; rc=$?; wine ./skin_demo/AmblexSkinDemo.exe || rc=1
  wine ./wizard_demo/AmblexWizardDemo.exe || rc=1; wineserver -w; exit $rc'
