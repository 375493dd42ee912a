// What the main window shows can be read: long numbers show their start and their whole value on
// hover, the sheet stays inside the frame, the canvas font has the metrics the drawings are laid
// out by, and the window fits the screen it is on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <tuple>

#include "core/box/canvas_text.h"
#include "gui/canvas_widget.h"
#include "gui/field_edit.h"
#include "gui/ui_font.h"
#include "shown_main_window.h"

namespace tessavir::gui {
namespace {

struct ReadableWindow : ShownMainWindow {
    void paste(const char* name, const char* text) {
        window->view()->forward([&] {
            model->focusIn(name);
            model->setText(name, text);
            model->keyReleased(name);
            model->focusOut(name);
        });
    }
    void click(const char* name) {
        window->view()->forward([&] { clickControl(*model, name); });
    }
    FieldEdit* edit(const char* name) {
        return qobject_cast<FieldEdit*>(window->view()->widgetOf(name));
    }
};

TEST_F(ReadableWindow, HugeCountsShowTheirStartAndTheirWholeValueOnHover) {
    click("手工");
    click("自动拼版和手工试拼");
    paste("竖拼数", "5000");
    paste("横拼数", "99999");
    for (const char* name : {"拼后总拼数", "横拼数", "竖拼数"}) {
        FieldEdit* field = edit(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->cursorPosition(), 0) << name;  // the start is what shows
    }
    FieldEdit* copies = edit("拼后总拼数");
    EXPECT_EQ(copies->text(), "499995000");
    EXPECT_EQ(copies->toolTip(), "499995000");
    // A short value needs no tooltip; a field's own tip stays and gets the value beside it.
    EXPECT_EQ(edit("咬口")->toolTip(), "印刷机咬口尺寸");
    paste("咬口", "1234567890123");
    EXPECT_EQ(edit("咬口")->toolTip(), "印刷机咬口尺寸\n1234567890123");
}

TEST_F(ReadableWindow, TheSheetIsCutOffAtTheFrame) {
    click("手工");
    paste("横拼数", "9");
    paste("竖拼数", "9");
    click("自动拼版和手工试拼");
    auto* sheet = qobject_cast<CanvasWidget*>(window->view()->widgetOf("画板"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_GT(model->sheetCanvas.width, 600);
    const Canvas& c = model->sheetCanvas;
    const QRect frameInside(60, 56, 599, 600);
    EXPECT_EQ(sheet->geometry(), QRect(c.left, c.top, c.width, c.height).intersected(frameInside));
    EXPECT_TRUE(frameInside.contains(sheet->geometry()));
}

TEST(CanvasFont, LatinIsHalfAsWideAsChineseAsTheDrawingsAssume) {
    const std::tuple<int, const char*> cases[] = {
        {9, "100"}, {9, "100mm"}, {8, "1575/2"}, {7, "5"}, {9, "没有合适的纸张"}, {9, "缩放比例"}};
    for (const auto& [points, text] : cases) {
        const QFontMetricsF metrics(canvasFont(points));
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QString::fromUtf8(text)),
                         canvasTextWidth(text, points))
            << text;
    }
}

TEST_F(ReadableWindow, TheWindowFitsItsScreenAndScrollsWhatDoesNotFit) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The offscreen screen is 800 pixels wide, narrower than the window's 960.
    ASSERT_LT(area.width(), 960);
    EXPECT_TRUE(area.contains(window->geometry())) << area.width() << " x " << area.height();
    EXPECT_TRUE(area.contains(window->frameGeometry()));  // the title bar included
    QScrollBar* across = window->scrollArea()->horizontalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_GT(across->maximum(), 0);
    // Everything can be brought into view.
    QWidget* exit = window->view()->widgetOf("返回报价");
    window->scrollArea()->ensureWidgetVisible(exit);
    const QPoint at = exit->mapTo(window->scrollArea()->viewport(), QPoint(0, 0));
    EXPECT_TRUE(window->scrollArea()->viewport()->rect().contains(QRect(at, exit->size())));
}

}  // namespace
}  // namespace tessavir::gui
