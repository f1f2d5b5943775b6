// The message box statics and the input dialog, run modally and answered as a
// user would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "AppTestModal.h"
#include "ImgPushBtn.h"
#include "InputDlg.h"
#include "KitTestKit.h"
#include "MsgDlg.h"
#include "TitleBar.h"

using apptest::answerModal;
using apptest::clickButton;
using apptest::ModalAction;
using apptest::pressKey;

namespace {

// The title bar's close button (the last of its three).
ModalAction clickCloseButton()
{
    // Fails the test unless the dialog's TitleBar holds exactly three ImgPushBtn children, then
    // clicks the last one found; the ASSERT macros return only from this lambda, not from the
    // test.
    return [](QWidget* dialog) {
        TitleBar* bar = dialog->findChild<TitleBar*>();
        ASSERT_NE(bar, nullptr);
        const QList<ImgPushBtn*> buttons = bar->findChildren<ImgPushBtn*>();
        ASSERT_EQ(buttons.size(), 3);
        QTest::mouseClick(buttons.last(), Qt::LeftButton);
    };
}

// Runs `first`, then `then`, on the dialog.
ModalAction both(ModalAction first, ModalAction then)
{
    // Captures both actions by value, so the returned action outlives the caller's arguments; a
    // fatal failure inside `first` returns from `first` alone, so `then` still runs and the dialog
    // still gets its answer.
    return [first, then](QWidget* dialog) {
        first(dialog);
        then(dialog);
    };
}

// Takes the first label that wraps its words as the message label; returns nullptr when none does.
QLabel* messageLabel(QWidget* dialog)
{
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->wordWrap())
            return l;
    }
    return nullptr;
}

} // namespace

// Every static: its title, its buttons, and the result of each way out.
TEST(MsgDlg, StaticsShowTheirTitleAndButtonsAndReturnTheAnswer)
{
    // Serves as the parent passed to every static, so each case can check that the dialog was
    // created under it.
    QWidget main;
    struct Case {
        const char* name;
        std::function<int()> open; // -1 for the statics without a result
        QString title;
        QStringList buttons;
    };
    // Each case opens one static; statics that return nothing yield -1 so the loop below skips the
    // result check. The expected title shows each default when none is passed, e.g. question,
    // question2 and question3 all fall back to Information.
    const Case cases[] = {
        {"critical", [&] { MsgDlg::critical(&main, "Disk full"); return -1; }, "Error", {"OK"}},
        {"error", [&] { MsgDlg::error(&main, "Disk full"); return -1; }, "Error", {"OK"}},
        {"information", [&] { MsgDlg::information(&main, "Disk full"); return -1; }, "Information", {"OK"}},
        {"information with title", [&] { MsgDlg::information(&main, "Slicing", "Disk full"); return -1; }, "Slicing",
         {"OK"}},
        {"warning", [&] { MsgDlg::warning(&main, "Disk full"); return -1; }, "Warning", {"OK"}},
        {"question", [&] { return MsgDlg::question(&main, "Disk full"); }, "Information", {"Yes", "No"}},
        {"question2", [&] { return MsgDlg::question2(&main, "Disk full"); }, "Information", {"Yes", "No", "Cancel"}},
        {"question3", [&] { return MsgDlg::question3(&main, "Disk full", "Keep", "Drop", "Later"); }, "Information",
         {"Keep", "Drop", "Later"}},
        {"showMsg", [&] { return MsgDlg::showMsg(&main, "Printer", "Disk full", "Retry", "Stop", ""); }, "Printer",
         {"Retry", "Stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Way {
            QString name;
            ModalAction action;
            int result;
        };
        std::vector<Way> ways;
        // Clicking the i-th button must return i: for question3, Keep gives 0, Drop 1 and Later 2.
        for (int i = 0; i < c.buttons.size(); ++i) ways.push_back({c.buttons[i], clickButton(c.buttons[i]), i});
        // Escape and the title bar's close button must both return 2: the third button's index for
        // question2 and question3, past the last button for question and showMsg, and unchecked
        // for the statics that give -1.
        ways.push_back({"Escape", pressKey(Qt::Key_Escape), 2});
        ways.push_back({"close button", clickCloseButton(), 2});
        for (const Way& way : ways) {
            SCOPED_TRACE(qPrintable(way.name));
            QWidget* parent = nullptr;
            // The action is registered before the static is called, because the static runs the
            // dialog modally and returns only after the action has answered it; the extra first
            // step records the dialog's parent.
            auto seen = answerModal(both([&parent](QWidget* d) { parent = d->parentWidget(); }, way.action));
            const int result = c.open();
            ASSERT_TRUE(seen->answered);
            EXPECT_EQ(seen->className, "TitleDlg");
            EXPECT_EQ(seen->title, c.title);
            // The labels are expected in this order: the title text, then the message.
            EXPECT_EQ(seen->labels, (QStringList{c.title, "Disk full"}));
            EXPECT_EQ(seen->buttons, c.buttons);
            EXPECT_EQ(parent, &main);
            if (result != -1) {
                EXPECT_EQ(result, way.result);
            }
        }
    }
}

TEST(MsgDlg, MessageWidthFollowsTheTextWithinLimits)
{
    const QString longText = QString("The printer reported an error while the file was sent. ").repeated(6);
    struct Case {
        QString text;
        int width;
        bool wraps;
    };
    // A short text keeps the minimum width of 300 on one line; six repeats of a long sentence
    // reach the 640 cap and wrap.
    const Case cases[] = {{"Done.", 300, false}, {longText, 640, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.text.left(10)));
        int width = 0;
        int lines = 0;
        answerModal(both(
            [&](QWidget* d) {
                QLabel* label = messageLabel(d);
                ASSERT_NE(label, nullptr);
                width = label->width();
                // Counts lines by integer division of the label height by the line spacing; e.g. a
                // height of 34 with spacing 17 gives 2, so any height under two spacings counts as
                // one line.
                lines = label->height() / label->fontMetrics().lineSpacing();
                // The screen is saved while the dialog is still open, before the OK click closes
                // it.
                apptest::saveScreen(d, c.wraps ? "long" : "short");
            },
            clickButton("OK")));
        MsgDlg::information(nullptr, c.text);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(lines > 1, c.wraps) << lines;
    }
    // A medium text gets its own width, padded.
    const QString medium = "A message a little longer than the narrowest box would hold on one line";
    int width = 0;
    int textWidth = 0;
    answerModal(both(
        [&](QWidget* d) {
            width = messageLabel(d)->width();
            textWidth = messageLabel(d)->fontMetrics().boundingRect(medium).width();
        },
        clickButton("OK")));
    MsgDlg::warning(nullptr, medium);
    // These bounds are the two limits minus the 16-pixel padding (300 - 16 and 640 - 16), so the
    // text falls strictly between them and the expected width is neither clamp.
    ASSERT_GT(textWidth, 284);
    ASSERT_LT(textWidth, 624);
    EXPECT_EQ(width, textWidth + 16);
}

