"""Bakes the window chrome, icons and link pictures."""

import chrome
import icons

if __name__ == "__main__":
    chrome.bake()
    icons.bake()
