// The support edit dialog over the real scene: automatic supports made by
// the task thread, supports picked through the facade as the Edit tool's
// clicks pick them, the dialog answered with clicks and keys, and the result
// read back from the supports themselves.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QTest>

#include <algorithm>

#include "AppTestModal.h"
#include "DialogDriveKit.h"
#include "GraphMgrTestKit.h"
#include "Support.h"
#include "SupportEditDlg.h"
#include "SupportOptDlgDLP.h"
#include "SupportSlnMgr.h"
#include "TaskGenSupport.h"
#include "TaskMgr.h"
#include "TextMgr.h"
#include "UiStateMgr.h"
#include "WindowTestKit.h"

namespace {

using namespace facadetest;
using apptest::answerModal;
using apptest::clickButton;
using dlgdrive::clickBox;
using dlgdrive::clickTab;
using dlgdrive::spin;
using dlgdrive::typeInto;
using graph::SupportPtr;
using graph::SupportPtrs;

const QString kDiffer = "<different values>";

class SupportEditDlgGl : public FacadeGl {
protected:
    void SetUp() override
    {
        FacadeGl::SetUp();
        TextMgr::text(TI_0_CELSIUS); // texts are built on the GUI thread, as at start
        tasks = Singleton<TaskMgr>::instance();
        tasks->init(nullptr);
        ui = Singleton<UiStateMgr>::instance();
    }
    void TearDown() override
    {
        Singleton<TaskMgr>::resetInstance();
        gen.reset();
        FacadeGl::TearDown();
    }

    bool waitIdle()
    {
        const bool idle = wintest::waitFor([this] { return !tasks->isBusy(); });
        wintest::settle(); // the queued results
        return idle;
    }

    // A plate lifted by the machine's support profile and given automatic
    // supports by the task thread, as the support mode's button does; the
    // Edit tool is chosen afterwards.
    ModelPtr supportedPlate(double raise = 4)
    {
        SupportPref& profile = SupportSlnMgr::currentSupportSln();
        profile.raiseHeight = raise;
        const ModelPtr plate = addBox("plate", 0, 0, 20, 20, 2);
        if (!plate)
            return nullptr;
        ui->setUiMode(UM_SUPPORT, nullptr);
        if (!waitIdle())
            return nullptr;
        gen = std::make_unique<TaskGenSupport>();
        gen->setArgs({plate}, profile);
        if (!tasks->doTask(gen.get()) || !waitIdle())
            return nullptr;
        ui->setSupportEditMode(SEM_EDIT, nullptr);
        return plate->supports().empty() ? nullptr : plate;
    }

    // Supports standing on the platform under the model, front row first.
    static SupportPtrs posts(const ModelPtr& model)
    {
        SupportPtrs out;
        for (const SupportPtr& s : model->supports())
            if (s->data().topOnModel && s->data().bottomEnd)
                out.push_back(s);
        std::sort(out.begin(), out.end(), [](const SupportPtr& a, const SupportPtr& b) {
            const zqmesh::AABB &p = a->getAABB(), &q = b->getAABB();
            return p.min.y != q.min.y ? p.min.y < q.min.y : p.min.x < q.min.x;
        });
        return out;
    }

    // A click of the Edit tool on the support's middle: alone, or with Ctrl.
    bool click(const SupportPtr& s, bool ctrl)
    {
        mgr->setPickMode(ctrl ? graph::PICK_TOGGLE : graph::PICK_SINGLE);
        const zqmesh::AABB box = s->getAABB();
        const QPoint p = at((box.min + box.max) * 0.5f);
        mgr->pointPick(p.x(), p.y(), false);
        mgr->setPickMode(graph::PICK_SINGLE);
        return s->isPicked();
    }

    // Opens the dialog as the right click does, answered by `answer`.
    int openDialog(SupportEditDlg& dlg, const apptest::ModalAction& answer)
    {
        auto seen = answerModal(answer);
        const int result = dlg.exec();
        EXPECT_TRUE(seen->answered);
        // Windows shown meanwhile may have taken the thread's current context,
        // as the 3D view's own would.
        EXPECT_TRUE(gl->makeCurrent());
        return result;
    }

    TaskMgr* tasks = nullptr;
    UiStateMgr* ui = nullptr;
    std::unique_ptr<TaskGenSupport> gen;
};

struct FieldSeen {
    double value = 0;
    QString suffix;
    bool enabled = false;
};

FieldSeen fieldOf(QWidget* d, const char* name)
{
    QDoubleSpinBox* box = spin(d, name);
    return box ? FieldSeen{box->value(), box->suffix(), box->isEnabled()} : FieldSeen{};
}

const char* const kSpinNames[] = {"tipSpin", "tipAngleSpin", "postSpin", "baseSpin", "baseHeightSpin",
                                  "tipBallSizeSpin"};

} // namespace

