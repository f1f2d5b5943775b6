#include "AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

void AppResources::init()
{
    static const bool done = (initPictures(), true);
    (void)done;
}
