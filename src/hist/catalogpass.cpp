#include "catalogpass.h"

#include <QIODevice>

CatalogPass::CatalogPass(QIODevice &stream)
    : stream(stream), position(stream.pos()), reader(stream)
{
}

CatalogPass::~CatalogPass()
{
    stream.seek(position);
}

void CatalogPass::releaseWideRegisters()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

bool CatalogPass::finish(bool complete)
{
    stream.seek(position);
    waitCursor.restore();
    if (!complete)
        reader.reportFailure();
    return complete;
}