// Two supports whose tip diameters and tip kinds differ: the dialog marks
// the tip diameter and leaves the box partly checked; OK untouched keeps
// each support's own values and makes no undo step; one change and one click
// give both the same tip, as one undo step.
TEST_F(SupportEditDlgGl, DifferingValuesAreMarkedAndKeptUntilChanged)
{
    const ModelPtr plate = supportedPlate();
    ASSERT_TRUE(plate);
    const SupportPref profile = SupportSlnMgr::currentSupportSln();
    const SupportPtrs row = posts(plate);
    ASSERT_GE(row.size(), 2u);
    const SupportPtr a = row[0], b = row[1];
    const support::SupportStructureParam before = a->param();
    ASSERT_FLOAT_EQ(before.tipSize, float(profile.tipSize));
    ASSERT_EQ(b->param().tipKind, before.tipKind);

    SupportEditDlg dlg;
    // One support: its own values, the plain units; a new tip and the other tip kind.
    ASSERT_TRUE(click(a, false));
    EXPECT_EQ(mgr->getPickedSupportCnt(), 1);
    const double newTip = profile.tipSize + 0.25;
    FieldSeen tip;
    Qt::CheckState kindShown = Qt::PartiallyChecked, kindAfterClick = Qt::PartiallyChecked;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             tip = fieldOf(d, "tipSpin");
                             EXPECT_EQ(fieldOf(d, "tipAngleSpin").suffix, TextMgr::text(TI_2_DEGREE));
                             typeInto(spin(d, "tipSpin"), QString::number(newTip));
                             clickTab(d, 1);
                             auto* box = d->findChild<QCheckBox*>("tipBallChk");
                             kindShown = box->checkState();
                             clickBox(box);
                             kindAfterClick = box->checkState();
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(tip.value, before.tipSize);
    EXPECT_EQ(tip.suffix, "mm");
    EXPECT_EQ(kindShown, before.tipKind == 1 ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(kindAfterClick, before.tipKind == 1 ? Qt::Unchecked : Qt::Checked) << "never partly checked by a click";
    EXPECT_FLOAT_EQ(a->param().tipSize, float(newTip));
    EXPECT_NE(a->param().tipKind, before.tipKind);
    EXPECT_FLOAT_EQ(b->param().tipSize, before.tipSize) << "only the picked support";
    const support::SupportStructureParam aEdited = a->param();

    // Both picked: the tip diameter is marked and the box partly checked.
    ASSERT_TRUE(click(a, false));
    ASSERT_TRUE(click(b, true));
    EXPECT_EQ(mgr->getPickedSupportCnt(), 2);
    FieldSeen fields[6];
    Qt::CheckState mixedKind = Qt::Unchecked;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             for (int i = 0; i < 6; ++i) fields[i] = fieldOf(d, kSpinNames[i]);
                             apptest::saveScreen(d, "different-values");
                             clickTab(d, 1);
                             mixedKind = d->findChild<QCheckBox*>("tipBallChk")->checkState();
                             apptest::saveScreen(d, "others");
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(fields[0].value, profile.tipSize) << "the profile's value where they differ";
    EXPECT_EQ(fields[0].suffix, "mm" + kDiffer);
    EXPECT_EQ(fields[1].suffix, TextMgr::text(TI_2_DEGREE));
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(fields[i].suffix.contains(kDiffer)) << kSpinNames[i];
        EXPECT_TRUE(fields[i].enabled) << kSpinNames[i];
    }
    EXPECT_EQ(mixedKind, Qt::PartiallyChecked);
    EXPECT_FLOAT_EQ(a->param().tipSize, aEdited.tipSize);
    EXPECT_EQ(a->param().tipKind, aEdited.tipKind);
    EXPECT_FLOAT_EQ(b->param().tipSize, before.tipSize);
    EXPECT_EQ(b->param().tipKind, before.tipKind);

    // Nothing changed, so no step: undo takes back the first edit.
    mgr->undoEdit();
    EXPECT_FLOAT_EQ(a->param().tipSize, before.tipSize);
    EXPECT_EQ(a->param().tipKind, before.tipKind);
    mgr->redoEdit();
    EXPECT_FLOAT_EQ(a->param().tipSize, aEdited.tipSize);

    // One new tip diameter and one click: both take them.
    mgr->clearPickedSupports();
    ASSERT_TRUE(click(a, false));
    ASSERT_TRUE(click(b, true));
    QString suffixAfterTyping;
    Qt::CheckState clicked = Qt::Unchecked;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             typeInto(spin(d, "tipSpin"), "0.75");
                             suffixAfterTyping = spin(d, "tipSpin")->suffix();
                             clickTab(d, 1);
                             auto* box = d->findChild<QCheckBox*>("tipBallChk");
                             clickBox(box);
                             clicked = box->checkState();
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    EXPECT_EQ(suffixAfterTyping, "mm");
    EXPECT_EQ(clicked, Qt::Checked);
    for (const SupportPtr& s : {a, b}) {
        EXPECT_FLOAT_EQ(s->param().tipSize, 0.75f);
        EXPECT_EQ(s->param().tipKind, 1);
        EXPECT_FLOAT_EQ(s->param().postSize, before.postSize) << "untouched fields stay";
    }
    mgr->undoEdit();
    EXPECT_FLOAT_EQ(a->param().tipSize, aEdited.tipSize) << "one step for both";
    EXPECT_FLOAT_EQ(b->param().tipSize, before.tipSize);
    EXPECT_EQ(b->param().tipKind, before.tipKind);
}

