// Every dialog of the program opened over the main window as a person opens
// it: the keyboard is on its first input field, or on its default button
// where it has none, never on a title bar's button; typing into a field
// keeps the dialog open and the text in the field.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "AboutDlg.h"
#include "AdDlg.h"
#include "AutoLayoutDlg.h"
#include "ConnectDlg.h"
#include "ContactUsDlg.h"
#include "EditToolsTestKit.h"
#include "ExtractShellDlg.h"
#include "FeedbackDlg.h"
#include "FeedbackProgDlg.h"
#include "FileListDlg.h"
#include "ImgViewDlg.h"
#include "InputDlg.h"
#include "LHeightEditDlg.h"
#include "MainWndPtr.h"
#include "MsgDlg.h"
#include "MSelectDlg.h"
#include "OglExceptDlg.h"
#include "OnlineTestKit.h"
#include "OverhangPrefDlg.h"
#include "PrefDlg.h"
#include "SliceDlgDLP.h"
#include "SmtpTestServer.h"
#include "StackLayerDlg.h"
#include "SupportEditDlg.h"
#include "TitleBar.h"
#include "UpdateInfoDlg.h"

using namespace edittest;

namespace {

// The widgets a person types into or picks a value in.
bool isInputField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// What Tab reaches in the dialog, in order.
QList<QWidget*> tabOrder(QWidget* dialog)
{
    QList<QWidget*> out;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (w->window() == dialog && w->isEnabled() && w->isVisibleTo(dialog) && (w->focusPolicy() & Qt::TabFocus))
            out << w;
    }
    return out;
}

// The first input field in tab order; else the default button (Qt makes the
// first auto-default one the default when none is); else the dialog.
QWidget* expectedFocus(QWidget* dialog)
{
    const QList<QWidget*> order = tabOrder(dialog);
    for (QWidget* w : order)
        if (isInputField(w))
            return w;
    for (QWidget* w : order)
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isDefault())
            return w;
    for (QWidget* w : order)
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->autoDefault())
            return w;
    return dialog;
}

QString describe(const QWidget* w)
{
    if (!w)
        return "nothing";
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    return QString("%1 \"%2\" %3").arg(w->metaObject()->className(), w->objectName(), text);
}

// The text a field shows.
QString fieldText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        return c->currentText();
    return QString();
}

} // namespace

class DialogFocusWindowGl : public EditToolsGl {
protected:
    void TearDown() override
    {
        apptest::clearModalAnswers();
        EditToolsGl::TearDown();
    }

    struct Row {
        const char* what;
        // Opens the dialog as the program does; returns once it has closed
        // (modal) or is shown (the others).
        std::function<void()> open;
        // The widget that must have the keyboard; null: by the rule.
        std::function<QWidget*(QWidget*)> focus;
        // Types "a b" into it: a text field keeps it, the dialog stays open.
        bool type = false;
        // Shown without a modal loop: checked once `open` returns, then hidden.
        std::function<QWidget*()> shown;
    };

    // Checks the dialog while it is open.
    void check(const Row& row, QWidget* dialog)
    {
        SCOPED_TRACE(row.what);
        checked << row.what;
        ASSERT_TRUE(dialog);
        QWidget* expected = row.focus ? row.focus(dialog) : expectedFocus(dialog);
        ASSERT_TRUE(expected);
        EXPECT_EQ(dialog->focusWidget(), expected)
            << describe(dialog->focusWidget()).toStdString() << " instead of " << describe(expected).toStdString();
        for (TitleBar* bar : dialog->findChildren<TitleBar*>())
            for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
                EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << "a title bar button takes the keyboard";
        if (!row.type)
            return;
        dialog->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == dialog; }));
        QWidget* field = QApplication::focusWidget();
        ASSERT_EQ(field, expected);
        QTest::keyClicks(field, "a b");
        settle();
        EXPECT_TRUE(dialog->isVisible()) << "typing closed the dialog";
        EXPECT_TRUE(fieldText(field).contains("a b")) << fieldText(field).toStdString();
        shoot(QString("typed-%1").arg(checked.size()));
    }

    // Opens each dialog of the table and checks it; modal ones are answered
    // by closing them once checked.
    void run(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            std::printf("dialog: %s\n", row.what);
            if (row.shown) {
                row.open();
                settle();
                QWidget* dialog = row.shown();
                check(row, dialog);
                if (dialog)
                    dialog->hide();
                continue;
            }
            auto seen = apptest::answerModal([this, &row](QWidget* d) {
                check(row, d);
                if (auto* dlg = qobject_cast<QDialog*>(d))
                    dlg->reject();
                else
                    d->close();
            });
            row.open();
            settle();
            if (!seen->answered) {
                ADD_FAILURE() << row.what << ": no dialog opened";
                apptest::clearModalAnswers();
            }
        }
    }

    // A menu entry of the window, as its click triggers it.
    std::function<void()> entry(int textId)
    {
        return [this, textId] {
            QAction* act = window->action(textId);
            ASSERT_TRUE(act) << textId;
            ASSERT_TRUE(act->isEnabled()) << TextMgr::text(TextId(textId)).toStdString();
            act->trigger();
        };
    }
    // A dialog's own exec, after the test's queued answer.
    static std::function<void()> exec(QDialog* dialog)
    {
        return [dialog] { dialog->exec(); };
    }

    QStringList checked;
};

