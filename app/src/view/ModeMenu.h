#pragma once

// The column of picture radio buttons with captions that a UI mode shows
// beside the view to choose what a click does (its sub-mode). The support,
// hole and multi-level menus differ only in their buttons, keys, tips and
// which sub-mode they set; the checked button stays checked while the mode
// is left and entered again.

#include <QKeySequence>
#include <QWidget>

#include <vector>

#include "TextId.h"

class ImgRdoBtn;
class QLabel;
class QVBoxLayout;

class ModeMenu : public QWidget {
    Q_OBJECT
public:
    struct Button {
        int mode; // the sub-mode the button sets
        const char* name; // object name
        const char* normal;
        const char* checked;
        const char* hover;
        const char* disabled;
        QKeySequence key;
        TextId caption;
        TextId tip;
        bool hasTip;
    };

public slots:
    void onBtnToggled(bool checked);
    void onFontSizeChanged(int size);

protected:
    // wrapCaptions: captions wrap within their width; otherwise they keep
    // one line. firstCaptionWider: the first caption gets the wider width.
    ModeMenu(std::vector<Button> buttons, bool wrapCaptions, bool firstCaptionWider, QWidget* parent);
    // The captions take the lines their words need (fitWrappedLabels).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sets the sub-mode of the interface state, naming this menu as the sender.
    virtual void applyMode(int mode) = 0;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    QVBoxLayout* createBtnLblLayout(ImgRdoBtn* btn, QLabel* lbl);

    std::vector<Button> m_defs;
    std::vector<ImgRdoBtn*> m_btns;
    std::vector<QLabel*> m_lbls;
    bool m_firstCaptionWider;
};