// Values the fields cannot show exactly (more decimals, outside the range)
// come back unchanged when OK is pressed without touching them; a field the
// user changes still applies its value.
TEST_F(SupportEditDlgGl, UntouchedFieldsKeepValuesTheyCannotShow)
{
    const ModelPtr plate = supportedPlate();
    ASSERT_TRUE(plate);
    const SupportPtr s = posts(plate).at(0);
    ASSERT_TRUE(click(s, false));
    support::SupportStructureParam odd = s->param();
    odd.tipSize = 0.333f;     // three decimals
    odd.postSize = 2.5f;      // above the field's 2 mm
    odd.tipAngle = 0.5f;      // below 1 degree
    odd.baseHeight = 0.125f;  // one decimal shown
    odd.tipBallSize = 3.25f;  // above 3 mm
    odd.baseSize = 0.2f;      // below 0.25 mm
    ASSERT_TRUE(mgr->updateSupportParam(odd));

    SupportEditDlg dlg;
    EXPECT_EQ(openDialog(dlg, clickButton(TextMgr::text(TI_126_OK))), QDialog::Accepted);
    const support::SupportStructureParam kept = s->param();
    const struct {
        const char* what;
        float got, want;
    } cases[] = {
        {"tip", kept.tipSize, odd.tipSize},         {"post", kept.postSize, odd.postSize},
        {"angle", kept.tipAngle, odd.tipAngle},     {"base height", kept.baseHeight, odd.baseHeight},
        {"ball", kept.tipBallSize, odd.tipBallSize}, {"base", kept.baseSize, odd.baseSize},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;

    EXPECT_EQ(openDialog(dlg,
                         [](QWidget* d) {
                             typeInto(spin(d, "postSpin"), "1.25");
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    EXPECT_FLOAT_EQ(s->param().postSize, 1.25f);
    EXPECT_FLOAT_EQ(s->param().tipSize, odd.tipSize);
}

// Cancel changes nothing, and the next opening shows the scene's values again.
TEST_F(SupportEditDlgGl, CancelLeavesNoTrace)
{
    const ModelPtr plate = supportedPlate();
    ASSERT_TRUE(plate);
    const SupportPtrs row = posts(plate);
    ASSERT_GE(row.size(), 2u);
    ASSERT_TRUE(click(row[0], false));
    support::SupportStructureParam other = row[0]->param();
    other.tipSize += 0.25f;
    ASSERT_TRUE(mgr->updateSupportParam(other));
    ASSERT_TRUE(click(row[1], true));
    const support::SupportStructureParam first = row[0]->param(), second = row[1]->param();

    SupportEditDlg dlg;
    EXPECT_EQ(openDialog(dlg,
                         [](QWidget* d) {
                             typeInto(spin(d, "tipSpin"), "1.5");
                             typeInto(spin(d, "postSpin"), "0.5");
                             clickButton(TextMgr::text(TI_123_CANCEL))(d);
                         }),
              QDialog::Rejected);
    EXPECT_FLOAT_EQ(row[0]->param().tipSize, first.tipSize);
    EXPECT_FLOAT_EQ(row[1]->param().tipSize, second.tipSize);
    EXPECT_FLOAT_EQ(row[0]->param().postSize, first.postSize);

    FieldSeen tip, post;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             tip = fieldOf(d, "tipSpin");
                             post = fieldOf(d, "postSpin");
                             clickButton(TextMgr::text(TI_123_CANCEL))(d);
                         }),
              QDialog::Rejected);
    EXPECT_EQ(tip.suffix, "mm" + kDiffer);
    EXPECT_DOUBLE_EQ(post.value, first.postSize);
    EXPECT_EQ(post.suffix, "mm");
}

// Supports that rest on no model (the cross connections between posts):
// only the post diameter can be edited, and only it is applied.
TEST_F(SupportEditDlgGl, SelectionTouchingNoModelEditsOnlyThePost)
{
    const ModelPtr plate = supportedPlate(20); // tall enough for cross connections
    ASSERT_TRUE(plate);
    SupportPtrs links;
    for (const SupportPtr& s : plate->supports())
        if (!s->data().topOnModel && !s->data().bottomEnd)
            links.push_back(s);
    ASSERT_FALSE(links.empty()) << "the profile links its posts";
    std::sort(links.begin(), links.end(),
              [](const SupportPtr& a, const SupportPtr& b) { return a->getAABB().min.y < b->getAABB().min.y; });
    const SupportPtr link = links.front();
    ASSERT_TRUE(click(link, false));
    support::SupportStructureParam shape;
    unsigned type = 0;
    mgr->getPickedSupportParam(shape, type);
    ASSERT_EQ(type, unsigned(graph::PSM_PICKED));
    const support::SupportStructureParam before = link->param();

    SupportEditDlg dlg;
    FieldSeen fields[6];
    bool boxEnabled = true;
    EXPECT_EQ(openDialog(dlg,
                         [&](QWidget* d) {
                             for (int i = 0; i < 6; ++i) fields[i] = fieldOf(d, kSpinNames[i]);
                             boxEnabled = d->findChild<QCheckBox*>("tipBallChk")->isEnabled();
                             apptest::saveScreen(d, "post-only");
                             typeInto(spin(d, "postSpin"), "0.5");
                             clickButton(TextMgr::text(TI_126_OK))(d);
                         }),
              QDialog::Accepted);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fields[i].enabled, std::string(kSpinNames[i]) == "postSpin") << kSpinNames[i];
        EXPECT_FALSE(fields[i].suffix.contains(kDiffer)) << kSpinNames[i];
    }
    EXPECT_FALSE(boxEnabled);
    EXPECT_FLOAT_EQ(link->param().postSize, 0.5f);
    const struct {
        const char* what;
        float got, want;
    } kept[] = {{"tip", link->param().tipSize, before.tipSize},
                {"angle", link->param().tipAngle, before.tipAngle},
                {"base", link->param().baseSize, before.baseSize},
                {"base height", link->param().baseHeight, before.baseHeight},
                {"ball", link->param().tipBallSize, before.tipBallSize}};
    for (const auto& k : kept) EXPECT_FLOAT_EQ(k.got, k.want) << k.what;
    EXPECT_EQ(link->param().tipKind, before.tipKind);
}

