// Every text of the tool panels over the 3D view and of the dialogs, in each
// shipped language and font size: each button, label and box measured with
// its own font against the room its style gives the text, as the eye would
// find it cut ("Vaximur" for "Maximum") or touching its border. Screenshots
// of the panels in English, German and Chinese.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>

#include "AboutDlg.h"
#include "Application.h"
#include "AutoLayoutDlg.h"
#include "ConfigMgr.h"
#include "ConnectDlg.h"
#include "ContactUsDlg.h"
#include "EditToolsTestKit.h"
#include "ExtractShellDlg.h"
#include "FeedbackDlg.h"
#include "FeedbackProgDlg.h"
#include "FileListDlg.h"
#include "ImgExpandBtn.h"
#include "ImgRdoBtn.h"
#include "InputDlg.h"
#include "LHeightEditDlg.h"
#include "MSelectDlg.h"
#include "MStatusDlg.h"
#include "OglExceptDlg.h"
#include "OverhangPrefDlg.h"
#include "PrefDlg.h"
#include "SliceDlgDLP.h"
#include "StackLayerDlg.h"
#include "StatusBar.h"
#include "SupportEditDlg.h"
#include "UpdateInfoDlg.h"

using namespace edittest;

namespace {

// The languages shipped; English last, so the window ends as it began.
const char* const kLanguages[] = {"ar_AE", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP",
                                  "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW", "en_US"};
const FontSize kSizes[] = {FS_SMALL, FS_MIDDLE, FS_LARGE};

const char* sizeName(FontSize size)
{
    return size == FS_SMALL ? "small" : size == FS_MIDDLE ? "middle" : "large";
}

// The text as drawn: "&&" is one ampersand, a single one marks a shortcut.
QString shown(QString text)
{
    text.replace("&&", QChar(0x1));
    text.remove('&');
    text.replace(QChar(0x1), '&');
    return text;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int most = 0;
    for (const QString& line : text.split('\n'))
        most = std::max(most, fm.horizontalAdvance(line));
    return most;
}

struct Need {
    int width = 0, height = 0; // what the text takes
    QRect room;                // where it is drawn
};

// The height of a line's ink less one pixel: the font's line height keeps
// room for accents and descenders the words may not have, and a glyph of a
// fallback font (Arabic under a Latin font) may stand a pixel above the
// line's own font, drawn as an antialiased edge.
int inkHeight(const QFontMetrics& fm, const QString& text)
{
    QString oneLine = text;
    oneLine.replace('\n', ' ');
    return fm.tightBoundingRect(oneLine).height() - 1;
}

// A label's text in its contents rectangle (less its margin): a wrapped or
// rich text as Qt lays it out in the label (its height for its width), a
// plain line by its advance and its ink.
Need labelNeed(const QLabel* l)
{
    Need n;
    const int m = l->margin();
    n.room = l->contentsRect().adjusted(m, m, -m, -m);
    // The label's own heights count its frame and contents margins too.
    const int around = l->height() - n.room.height();
    const QString text = l->text();
    const bool rich =
        l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const QFontMetrics fm = l->fontMetrics();
    if (rich) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(l->font());
        doc.setHtml(text);
        if (l->wordWrap())
            doc.setTextWidth(n.room.width());
        n.width = int(std::ceil(doc.idealWidth()));
        n.height = (l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height()) - around;
        return n;
    }
    if (l->wordWrap()) {
        n.width = fm.boundingRect(n.room, int(l->alignment()) | Qt::TextWordWrap, text).width();
        n.height = l->heightForWidth(l->width()) - around;
        return n;
    }
    n.width = widest(fm, text);
    const int lines = text.count('\n') + 1;
    n.height = (lines - 1) * fm.lineSpacing() + inkHeight(fm, text);
    return n;
}

Need buttonNeed(const QAbstractButton* b, QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
    }
    Need n;
    n.room = b->style()->subElementRect(contents, &opt, b);
    // A push button's words keep clear of its border (1 pixel) by 5 pixels
    // at least, whatever padding its style gives.
    if (contents == QStyle::SE_PushButtonContents)
        n.room &= b->rect().adjusted(6, 0, -6, 0);
    const QFontMetrics fm = b->fontMetrics();
    n.width = widest(fm, shown(b->text())) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    n.height = b->text().count('\n') * fm.lineSpacing() + inkHeight(fm, shown(b->text()));
    return n;
}

