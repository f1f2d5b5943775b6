#include "WrappedLabels.h"

#include <QLabel>
#include <QVariant>

namespace {

// What a label's fitted height was measured for.
const char kFittedFor[] = "fittedFor";

} // namespace

void fitWrappedLabels(QWidget* container)
{
    for (QLabel* label : container->findChildren<QLabel*>()) {
        if (!label->wordWrap() || label->window() != container->window() || !label->isVisibleTo(container) ||
            label->width() <= 0)
            continue;
        const QString key =
            QString("%1|%2|%3").arg(label->width()).arg(label->font().toString(), label->text());
        if (label->property(kFittedFor).toString() == key)
            continue;
        label->setProperty(kFittedFor, key);
        // A label's height for a width is never less than its minimum: the
        // height of a larger font before would stay.
        label->setMinimumHeight(0);
        const int needed = label->heightForWidth(label->width());
        if (needed > 0)
            label->setMinimumHeight(needed);
    }
}