// The dialog is as wide as its font size class asks, and grows with it.
TEST_F(SupportEditDlgGl, MinimumWidthFollowsTheFontSize)
{
    SupportEditDlg dlg;
    const struct {
        FontSize size;
        int width;
    } cases[] = {{FS_SMALL, 320}, {FS_MIDDLE, 480}, {FS_LARGE, 640}};
    for (const auto& c : cases) {
        ui->setFontSize(c.size, nullptr);
        int shown = 0;
        EXPECT_EQ(openDialog(dlg,
                             [&](QWidget* d) {
                                 shown = d->width();
                                 clickButton(TextMgr::text(TI_123_CANCEL))(d);
                             }),
                  QDialog::Rejected);
        EXPECT_GE(shown, c.width) << int(c.size);
        EXPECT_LT(shown, c.width + 100) << int(c.size);
    }
}

// Opening the support options drops the support previewed under the mouse,
// which was shaped by the values about to change.
TEST_F(SupportEditDlgGl, OptionsDropThePreviewedSupport)
{
    // A box held above the plate: its underside takes supports.
    const ModelPtr box = addBox("box", 0, 0, 20, 20, 10);
    ASSERT_TRUE(box);
    box->translate(Vector3(0, 0, 5), true);
    ui->setUiMode(UM_SUPPORT, nullptr);
    ASSERT_TRUE(waitIdle());
    ASSERT_GT(box->aabb().min.z, 1.0f);
    mgr->setBottomView();
    const auto frame = [this] {
        mgr->render();
        return gl->readPixels();
    };
    const auto plain = frame();
    const QPoint under = at(Vector3(2, 3, box->aabb().min.z));
    support::SupportParam param;
    ASSERT_TRUE(mgr->mouseMoveForSupport(under.x(), under.y(), param, false, true));
    ASSERT_NE(frame(), plain) << "a support is previewed";
    gl->saveScreen("SupportEditDlgGl.preview");

    SupportOptDlgDLP options;
    auto seen = answerModal(clickButton(TextMgr::text(TI_123_CANCEL)));
    options.exec();
    EXPECT_TRUE(seen->answered);
    ASSERT_TRUE(gl->makeCurrent());
    EXPECT_EQ(frame(), plain);
}
