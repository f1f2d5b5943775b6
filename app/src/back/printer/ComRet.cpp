/*
 * Registers the six printer records by class name so queued signals can copy them between threads.
 */
#include "ComRet.h"

void registerComMetaTypes()
{
    qRegisterMetaType<ComExtruderDist>("ComExtruderDist");
    qRegisterMetaType<ComInfo>("ComInfo");
    qRegisterMetaType<ComPos>("ComPos");
    qRegisterMetaType<ComPrintInfo>("ComPrintInfo");
    qRegisterMetaType<ComStatus>("ComStatus");
    qRegisterMetaType<ComTemp>("ComTemp");
}
