#pragma once
// What the benchmark cases of the catalog file operations share: a prompt that answers
// at once and reports every message (a message means the case failed), and a work folder
// in the scratch folder with the catalog written as a .csf file.

#include "bench.h"

#include "catalogio.h"
#include "scriptedprompt.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace BenchSupport {

inline ScriptedPrompt &silentPrompt()
{
    static ScriptedPrompt prompt;
    return prompt;
}

inline void reportMessages()
{
    ScriptedPrompt &prompt = silentPrompt();
    for (const QString &text : prompt.messages())
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    prompt.clear();
}

inline void prepareWorkFolder(BenchContext &context)
{
    silentPrompt();
    const QString folder = context.scratchPath(QStringLiteral("work"));
    QDir().mkpath(folder);
    WorkFolder::setPath(folder);
    context.csfPath();
}

// The work folder with the case's catalog copied in as the working catalog.
inline void prepareWorkingCatalog(BenchContext &context)
{
    prepareWorkFolder(context);
    QFile::remove(WorkFolder::openBinPath());
    CatalogIO().copyCatalogFile(context.csfPath(), WorkFolder::openBinPath());
}

} // namespace BenchSupport