TEST(MsgDlg, ShowMsgWithTwoEmptyTextsHasOneButtonAndQuestionOnScreen)
{
    // With the second and third button texts empty only one button is built, and clicking it
    // returns its index 0.
    auto one = answerModal(clickButton("Go"));
    EXPECT_EQ(MsgDlg::showMsg(nullptr, "Start", "Ready to print.", "Go", "", ""), 0);
    EXPECT_EQ(one->buttons, QStringList{"Go"});

    // question2 answered with No returns 1, the index of the second of its three buttons.
    auto shot = answerModal(both([](QWidget* d) { apptest::saveScreen(d, "question"); }, clickButton("No")));
    EXPECT_EQ(MsgDlg::question2(nullptr, "Save changes to this file before closing?"), 1);
    EXPECT_TRUE(shot->answered);
}

TEST(MsgDlg, TextsFollowTheLanguage)
{
    // Translations are installed and the language switched before the dialogs are built, so their
    // default title and button texts come out in German.
    kittest::installTestTranslations();
    kittest::switchLanguage("de_DE");
    auto seen = answerModal(clickButton("Nein"));
    EXPECT_EQ(MsgDlg::question(nullptr, "?"), 1);
    EXPECT_EQ(seen->buttons, (QStringList{"Ja", "Nein"}));
    // Return answers the one-button critical dialog, which gives back no result; only its
    // translated title is checked.
    auto error = answerModal(pressKey(Qt::Key_Return));
    MsgDlg::critical(nullptr, "!");
    EXPECT_EQ(error->title, "Fehler");
}

