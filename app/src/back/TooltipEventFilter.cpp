/*
 * Wraps each plain tooltip in a black FONT tag, at the moment it is set, when the language code
 * contains neither en_ nor zh_.
 */
#include "TooltipEventFilter.h"

#include <QEvent>
#include <QTextDocument>
#include <QWidget>

#include "ConfigMgr.h"

bool TooltipEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the type test comes first.
    if (event->type() == QEvent::ToolTipChange) {
        const QString& code = Singleton<ConfigMgr>::instance()->m_language;
        if (!code.contains("en_") && !code.contains("zh_")) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                const QString tip = widget->toolTip();
                // Setting the tooltip raises another ToolTipChange; the rich-text test keeps the
                // wrapped text from being wrapped twice.
                if (!tip.isEmpty() && !Qt::mightBeRichText(tip))
                    widget->setToolTip("<FONT COLOR=black>" + tip + "</FONT>");
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
