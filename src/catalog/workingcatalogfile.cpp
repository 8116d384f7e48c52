/*
 * Hands out new file objects through one replaceable factory, which stays empty, and so is passed
 * over, until setMaker fills it.
 */
#include "workingcatalogfile.h"

#include <QFile>

namespace WorkingCatalogFile {

namespace {

Maker &maker()
{
    static Maker current;
    return current;
}

} // namespace

QFile *make(const QString &path)
{
    return maker() ? maker()(path) : new QFile(path);
}

void setMaker(Maker newMaker)
{
    maker() = std::move(newMaker);
}

} // namespace WorkingCatalogFile
