#pragma once

// A picture of the resource bundle decoded when it is first drawn or asked
// about. The picture buttons hold four or five looks each, most of which a
// session never shows; decoding all of them held up the start.

#include <QImageReader>
#include <QPixmap>
#include <QString>

class LazyPixmap {
public:
    LazyPixmap() = default;
    explicit LazyPixmap(const QString& path) : m_path(path) {}

    // The picture (null when the path is empty or names no picture).
    const QPixmap& pixmap() const
    {
        if (!m_loaded) {
            if (!m_path.isEmpty())
                m_pix = QPixmap(m_path);
            m_loaded = true;
        }
        return m_pix;
    }
    // Asked when a button is disabled, mostly long before the look is drawn:
    // the picture's header answers it without decoding.
    bool isNull() const
    {
        if (m_loaded)
            return m_pix.isNull();
        return m_path.isEmpty() || !QImageReader(m_path).canRead();
    }

private:
    QString m_path;
    mutable QPixmap m_pix;
    mutable bool m_loaded = false;
};
