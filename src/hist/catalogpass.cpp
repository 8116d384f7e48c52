#include "catalogpass.h"

#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "prompt.h"

#include <QIODevice>

CatalogPass::CatalogPass(QIODevice &stream) : stream(stream), position(stream.pos())
{
    if (stream.seek(qint64(sizeof(CatalogHeader))))
        reader = std::make_unique<RecordBlockReader>(stream, int(sizeof(CatalogRecord)));
}

CatalogPass::~CatalogPass()
{
    stream.seek(position);
}

bool CatalogPass::finish(bool complete)
{
    stream.seek(position);
    waitCursor.restore();
    if (!complete)
        showCriticalError(CatalogFileMessage::readingExportRecordError(done + 1),
                          QStringLiteral("Curent Catalog"));
    return complete;
}
