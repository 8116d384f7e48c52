#pragma once
// The program's icons are compiled into the static core library; a static library's
// resources are only reachable once registered, so the program and the tests call this
// before they build any widget that shows an icon.

void initTremlistResources();
