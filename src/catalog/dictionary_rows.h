#pragma once
// Row macros of the dictionary tables. They expand to the primitive kinds DICT_TEXT,
// DICT_INT and DICT_FLOAT (and DICT_TEXT_ALIAS, a text entry that returns another
// entry's text), which dictionary.h declares and dictionary.cpp defines, so each table
// row is written once and yields every accessor of its row.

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

// Building blocks named by a whole prefix P (settingSegmentSize, paramDeltaTime):
// P##Label and P##Default; P##Lower and P##Upper of the bound type with P##Decimals;
// P##Items, the choices of an enumeration in one text.
#define DICT_VALUE(P, label, def) \
    DICT_TEXT(P##Label, label)    \
    DICT_TEXT(P##Default, def)
#define DICT_BOUNDS(P, type, lower, upper, decimals) \
    DICT_NUM(type, P##Lower, lower)                  \
    DICT_NUM(type, P##Upper, upper)                  \
    DICT_INT(P##Decimals, decimals)
#define DICT_BOUNDED_VALUE(P, label, def, type, lower, upper, decimals) \
    DICT_VALUE(P, label, def)                                           \
    DICT_BOUNDS(P, type, lower, upper, decimals)
#define DICT_CHOICE(P, label, def, items) \
    DICT_VALUE(P, label, def)             \
    DICT_TEXT(P##Items, items)

// A settings parameter: setting<subject>Id, Label, Default, Lower, Upper and Step.
#define DICT_SETTING(S, id, label, def, lower, upper, step) \
    DICT_INT(setting##S##Id, id)                            \
    DICT_VALUE(setting##S, label, def)                      \
    DICT_INT(setting##S##Lower, lower)                      \
    DICT_INT(setting##S##Upper, upper)                      \
    DICT_INT(setting##S##Step, step)

// The two coefficients of a histogram weight relation 10^(a + b*m):
// hist<relation>CoefficientA and hist<relation>CoefficientB.
#define DICT_HIST_RELATION(S, a, b)      \
    DICT_FLOAT(hist##S##CoefficientA, a) \
    DICT_FLOAT(hist##S##CoefficientB, b)

// Project parameters param<task><subject>. Every row has its Id; the other entries of a
// row are only those that the parameter does not share with others:
// DICT_PARAM_ID        the id alone (label, default and limits are shared entries);
// DICT_PARAM           id, label and default (limits or items are shared, or none);
// DICT_PARAM_CHOICE    id, label, default and its own items;
// DICT_PARAM_BOUNDED   id, label, default and its own bounds and decimals.
#define DICT_PARAM_ID(Q, S, id) DICT_INT(param##Q##S##Id, id)
#define DICT_PARAM(Q, S, id, label, def) \
    DICT_PARAM_ID(Q, S, id)              \
    DICT_VALUE(param##Q##S, label, def)
#define DICT_PARAM_CHOICE(Q, S, id, label, def, items) \
    DICT_PARAM_ID(Q, S, id)                            \
    DICT_CHOICE(param##Q##S, label, def, items)
#define DICT_PARAM_BOUNDED(Q, S, id, label, def, type, lower, upper, decimals) \
    DICT_PARAM_ID(Q, S, id)                                                    \
    DICT_BOUNDED_VALUE(param##Q##S, label, def, type, lower, upper, decimals)
