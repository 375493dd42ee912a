// The generic form view leaves every decision to the model: which radio button is checked,
// what a check box shows, what is enabled.

#include "gui/form_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "gui/qt_platform.h"

namespace tessavir::gui {
namespace {

class OptionsWindow : public WindowModel {
  public:
    explicit OptionsWindow(Platform& platform) : WindowModel(platform) {
        form.name = "OptionsWindow";
        form.width = 300;
        form.height = 200;
        add("面板", ControlKind::Panel, "", {0, 0, 300, 200});
        add("甲", ControlKind::Radio, "面板", {10, 10, 80, 20}).checked = true;
        add("乙", ControlKind::Radio, "面板", {10, 40, 80, 20});
        add("丙", ControlKind::CheckBox, "面板", {10, 70, 80, 20});
        add("标签", ControlKind::Label, "面板", {10, 100, 80, 20}).text = "双击";
        add("丁", ControlKind::Edit, "面板", {100, 10, 60, 22});
        add("戊", ControlKind::Edit, "面板", {170, 10, 60, 22});
    }
    // A keystroke in 丁 that completes it locks it: the focus has to move on.
    void keyReleased(const std::string& name) override {
        if (name == "丁" && form.at("丁").text.size() >= 2) {
            form.at("丁").enabled = false;
            form.at("标签").text = "已锁定";
        }
    }
    void focusIn(const std::string& name) override {
        WindowModel::focusIn(name);
        focused.push_back(name);
    }
    void clicked(const std::string& name) override {
        clicks.push_back(name);
        // Ticking 丙 locks the radio buttons.
        if (name == "丙") {
            form.at("甲").enabled = !form.at("丙").checked;
            form.at("乙").enabled = !form.at("丙").checked;
        }
    }
    void doubleClicked(const std::string& name) override { doubleClicks.push_back(name); }

    std::vector<std::string> clicks, doubleClicks, focused;

  private:
    Control& add(const char* name, ControlKind kind, const char* parent, Geometry g) {
        Control c;
        c.name = name;
        c.kind = kind;
        c.parent = parent;
        c.geometry = g;
        c.caption = name;
        return form.add(c);
    }
};

struct FormViewTest : ::testing::Test {
    QtPlatform platform;
    OptionsWindow model{platform};
    FormView view{model, platform.views()};

    void SetUp() override {
        view.show();
        view.activateWindow();  // focus needs an active window, with or without a desktop
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    // As the window system delivers it: press, release, press, double-click, release.
    void doubleClick(QWidget* w) {
        QTest::mouseDClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           w->mapTo(&view, w->rect().center()));
    }

    template <typename W>
    W* widget(const char* name) {
        return qobject_cast<W*>(view.widgetOf(name));
    }
};

TEST_F(FormViewTest, RadioButtonsFollowTheModelNotQt) {
    auto* first = widget<QRadioButton>("甲");
    auto* second = widget<QRadioButton>("乙");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isChecked());
    QTest::mouseClick(first, Qt::LeftButton);  // a checked radio button stays checked
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(model.form.at("甲").checked);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(model.form.at("甲").checked);
    EXPECT_EQ(model.clicks, (std::vector<std::string>{"甲", "乙"}));
}

TEST_F(FormViewTest, CheckBoxAgreesWithTheModelAndItsRulesShow) {
    auto* box = widget<QCheckBox>("丙");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(model.form.at("丙").checked);
    EXPECT_FALSE(widget<QRadioButton>("甲")->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("甲")->isEnabled());
}

TEST_F(FormViewTest, DoubleClickIsOneClickThenTheDoubleClick) {
    view.show();
    doubleClick(widget<QRadioButton>("乙"));
    EXPECT_EQ(model.clicks, (std::vector<std::string>{"乙"}));
    EXPECT_EQ(model.doubleClicks, (std::vector<std::string>{"乙"}));
    EXPECT_TRUE(model.form.at("乙").checked);
    model.clicks.clear();
    model.doubleClicks.clear();
    doubleClick(widget<QLabel>("标签"));
    EXPECT_EQ(model.clicks, (std::vector<std::string>{"标签"}));
    EXPECT_EQ(model.doubleClicks, (std::vector<std::string>{"标签"}));
    model.clicks.clear();
    doubleClick(widget<QCheckBox>("丙"));  // two clicks, as the platform's check boxes take it
    EXPECT_EQ(model.clicks, (std::vector<std::string>{"丙", "丙"}));
    EXPECT_FALSE(model.form.at("丙").checked);
    EXPECT_FALSE(widget<QCheckBox>("丙")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("乙")->isDown());
}

TEST_F(FormViewTest, ChangesMadeByTheModelAloneShowAtTheNextSync) {
    model.form.at("标签").text = "已改";
    model.form.at("乙").visible = false;
    view.sync();
    EXPECT_EQ(widget<QLabel>("标签")->text(), "已改");
    EXPECT_TRUE(widget<QRadioButton>("乙")->isHidden());
}

}  // namespace
}  // namespace tessavir::gui

namespace tessavir::gui {
namespace {

TEST_F(FormViewTest, DisablingTheFocusedEditLetsTheNextOneReportItsFocus) {
    auto* edit = widget<QLineEdit>("丁");
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(model.form.at("丁").text, "12");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(widget<QLabel>("标签")->text(), "已锁定");
    ASSERT_FALSE(model.focused.empty());
    EXPECT_EQ(model.focused.front(), "丁");
    // Qt moved the focus on to the next box while the view was applying the records; the
    // model heard of it.
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>("戊"));
    EXPECT_EQ(model.focused.back(), "戊");
    EXPECT_EQ(widget<QLineEdit>("丁")->text(), "12");
}

}  // namespace
}  // namespace tessavir::gui
