/*
 * Notes the stream's position before the reader is made and seeks back to it in finish and again
 * on destruction.
 */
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

bool CatalogPass::finish(bool complete)
{
    // Position and cursor are restored before any message shows.
    stream.seek(position);
    waitCursor.restore();
    if (!complete)
        reader.reportFailure();
    return complete;
}