namespace {

QLineEdit* editOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// Matches the exact visible text, so a translated or differently cased label does not match;
// nullptr when no button matches.
QPushButton* buttonOf(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Types into the line edit as from the keyboard, one key per character
// (letters outside Latin-1 as text of an unnamed key).
void type(QLineEdit* edit, const QString& text)
{
    // Characters below 0x80 are sent as key clicks of that character; any other is sent as a key
    // event of Qt::Key_unknown carrying the character as its text, so the line edit still inserts
    // it.
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

TEST(InputDlg, OkNeedsTextAndTheValueIsTrimmed)
{
    // An initial text of only spaces is trimmed to empty before the dialog shows, so OK starts
    // disabled.
    InputDlg dlg(nullptr, "New support profile", "Profile name", "   ");
    EXPECT_TRUE(editOf(&dlg)->text().isEmpty()) << "the initial text is trimmed";
    std::vector<bool> okEnabled;
    // Records OK's enabled state three times: on opening, after typing only spaces, and after
    // typing real text; the expected false, false, true shows that whitespace alone does not count
    // as text.
    answerModal([&](QWidget* d) {
        QLineEdit* edit = editOf(d);
        QPushButton* ok = buttonOf(d, "OK");
        okEnabled.push_back(ok->isEnabled());
        type(edit, "   ");
        okEnabled.push_back(ok->isEnabled());
        type(edit, "Fine tips ");
        okEnabled.push_back(ok->isEnabled());
        apptest::saveScreen(d, "input");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(dlg.exec(), 1);
    EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, true}));
    // The value given back drops the trailing space typed after "Fine tips".
    EXPECT_EQ(dlg.textValue(), "Fine tips");
    EXPECT_EQ(editOf(&dlg)->minimumWidth(), 320);

    // The same dialog object runs a second time; Cancel makes exec return 0.
    answerModal(clickButton("Cancel"));
    EXPECT_EQ(dlg.exec(), 0);
}

// Names that can be file names within a byte limit: the initial text is
// cleaned to fit, and the field refuses what would break either rule.
TEST(InputDlg, FileNameTextRefusesForbiddenCharactersAndBytesOverTheLimit)
{
    struct Case {
        const char* name;
        QString initial;
        int limit;
        QString shown;   // after cleaning
        QString typed;   // then typed key by key
        QString result;  // the name given back
    };
    // Worked cases: "a:b*c" loses ':' and '*' to "abc", then is cut to 2 bytes as "ab", after
    // which '?' is refused as forbidden and 'x' as a third byte. With limit 5, "abcd" plus the
    // two-byte letter would need 6 bytes, so the letter is refused whole and 'e' makes exactly 5;
    // "ab" plus the three-byte letter makes exactly 5, so 'x' is refused.
    const Case cases[] = {
        {"colon and star out, cut to two bytes", "a:b*c", 2, "ab", "?x", "ab"},
        {"question mark refused", "name", 10, "name", "?\\/<x|", "namex"},
        {"every forbidden character cleaned", "a\\b/c:d*e?f\"g<h>i|j", 40, "abcdefghij", "", "abcdefghij"},
        {"nul cleaned", QString("ab") + QChar(0) + "c", 10, "abc", "", "abc"},
        {"two-byte letter over the limit refused whole", "abcd", 5, "abcd", QString::fromUtf8("\xc3\xa9") + "e",
         "abcde"},
        {"three-byte letter fits exactly", "ab", 5, "ab", QString::fromUtf8("\xe2\x82\xac") + "x",
         QString::fromUtf8("ab\xe2\x82\xac")},
        {"letters cut whole from the end", QString::fromUtf8("a\xc3\xa9\xf0\x9f\x98\x80") + "b", 4,
         QString::fromUtf8("a\xc3\xa9"), "", QString::fromUtf8("a\xc3\xa9")},
    };
    // In the last case 'a' and the two-byte letter fill 3 of the 4 bytes; the letter after them
    // does not fit in the one byte left, so it is cut whole together with the 'b' that follows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        auto seen = answerModal([&](QWidget* d) {
            QLineEdit* edit = editOf(d);
            shown = edit->text();
            // Moves the cursor to the end without selecting, so the typed keys append to the
            // cleaned text instead of replacing it.
            edit->end(false);
            type(edit, c.typed);
            QTest::mouseClick(buttonOf(d, "OK"), Qt::LeftButton);
        });
        EXPECT_EQ(InputDlg::getFileNameText(nullptr, "New profile", "Name", c.initial, c.limit), c.result);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(seen->title, "New profile");
    }
    // Escape cancels, and the static then returns a null QString even though the field held
    // "kept".
    answerModal(pressKey(Qt::Key_Escape));
    EXPECT_EQ(InputDlg::getFileNameText(nullptr, "New profile", "Name", "kept", 10), QString());
}
