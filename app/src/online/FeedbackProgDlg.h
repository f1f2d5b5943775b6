#pragma once

// The progress of a feedback mail. Closing it by the title bar or Escape asks
// first; only "Yes" closes it, and then the sending stops.

#include "TitleDlg.h"

class QProgressBar;

class FeedbackProgDlg : public TitleDlg {
    Q_OBJECT
public:
    explicit FeedbackProgDlg(QWidget* parent);

    QProgressBar* bar() const { return m_bar; }

public slots:
    void setProgerss(int percent);
    void done(int r) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onFontSizeChanged(int size);

private:
    QProgressBar* m_bar;
};
