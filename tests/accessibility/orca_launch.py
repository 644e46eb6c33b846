#!/usr/bin/python3
"""Starts the screen reader with its record of what it says written line by
line, as a blind student's desktop starts it.

    orca_launch.py LOG PREFS_DIR

Orca's own --debug-file buffers its log; this writes every line at once, so
that a test can follow the speech as it comes.
"""
import sys

from orca import debug


def main():
    log, prefs = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1)
    from orca import orca
    if hasattr(orca, "getSettingsManager"):  # Orca 43, Debian 12's
        manager = orca.getSettingsManager()
        manager.activate(prefs, {})
        sys.path.insert(0, manager.getPrefsDir())
    else:  # later ones
        from orca import settings_manager
        manager = settings_manager.get_manager()
        manager.activate(prefs, {})
        sys.path.insert(0, manager.get_prefs_dir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
