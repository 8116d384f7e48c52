#pragma once
// Divides the parallel parse of text catalogs finely while it lives: chunks of a few bytes
// on several threads, so that a small text puts every line end on a chunk's border and
// every chunk on a thread of its own.

#include "paralleltextparse.h"

class TextParseLayout
{
public:
    TextParseLayout(std::size_t chunkSize, int threads)
    {
        ParallelTextParse::setLayout(chunkSize, threads);
    }
    ~TextParseLayout() { ParallelTextParse::setLayout(0, 0); }
    TextParseLayout(const TextParseLayout &) = delete;
    TextParseLayout &operator=(const TextParseLayout &) = delete;
};
