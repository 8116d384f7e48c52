#pragma once
// The blocks of one edit command, one per selected range in the order of the selection.

#include "editblock.h"

#include <QList>

class EditBlockList
{
public:
    EditBlockList() = default;
    ~EditBlockList();

    QList<EditBlock *> blocks;   // owned

private:
    Q_DISABLE_COPY(EditBlockList)
};
