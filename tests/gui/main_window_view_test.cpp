// The main window on screen (offscreen platform): what the user types, clicks and chooses
// reaches the model, and what the model changes is shown.

#include "gui/main_window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/shell/main_window.h"
#include "core/shell/program_files.h"
#include "gui/canvas_widget.h"
#include "gui/field_edit.h"
#include "gui/qt_platform.h"
#include "gui/style_menu_widget.h"
#include "shown_main_window.h"

namespace tessavir::gui {
namespace {

// Drives the widgets with synthesized Qt events and then compares what the widget shows with what
// the model holds. One control name finds both sides: the view's widgetOf for the widget and
// model->form for the model's entry. Typing tests give a field the focus first, because that
// selects the old value and lets the first character replace it. The style menu has to be opened
// by its button before an item in it is clicked. Modal windows block the click that opens them, so
// what happens inside runs from a handler installed beforehand.
struct MainWindowViewTest : ShownMainWindow {
    template <typename W>
    W* widget(const char* name) {
        // qobject_cast gives null for a widget of another class too, so the failure message
        // carries the control's name to tell which lookup went wrong.
        auto* w = qobject_cast<W*>(window->view()->widgetOf(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    FieldEdit* edit(const char* name) { return widget<FieldEdit>(name); }
    QString shown(const char* name) { return edit(name)->text(); }
    // Reads the model's copy of the text, not the widget's, so that checking it beside shown()
    // proves the two are in step.
    std::string text(const char* name) { return model->form.at(name).text; }

    void focus(const char* name) {
        // The Tab reason matters: a line edit selects its whole text on keyboard focus, so the
        // next key replaces the old value instead of adding to it. The events are processed before
        // the check so that pending focus changes have arrived.
        FieldEdit* e = edit(name);
        e->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(e->hasFocus());
    }
    // One keystroke as the keyboard sends it: any character, not only Latin-1.
    void type(const char* name, const QString& keys) {
        // The key code is left unknown because the character travels in the event's text. Click
        // sends a press and a release, so each character is handled as a full keystroke before the
        // next one comes.
        for (const QChar ch : keys)
            QTest::sendKeyEvent(QTest::Click, edit(name), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
    void clickMenuItem(int index) {
        auto* menu = widget<StyleMenuWidget>("卷帘式菜单1");
        QListWidget* list = menu->list();
        // An item scrolled out of sight has a rectangle outside the viewport and a click there
        // would miss it. The rectangle is in viewport coordinates, which is why the click goes to
        // the viewport and not to the list itself.
        list->scrollToItem(list->item(index));
        const QRect rect = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

TEST_F(MainWindowViewTest, StartsWithStyleTwoAndItsUnfoldedSize) {
    // From the starting box of length 150 and width 120: 15 + 2 × 150 + 2 × 120 = 555.
    EXPECT_EQ(shown("展开长"), "555");
    EXPECT_EQ(shown("展开宽"), "330");
    // This style computes its unfolded size, so the field cannot be typed in; the spinner test
    // below picks a style where it can.
    EXPECT_FALSE(edit("展开长")->isEnabled());
    EXPECT_EQ(widget<QPushButton>("盒型按钮1")->text(), "盒型：上盖扣底");
    EXPECT_EQ(widget<QPushButton>("返回报价")->text(), "退出");
    EXPECT_EQ(window->windowTitle(), "Tessavir");
    EXPECT_EQ(window->view()->size(), QSize(960, 740));  // the window scrolls it on small screens
    EXPECT_EQ(widget<CanvasWidget>("画板1")->geometry(), QRect(10, 10, 720, 720));
    auto* sheet = widget<CanvasWidget>("画板");
    // The sheet is a child of the frame, so its position counts from the frame's corner: 100 + 520
    // + 100 = 720 leaves the same margin on both sides.
    EXPECT_EQ(sheet->parentWidget(), widget<CanvasWidget>("画板1"));
    EXPECT_EQ(sheet->geometry(), QRect(100, 100, 520, 520));
    EXPECT_EQ(window->view()->widgetOf("分组框1")->x(), -1500);
    EXPECT_EQ(widget<QLabel>("底高标签")->text(), "底高");
    // The shipped settings ask for the balloon tips.
    EXPECT_EQ(window->view()->widgetOf("咬口")->toolTip(), "印刷机咬口尺寸");
}

TEST_F(MainWindowViewTest, TypingInALengthFieldRedrawsTheCanvas) {
    // A copy, not a reference: typing replaces the model's operations, and the old ones are needed
    // for the comparison.
    const std::vector<CanvasOp> before = model->sheetCanvas.ops();
    focus("长");
    EXPECT_EQ(edit("长")->selectedText(), "150");  // gaining the focus selects the whole text
    type("长", "2a长0.0");                         // only digits get through
    EXPECT_EQ(shown("长"), "200");
    EXPECT_EQ(text("长"), "200");
    EXPECT_EQ(shown("展开长"), "655");  // 15 + 2 × 200 + 2 × 120
    EXPECT_NE(model->sheetCanvas.ops().size(), 0u);
    // A different number of operations already proves a redraw and skips the loop. With equal
    // numbers the start points are compared pair by pair, so the index stays within both lists.
    bool redrawn = model->sheetCanvas.ops().size() != before.size();
    for (size_t i = 0; !redrawn && i < before.size(); ++i)
        redrawn = before[i].x1 != model->sheetCanvas.ops()[i].x1 ||
                  before[i].y1 != model->sheetCanvas.ops()[i].y1;
    EXPECT_TRUE(redrawn);
    // Backspace goes with its real key code, as it is an editing key and not a character. It
    // leaves 20, and the unfolded length follows at once: 15 + 2 × 20 + 2 × 120 = 295.
    QTest::sendKeyEvent(QTest::Click, edit("长"), Qt::Key_Backspace, QString("\b"), Qt::NoModifier);
    EXPECT_EQ(text("长"), "20");
    EXPECT_EQ(shown("展开长"), "295");
}

TEST_F(MainWindowViewTest, PlusInTheBottomHeightCountsFromHalfTheWidth) {
    focus("底高");
    type("底高", "+");
    EXPECT_EQ(shown("底高"), "+");
    type("底高", "10");
    EXPECT_EQ(shown("底高"), "+10");
    focus("长");  // leaving the field rewrites it
    // Half of the width 120 plus the typed 10 gives 70. Until the focus moves away the field keeps
    // the text as typed, so the sum is not worked out in the middle of an entry.
    EXPECT_EQ(shown("底高"), "70");
    EXPECT_EQ(text("底高"), "70");
}

TEST_F(MainWindowViewTest, ChoosingAMenuItemSelectsTheStyle) {
    auto* menu = widget<StyleMenuWidget>("卷帘式菜单1");
    EXPECT_EQ(menu->height(), kMenuCollapsedHeight);
    QTest::mouseClick(widget<QPushButton>("盒型按钮1"), Qt::LeftButton);
    EXPECT_EQ(menu->height(), kMenuOpenHeight);
    // The countdown is checked by its state and interval, not by waiting the three seconds out.
    EXPECT_TRUE(window->menuTimer().isActive());
    EXPECT_EQ(window->menuTimer().interval(), 3000);
    clickMenuItem(0);
    EXPECT_EQ(model->style, BoxStyle::ReverseTuck);
    EXPECT_EQ(widget<QPushButton>("盒型按钮1")->text(), "盒型：上下盖");
    EXPECT_EQ(menu->header()->text(), "盒型：上下盖");
    // The box measurements are unchanged; the unfolded width goes from 330 to 390 because the new
    // style is computed differently.
    EXPECT_EQ(shown("展开宽"), "390");
    EXPECT_EQ(menu->height(), kMenuCollapsedHeight);
}

TEST_F(MainWindowViewTest, TheMenuButtonTogglesTheMenuAndItsTimer) {
    auto* button = widget<QPushButton>("盒型按钮1");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(model->form.at("卷帘式菜单1").geometry.height, kMenuOpenHeight);
    // The open menu lies above the dimension group; its button above the menu.
    auto* menu = widget<StyleMenuWidget>("卷帘式菜单1");
    // childAt returns the topmost visible widget at a point, so these two checks prove the
    // stacking order: were the dimension group raised above the menu, it or one of its children
    // would be returned.
    EXPECT_EQ(window->view()->childAt(840, 200), menu->list()->viewport());
    EXPECT_EQ(window->view()->childAt(840, 50), button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(menu->height(), kMenuCollapsedHeight);
    // Folding the menu by hand must also stop the countdown that opening it started.
    EXPECT_FALSE(window->menuTimer().isActive());
}

TEST_F(MainWindowViewTest, SpinnerArrowsStepTheTypedUnfoldedSize) {
    QTest::mouseClick(widget<QPushButton>("盒型按钮1"), Qt::LeftButton);
    // The ninth item, counted from 0, is a style whose unfolded size is typed, so the field is
    // enabled and has arrows.
    clickMenuItem(8);
    FieldEdit* width = edit("展开宽");
    ASSERT_TRUE(width->isEnabled());
    ASSERT_TRUE(width->hasSpinner());
    // The expected values are taken relative to this one, so the test does not depend on the
    // style's default. One click down and two up go from n to n - 1, n and n + 1.
    const std::string before = text("展开宽");
    QTest::mouseClick(width->downArrow(), Qt::LeftButton);
    EXPECT_EQ(text("展开宽"), std::to_string(std::stoi(before) - 1));
    EXPECT_EQ(width->text().toStdString(), text("展开宽"));
    QTest::mouseClick(width->upArrow(), Qt::LeftButton);
    QTest::mouseClick(width->upArrow(), Qt::LeftButton);
    EXPECT_EQ(text("展开宽"), std::to_string(std::stoi(before) + 1));
}

TEST_F(MainWindowViewTest, AboutWindowOpensModallyAndClosesByAClick) {
    for (const char* target : {"图片", "说明"}) {
        QString title;
        bool pictureDrawn = false;
        // Installed before the click on the button, which does not return while the window is
        // open. What the test wants to know is copied into locals here, so that nothing is read
        // from the dialog after it has closed.
        platform.dialogShown = [&](QWidget* dialog) {
            title = dialog->windowTitle();
            auto* picture = dialog->findChild<CanvasWidget*>("图片");
            pictureDrawn = picture && picture->canvas() && !picture->canvas()->ops().empty();
            QWidget* clickTarget = dialog->findChild<QWidget*>(target);
            // A text edit gets its mouse events on its viewport, so the click has to be sent
            // there.
            if (auto* text = qobject_cast<QPlainTextEdit*>(clickTarget))
                clickTarget = text->viewport();
            ASSERT_NE(clickTarget, nullptr);
            QTest::mouseClick(clickTarget, Qt::LeftButton);
        };
        QTest::mouseClick(widget<QPushButton>("关于"), Qt::LeftButton);  // returns once closed
        EXPECT_EQ(title, "关于 Tessavir") << target;
        EXPECT_TRUE(pictureDrawn);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(MainWindowViewTest, ExitButtonEndsTheProgram) {
    bool ended = false;
    // Connected before the click, because the signal is emitted while the click is being handled.
    QObject::connect(window.get(), &MainWindowView::ended, [&] { ended = true; });
    QTest::mouseClick(widget<QPushButton>("返回报价"), Qt::LeftButton);
    EXPECT_TRUE(model->closed);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tessavir::gui

namespace tessavir::gui {
namespace {

// An absurd count typed by hand: every keystroke re-imposes in manual mode, and the last one
// lays out half a billion copies; the window must stay responsive and paint what it can show.
TEST_F(MainWindowViewTest, AbsurdCountsTypedByHandReturnQuickly) {
    // Manual mode and a first imposition come before the counts, so that the keystrokes typed
    // afterwards work on an imposed sheet.
    QTest::mouseClick(widget<QRadioButton>("手工"), Qt::LeftButton);
    ASSERT_TRUE(model->form.at("手工").checked);
    QTest::mouseClick(widget<QPushButton>("自动拼版和手工试拼"), Qt::LeftButton);
    ASSERT_TRUE(model->form.at("拼法1").checked);
    focus("竖拼数");
    type("竖拼数", "5000");
    focus("横拼数");
    type("横拼数", "99999");
    focus("横间距");
    window->grab();  // a full paint of the window with the giant sheet inside
    // 5000 × 99999 = 499995000, which still fits a 32-bit signed integer.
    EXPECT_EQ(text("拼后总拼数"), "499995000");
    EXPECT_FALSE(text("拼后长").empty());
}

}  // namespace
}  // namespace tessavir::gui