TEST_F(DialogFocusWindowGl, EveryDialogOpensWithTheKeysOnItsFirstField)
{
    const ModelPtr box = loadBox("box.stl", 20, 20, 10);
    ASSERT_TRUE(box);
    pick(box);
    OverlayMenu* over = window->overlayMenu();
    apptest::SmtpTestServer smtp;
    onlinetest::ScopedDeploy deploy("[feedback]\nmailbox=feedback@example.org\npassword=pw\nhost=127.0.0.1\nport=" +
                                    QByteArray::number(smtp.port()) + "\nallowPlainLogin=true\n[update]\n");
    // Made after the deployment settings, which the window's own read when
    // it was built.
    FeedbackDlg feedbackForm(window.get());
    FeedbackDlg* feedback = &feedbackForm;
    auto first = [](QWidget* d) { return d->findChildren<QLineEdit*>().value(0); };

    QString intro = "Changes";
    UpdateInfoDlg offer(window.get(), intro, "9.9.9");
    FeedbackProgDlg progress(window.get());
    InputDlg name(window.get(), "New Profile", "Name:", "profile", Qt::WindowCloseButtonHint);
    OglExceptDlg glWarning(window.get());
    LHeightEditDlg heights(window.get());
    SupportEditDlg supportEdit(window.get());
    AdDlg ad(window.get());
    ImgViewDlg viewer(window.get());

    const std::vector<Row> rows = {
        {"File > Preferences", entry(TI_19_PREFERENCES), {}, false, {}},
        {"Edit > Auto Layout All", entry(TI_53_AUTO_LAYOUT_ALL), {}, false, {}},
        {"Edit > Extract Shell", entry(TI_61_EXTRACT_SHELL), {}, false, {}},
        {"View > Set Overhang Threshold", entry(TI_80_SET_OVERHANG_THRESHOLD), {}, false, {}},
        {"Print > Connect Machine", exec(window->connectDlg()), {}, false, {}},
        {"Print > Print (the slice dialog)", entry(TI_64_PRINT), {}, false, {}},
        {"the machine question", exec(window->mSelectDlg()), {}, false, {}},
        {"the support options", exec(over->supportOptDlg()), {}, false, {}},
        {"the hole options", exec(over->makeHoleOptDlg()), {}, false, {}},
        {"the bracket options", exec(over->bracketOptDlg()), {}, false, {}},
        {"the support editor", exec(&supportEdit), {}, false, {}},
        {"the layer heights", exec(&heights), {}, false, {}},
        {"Help > About", entry(TI_7_ABOUT_QUENDRALIX), [](QWidget* d) { return d; }, false, {}},
        {"Help > Contact Us", entry(TI_84_CONTACT_US), [](QWidget* d) { return d; }, false, {}},
        // Without update servers: one box says so, its OK has the keys.
        {"Help > Check for Updates", entry(TI_10_CHECK_FOR_UPDATES),
         [](QWidget* d) { return d->findChild<QPushButton*>(); }, false, {}},
        {"a profile's name", [&] { name.exec(); }, first, true, {}},
        {"the OpenGL warning", [&] { glWarning.QDialog::exec(); }, {}, false, {}},
        {"a newer version", exec(&offer), {}, false, {}},
        // Shown by the feedback form while it sends (closing it asks first).
        {"the feedback being sent", [&] { progress.show(); }, [](QWidget* d) { return d; }, false,
         [&] { return &progress; }},
        {"an advertisement", [&] { ad.QDialog::exec(); }, [](QWidget* d) { return d; }, false, {}},
        // A question with three answers, as File > New Project asks it.
        {"the save question", [] { MsgDlg::question2(MainWndPtr::s_ptr, "Save changes?"); }, {}, false, {}},
        {"File > File List", entry(TI_45_FILE_LIST), {}, false, [this] { return window->fileListDlg(); }},
        {"the layer operations", [over] { over->stackLayerDlg()->show(); }, {}, false,
         [over] { return over->stackLayerDlg(); }},
        {"the layer viewer", [&] { viewer.show(); }, {}, false, [&] { return &viewer; }},
    };
    run(rows);

    // Help's feedback form: the connection check's box (nothing to type
    // into), then the form, whose title field takes what is typed.
    auto checking = apptest::answerModal([](QWidget*) {});
    auto form = apptest::answerModal([&](QWidget* d) {
        check({"Help > Feedback", {}, [feedback](QWidget*) { return feedback->m_titleEdit; }, true, {}}, d);
        static_cast<QDialog*>(d)->reject();
    });
    feedback->exec();
    ASSERT_TRUE(waitFor([&] { return form->answered; }));
    EXPECT_TRUE(checking->answered);
    EXPECT_EQ(checked.size(), int(rows.size()) + 1);
}

