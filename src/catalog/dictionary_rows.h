#pragma once
// Row macros of the dictionary tables. They expand to the three primitive kinds
// DICT_TEXT, DICT_INT and DICT_FLOAT, which dictionary.h declares and dictionary.cpp
// defines, so each table row is written once and yields every accessor of its row.

#define DICT_NUM_int(name, value) DICT_INT(name, value)
#define DICT_NUM_float(name, value) DICT_FLOAT(name, value)
#define DICT_NUM(type, name, value) DICT_NUM_##type(name, value)

#define DICT_FIELD(S, index, name, mask, type, lower, upper, decimals) \
    DICT_INT(field##S##Index, index)                                   \
    DICT_TEXT(field##S##Name, name)                                    \
    DICT_TEXT(field##S##Mask, mask)                                    \
    DICT_NUM(type, field##S##Lower, lower)                             \
    DICT_NUM(type, field##S##Upper, upper)                             \
    DICT_INT(field##S##Decimals, decimals)

#define DICT_CHECK_NAME(S, text) DICT_TEXT(check##S##Name, text)
