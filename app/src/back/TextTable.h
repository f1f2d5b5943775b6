#pragma once

// The context and English source of every interface text.

#include "TextId.h"

struct TextSource {
    const char* context; // null: never translated
    const char* source;  // UTF-8
};

extern const TextSource kTextSources[kTextCount];
