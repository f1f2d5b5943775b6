#pragma once

#include <QString>

namespace engine {

// Kind of a temporary model file handed to the slicing program; each kind
// goes out as the program's type and format words.
enum ZQModelType {
    MT_MODEL = 0,
    MT_POST_SUPPORT = 1,
    MT_POST_SUPPORT_TIP = 2,
    MT_POST_SUPPORT_BOTTOM = 3,
    MT_MAKE_HOLE = 4,
    MT_SLC = 5,
};

// One temporary model file of a run; an empty path is skipped.
struct ZQModel {
    QString path;
    ZQModelType type = MT_MODEL;
};

} // namespace engine