// A button over the 3D view that was clicked keeps no keyboard: Space and
// Return typed over the view after a click on a model open no dialog again
// (Print, Load) and turn the model no further (a Rotate step). The slice
// dialog opened from the overlay still has the keys on its first field, and
// Tab walks its fields as before.
TEST_F(DialogFocusWindowGl, KeysOverTheViewDoNotPressAButtonClickedBefore)
{
    const ModelPtr box = loadBox("box.stl", 40, 10, 10);
    ASSERT_TRUE(box);
    OverlayMenu* over = window->overlayMenu();
    // Clicks as the display delivers them (only those move the keyboard),
    // at a point of the view.
    auto clickAt = [this](QPoint pos) {
        QTest::mouseClick(window->view()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        settle();
    };
    auto clickOn = [&](QWidget* w) { clickAt(inView(w)); };
    auto pickBox = [&] {
        clickAt(overCentre(box));
        EXPECT_TRUE(box->isPicked());
    };
    // Keys go where the window sends them: to its focus widget.
    auto typeOverView = [this] {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            QWidget* target = window->focusWidget() ? window->focusWidget() : window.get();
            QTest::keyClick(target, key);
            settle();
        }
    };
    auto closeAny = [](QWidget* d) {
        if (auto* dlg = qobject_cast<QDialog*>(d))
            dlg->reject();
        else
            d->close();
    };

    QWidget* sliceFocus = nullptr;
    QList<QWidget*> sliceOrder;
    QWidget* afterTab = nullptr;
    const struct {
        const char* what;
        QAbstractButton* button;
        apptest::ModalAction cancel;
    } cases[] = {
        {"Print", over->printBtn(),
         [&](QWidget* d) {
             sliceOrder = tabOrder(d);
             sliceFocus = d->focusWidget();
             EXPECT_EQ(sliceFocus, expectedFocus(d)) << describe(sliceFocus).toStdString();
             QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
             afterTab = d->focusWidget();
             shoot("slice-dialog-after-tab");
             static_cast<QDialog*>(d)->reject();
         }},
        {"Load", over->loadBtn(), apptest::pressKey(Qt::Key_Escape)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cancelled = apptest::answerModal(c.cancel);
        clickOn(c.button);
        ASSERT_TRUE(waitFor([&] { return cancelled->answered; })) << "the button opened nothing";
        pickBox();
        auto opened = apptest::answerModal(closeAny);
        typeOverView();
        EXPECT_FALSE(opened->answered) << "the keys opened \"" << opened->title.toStdString() << "\" again";
        apptest::clearModalAnswers();
    }
    ASSERT_TRUE(sliceFocus && isInputField(sliceFocus)) << describe(sliceFocus).toStdString();
    ASSERT_GE(sliceOrder.size(), 2);
    EXPECT_EQ(afterTab, sliceOrder.value(sliceOrder.indexOf(sliceFocus) + 1)) << describe(afterTab).toStdString();

    // A step of the Rotate panel, then the keys over the view: one step only.
    ImgExpandBtn* rotate = menu->rotateBtn();
    if (!rotate->isChecked())
        click(rotate);
    if (!menu->rotateDlg()->isVisible())
        click(rotate);
    ASSERT_TRUE(menu->rotateDlg()->isVisible());
    pickBox();
    const float before = box->aabb().max.z - box->aabb().min.z;
    clickOn(menu->rotateDlg()->xPlusBtn());
    const float turned = box->aabb().max.z - box->aabb().min.z;
    ASSERT_GT(turned, before + 1) << "the step turned the box";
    pickBox();
    auto opened = apptest::answerModal(closeAny);
    typeOverView();
    EXPECT_NEAR(box->aabb().max.z - box->aabb().min.z, turned, 0.01) << "the keys turned it again";
    EXPECT_FALSE(opened->answered);
    shoot("keys-over-the-view");
}