// What each widget of `root` that shows a text of its own lacks to show it
// whole, one line each.
QStringList cutTexts(QWidget* root)
{
    QStringList out;
    const auto report = [&](QWidget* w, const QString& text, const Need& n) {
        if (n.width <= n.room.width() && n.height <= n.room.height())
            return;
        out << QString("%1 \"%2\" (%3): needs %4 x %5, has %6 x %7 (widget %8 x %9, its hint %10 x %11)")
                   .arg(w->metaObject()->className(), text.simplified().left(60), w->objectName())
                   .arg(n.width)
                   .arg(n.height)
                   .arg(n.room.width())
                   .arg(n.room.height())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->sizeHint().width())
                   .arg(w->sizeHint().height());
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != root->window() || w->width() <= 0)
            continue;
        w->ensurePolished();
        // Picture buttons draw no text of their own.
        if (qobject_cast<ImgExpandBtn*>(w) || qobject_cast<ImgRdoBtn*>(w))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty())
                report(w, l->text(), labelNeed(l));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (!b->text().isEmpty())
                report(w, b->text(), buttonNeed(b, QStyle::SE_PushButtonContents));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if (!c->text().isEmpty())
                report(w, c->text(), buttonNeed(c, QStyle::SE_CheckBoxContents));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (!r->text().isEmpty())
                report(w, r->text(), buttonNeed(r, QStyle::SE_RadioButtonContents));
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            opt.editable = box->isEditable();
            opt.frame = box->hasFrame();
            opt.currentText = box->currentText();
            opt.subControls = QStyle::SC_All;
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            const QFontMetrics fm = box->fontMetrics();
            for (int i = 0; i < box->count(); ++i) {
                Need n;
                n.room = field;
                n.width = fm.horizontalAdvance(box->itemText(i)) +
                          (box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4);
                n.height = inkHeight(fm, box->itemText(i));
                report(w, box->itemText(i), n);
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            auto* edit = spin->findChild<QLineEdit*>();
            if (!edit)
                continue;
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = edit->contentsRect();
            opt.lineWidth = 0;
            Need n;
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps 2 pixels on each side of its text.
            n.room =
                edit->style()
                    ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                    .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
            n.width = edit->fontMetrics().horizontalAdvance(edit->text());
            n.height = inkHeight(edit->fontMetrics(), edit->text());
            report(w, edit->text(), n);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Need n;
            n.room = group->rect();
            n.width = group->fontMetrics().horizontalAdvance(shown(group->title()));
            n.height = inkHeight(group->fontMetrics(), group->title());
            report(w, group->title(), n);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Need n;
                n.room = tabs->tabRect(i).adjusted(2, 0, -2, 0);
                n.width = tabs->fontMetrics().horizontalAdvance(shown(tabs->tabText(i)));
                n.height = inkHeight(tabs->fontMetrics(), tabs->tabText(i));
                report(w, tabs->tabText(i), n);
            }
        }
    }
    return out;
}

} // namespace

class TextFitWindowGl : public EditToolsGl {
protected:
    void SetUp() override
    {
        // The program's own look: its style sheet sets the buttons' and
        // boxes' borders and padding, the room their words have.
        qApp->setStyleSheet(Application::styleSheet);
        EditToolsGl::SetUp();
    }
    void TearDown() override
    {
        Singleton<ConfigMgr>::instance()->m_language = "en_US";
        TextMgr::retranslate();
        ui()->setFontSize(FS_MIDDLE, nullptr);
        settle();
        EditToolsGl::TearDown();
        qApp->setStyleSheet(QString());
    }

    void measure(const QString& place, QWidget* root)
    {
        settle();
        for (const QString& cut : cutTexts(root))
            cuts << QString("%1 %2 %3: %4").arg(language, sizeName(size), place, cut);
        ++measured;
    }
    // The window with the panel, in the languages and the size the
    // screenshots are for.
    void picture(const QString& place)
    {
        if (size == FS_MIDDLE && (language == "en_US" || language == "de_DE" || language == "zh_CN"))
            shoot(QString("%1-%2").arg(place, language));
    }
    // A tool of the edit menu with its panel open (two clicks on its button).
    void openTool(ImgExpandBtn* btn)
    {
        if (!btn->isChecked())
            click(btn);
        if (!menu->panelOf(btn)->isVisible())
            click(btn);
        settle();
    }
    // A change of font size resizes the window; the scene takes the view's
    // new size when it next draws, and a click before would miss the model.
    void waitForViewSize()
    {
        const QWidget* view = window->view()->viewport();
        EXPECT_TRUE(waitFor([&] {
            int port[4];
            graph::Singleton<graph::Scene>::instance()->getViewport(port);
            return port[2] == view->width() && port[3] == view->height();
        })) << view->width()
            << " x " << view->height();
        settle();
        // The overlay follows the view, also when a smaller font size shrank both.
        EXPECT_EQ(overlay->size(), view->size());
    }
    // A dialog shown without its modal loop, measured, hidden.
    void measureDialog(const QString& place, QWidget* dialog)
    {
        dialog->show();
        // The panels over the 3D view are drawn by the view, not windows.
        if (dialog->isWindow() && !dialog->graphicsProxyWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << place.toStdString();
        }
        measure(place, dialog);
        if (size == FS_MIDDLE && (language == "en_US" || language == "de_DE" || language == "zh_CN"))
            apptest::saveScreen(dialog, QString("%1-%2").arg(place, language));
        dialog->hide();
    }

