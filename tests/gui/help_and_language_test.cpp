// Help inside the program, and Qt's own texts in Chinese.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "gui/help_window.h"
#include "shown_main_window.h"

namespace tessavir::gui {
namespace {

using HelpAndLanguage = ShownMainWindow;

TEST_F(HelpAndLanguage, HelpOpensInAWindowOfTheProgram) {
    QTest::mouseClick(qobject_cast<QPushButton*>(window->view()->widgetOf("帮助")), Qt::LeftButton);
    HelpWindow* help = platform.helpWindow();
    // Fatal on null, because the lines below dereference the pointer.
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Tessavir 使用帮助");
    EXPECT_TRUE(help->browser()->toPlainText().contains("选择盒型"));
    // A second click brings the same window back.
    QTest::mouseClick(qobject_cast<QPushButton*>(window->view()->widgetOf("帮助")), Qt::LeftButton);
    // The same pointer means that the second click built no new window.
    EXPECT_EQ(platform.helpWindow(), help);
    EXPECT_FALSE(help->showDocument(dir.path() + "/missing.html"));
    // Escape closes it, wherever the focus is inside.
    help->browser()->setFocus();
    // The key goes to the browser inside the window, so Escape has to work from a child that holds
    // the focus. Closing must hide the window without deleting it, as help is still used
    // afterwards.
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST(QtTexts, MessageBoxesFieldMenusAndFileDialogsSpeakChinese) {
    QMessageBox box(QMessageBox::Information, "提示", "文字", QMessageBox::Ok);
    // The test looks for a part of the label because Qt may add a shortcut letter to it.
    EXPECT_TRUE(box.button(QMessageBox::Ok)->text().contains("确定"))
        << box.button(QMessageBox::Ok)->text().toStdString();

    QLineEdit field;
    field.setText("123");
    field.selectAll();
    // createStandardContextMenu() hands the menu to the caller, who has to delete it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    EXPECT_TRUE(texts.join(" ").contains("复制")) << texts.join(" ").toStdString();
    EXPECT_TRUE(texts.join(" ").contains("粘贴")) << texts.join(" ").toStdString();

    // tr() returns the source text when no translation is found, so any difference shows that one
    // is loaded.
    EXPECT_NE(QFileDialog::tr("File &name:"), "File &name:");
}

}  // namespace
}  // namespace tessavir::gui
