#pragma once
// Qt's and Qwt's drawing code leaves the upper halves of the AVX registers in use; until
// they are cleared, every SSE instruction that follows carries a dependency on them, which
// makes a record pass after a drawing (or a progress repaint) about three times as slow on
// recent x86 processors. The passes clear them before they go on; nothing is kept in those
// registers across the call, which compiles to nothing elsewhere.

void releaseWideRegisters();