    QString language;
    FontSize size = FS_MIDDLE;
    QStringList cuts;
    int measured = 0;
};

TEST_F(TextFitWindowGl, EveryPanelAndDialogShowsItsWholeTextInEveryLanguageAndSize)
{
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(box);
    ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
    OverlayMenu* over = overlay;

    // The dialogs, built once; each follows the language and the font size.
    QString intro = "Changes";
    UpdateInfoDlg offer(window.get(), intro, "9.9.9");
    FeedbackProgDlg progress(window.get());
    InputDlg name(window.get(), "New Profile", TextMgr::get_append_colon(TI_271_LANGUAGE), "profile",
                  Qt::WindowCloseButtonHint);
    OglExceptDlg glWarning(window.get());
    LHeightEditDlg heights(window.get());
    SupportEditDlg supportEdit(window.get());
    ContactUsDlg contact(window.get());
    const std::vector<std::pair<const char*, QWidget*>> dialogs = {
        {"preferences", window->prefDlg()},
        {"auto-layout", window->autoLayoutDlg()},
        {"extract-shell", window->extractShellDlg()},
        {"overhang", window->overhangPrefDlg()},
        {"connect", window->connectDlg()},
        {"slice", window->sliceDlg()},
        {"machine", window->mSelectDlg()},
        {"support-options", over->supportOptDlg()},
        {"hole-options", over->makeHoleOptDlg()},
        {"bracket-options", over->bracketOptDlg()},
        {"support-editor", &supportEdit},
        {"layer-heights", &heights},
        {"about", window->aboutDlg()},
        {"contact", &contact},
        {"feedback", window->feedbackDlg()},
        {"feedback-progress", &progress},
        {"profile-name", &name},
        {"opengl-warning", &glWarning},
        {"update-offer", &offer},
        {"file-list", window->fileListDlg()},
    };

    for (const char* code : kLanguages) {
        language = code;
        cfg->m_language = language;
        TextMgr::retranslate();
        settle();
        for (FontSize s : kSizes) {
            size = s;
            SCOPED_TRACE(QString("%1 %2").arg(language, sizeName(size)).toStdString());
            ui()->setFontSize(size, nullptr);
            settle();

            // The edit tools: the hint with nothing picked, then each panel.
            ui()->setUiMode(UM_EDIT_MODEL, nullptr);
            mgr->clearPickedModel();
            settle();
            openTool(menu->moveBtn());
            measure("hint", menu->moveDlg());
            // The hint's panel may lie over the middle of a narrow view.
            click(menu->moveBtn());
            ASSERT_FALSE(menu->moveDlg()->isVisible());
            waitForViewSize();
            pick(box);
            const std::pair<const char*, ImgExpandBtn*> tools[] = {{"view", menu->viewBtn()},
                                                                   {"move", menu->moveBtn()},
                                                                   {"rotate", menu->rotateBtn()},
                                                                   {"scale", menu->scaleBtn()},
                                                                   {"cut", menu->cutBtn()}};
            for (const auto& tool : tools) {
                openTool(tool.second);
                measure(tool.first, menu->panelOf(tool.second));
                picture(tool.first);
            }
            click(menu->cutBtn()); // closes the open panel
            measure("edit-mode", over);
            measure("status-bar", window->statusBar());

            // The other modes' buttons, captions and panels.
            const std::pair<const char*, UiMode> modes[] = {{"support-mode", UM_SUPPORT},
                                                            {"hole-mode", UM_MAKE_HOLE},
                                                            {"multi-level-mode", UM_BRACKET},
                                                            {"layer-height-mode", UM_VAR_LAYER_HEIGHT}};
            for (const auto& mode : modes) {
                ui()->setUiMode(mode.second, nullptr);
                settle();
                measure(mode.first, over);
                picture(mode.first);
            }
            ui()->setUiMode(UM_BRACKET, nullptr);
            measureDialog("layer-operations", over->stackLayerDlg());
            ui()->setUiMode(UM_EDIT_MODEL, nullptr);
            settle();
            measureDialog("printer-status", over->mStatusDlg());

            for (const auto& d : dialogs)
                measureDialog(d.first, d.second);
        }
    }
    EXPECT_EQ(measured, 13 * 3 * (5 + 1 + 2 + 4 + 2 + int(dialogs.size())));
    EXPECT_TRUE(cuts.isEmpty()) << cuts.size() << " texts do not fit:\n"
                                << cuts.mid(0, 300).join('\n').toStdString();
}
