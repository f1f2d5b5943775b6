// The auto layout dialog arranging the real scene: models of different
// heights, the space and the placement typed and clicked, the result
// measured on the models' boxes.
#define QTEST_QPA_MOUSE_HANDLING

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "AppTestModal.h"
#include "AutoLayoutDlg.h"
#include "ConfigMgr.h"
#include "DialogDriveKit.h"
#include "GraphMgrTestKit.h"
#include "TextMgr.h"

namespace {

using namespace facadetest;
using apptest::answerModal;
using apptest::clickButton;

// The gap between two boxes seen from above (0 when they overlap).
float gapBetween(const zqmesh::AABB& a, const zqmesh::AABB& b)
{
    const float dx = std::max({0.0f, b.min.x - a.max.x, a.min.x - b.max.x});
    const float dy = std::max({0.0f, b.min.y - a.max.y, a.min.y - b.max.y});
    return std::max(dx, dy);
}

float distanceFromCentre(const ModelPtr& m)
{
    const zqmesh::AABB& box = m->aabb();
    return std::hypot((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2);
}

class AutoLayoutSceneGl : public FacadeGl {
protected:
    // OK with this space typed and the placement box set as asked.
    int layOut(AutoLayoutDlg& dlg, const QString& space, bool tallInTheMiddle)
    {
        auto seen = answerModal([&](QWidget* d) {
            auto* box = d->findChild<QCheckBox*>();
            if (box->isChecked() != tallInTheMiddle)
                dlgdrive::clickBox(box);
            dlgdrive::typeInto(d->findChild<QDoubleSpinBox*>(), space);
            clickButton(TextMgr::text(TI_126_OK))(d);
        });
        const int result = dlg.exec();
        EXPECT_TRUE(seen->answered);
        EXPECT_TRUE(gl->makeCurrent());
        return result;
    }
};

} // namespace

// Three models scattered over the plate: OK arranges them apart by at
// least the space typed, the tallest nearest the plate's centre when the
// box is checked, and stores the two values.
TEST_F(AutoLayoutSceneGl, OkArrangesTheModelsApartByTheSpace)
{
    const struct {
        const char* space;
        float spacing;
        bool middle;
    } cases[] = {{"6", 6, true}, {"2.5", 2.5f, false}, {"12", 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.space);
        project->clearProject();
        const ModelPtr low = addBox("low", -60, -40, 10, 10, 5);
        const ModelPtr tall = addBox("tall", 55, 40, 10, 10, 25);
        const ModelPtr mid = addBox("mid", -50, 45, 10, 10, 15);
        ASSERT_TRUE(low && tall && mid);
        AutoLayoutDlg dlg;
        const SignalLog sent = signalsOf([&] { EXPECT_EQ(layOut(dlg, c.space, c.middle), QDialog::Accepted); });
        EXPECT_NE(std::find(sent.begin(), sent.end(), "projStateUpdated"), sent.end());
        const ModelPtr all[] = {low, tall, mid};
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_GE(gapBetween(all[i]->aabb(), all[j]->aabb()), c.spacing - 0.01f) << i << " " << j;
        if (c.middle) {
            EXPECT_LE(distanceFromCentre(tall), distanceFromCentre(low));
            EXPECT_LE(distanceFromCentre(tall), distanceFromCentre(mid));
        }
        for (const ModelPtr& m : all) EXPECT_NEAR(m->aabb().min.z, 0, 1e-3) << "still on the plate";
        const ConfigMgr* cfg = Singleton<ConfigMgr>::instance();
        EXPECT_FLOAT_EQ(cfg->m_autoLayoutSpace, c.spacing);
        EXPECT_EQ(cfg->m_autoLayoutCenterHighModel, c.middle);
    }
    mgr->render();
    gl->saveScreen("AutoLayoutSceneGl.arranged");
}

// An empty scene: OK stores the values and changes nothing else.
TEST_F(AutoLayoutSceneGl, EmptySceneOnlyStoresTheValues)
{
    AutoLayoutDlg dlg;
    const SignalLog sent = signalsOf([&] { EXPECT_EQ(layOut(dlg, "4", true), QDialog::Accepted); });
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(mgr->getModelCnt(), 0);
    EXPECT_FLOAT_EQ(Singleton<ConfigMgr>::instance()->m_autoLayoutSpace, 4.0f);
}
