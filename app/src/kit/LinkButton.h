#pragma once

// A push button that opens its address (in the system's browser or viewer)
// when pressed.

#include <QPushButton>
#include <QUrl>

class LinkButton : public QPushButton {
public:
    explicit LinkButton(QWidget* parent = nullptr);

    // Parsed in tolerant mode.
    void setUrl(QString url);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QUrl m_url;
};
