#include "UiFixture.h"

#include "ui/shared/ControlTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QString ShownText(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().replace(u'\n', u' ');
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    return {};
}

class MainWindowLayout : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteCatalogue({D2769()});
        Start();
    }
};

TEST_F(MainWindowLayout, EveryControlOfTheTemplateExistsWithItsIdAndText)
{
    int made = 0;
    for (const ControlSpec& row : MainControls()) {
        ++made;
        if (row.id == kNoId)
            continue;
        auto* control = dialog->findChild<QWidget*>(QString::number(row.id));
        ASSERT_NE(control, nullptr) << row.id;
        // The voltage captions follow the application kind; the rest show their template text.
        if (row.id != ControlId::UimpCaption && row.id != ControlId::UdcCaption && row.kind != ControlKind::Value &&
            row.kind != ControlKind::InputBox && row.kind != ControlKind::ListWithText &&
            row.id != ControlId::LnomUnit && row.id != ControlId::L0Unit && row.id != ControlId::RwUnit) {
            EXPECT_EQ(ShownText(control), QString::fromUtf8(row.text)) << row.id;
        }
    }
    EXPECT_EQ(made, 110);
    EXPECT_EQ(dialog->findChildren<QGroupBox*>().size(), 3);
}

TEST_F(MainWindowLayout, WindowHasItsCaptionMenuAndFixedFrame)
{
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("Kalvex - Расчет дросселя на кольцах с распределенным немагнитным зазором (Версия 2100)"));
    const auto entries = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions) {
            QString text = action->isSeparator() ? QStringLiteral("|") : action->text();
            if (!action->shortcut().isEmpty()) text += u'\t' + action->shortcut().toString();
            texts << text;
        }
        return texts;
    };
    // The two commands of the program's start, then the menus of the rest, each entry with its shortcut.
    EXPECT_EQ(entries(dialog->MenuBar()->actions()),
              Strings({"Помощь", "|", "О программе...", "|", "&Файл", "&Правка", "&Инструменты"}));
    EXPECT_EQ(entries(dialog->FileMenu()->actions()),
              Strings({"Недавние", "|", "Отчёт…\tCtrl+P", "Модель SPICE…", "Копировать результаты\tCtrl+Shift+C"}));
    EXPECT_EQ(entries(dialog->EditMenu()->actions()), Strings({"Отменить\tCtrl+Z", "Повторить\tCtrl+Y"}));
    EXPECT_EQ(entries(dialog->ToolsMenu()->actions()),
              Strings({"Подбор сердечника\tCtrl+F", "Графики\tCtrl+G", "Дроссель ККМ\tCtrl+K", "Сравнить\tCtrl+D"}));
    // The two commands of the program's start are commands, not menus.
    for (QAction* action : dialog->MenuBar()->actions().mid(0, 3))
        EXPECT_EQ(action->menu(), nullptr);
    EXPECT_EQ(dialog->windowType(), Qt::Window);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // Each size is drawn for itself, not scaled from another.
    EXPECT_EQ(dialog->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

// While the program runs, its window is an ordinary one: no modality and no owner window, so that
// desktops give it a taskbar entry.
using ProgramRun = UiTest;

TEST_F(ProgramRun, WindowHasNoModalityAndNoOwner)
{
    WriteCatalogue({D2769()});
    CKalvexDlg window(std::make_unique<ScriptedModalWindows>());
    bool checked = false;
    // Should the exit command fail to end the run, this ends it instead, and the test fails.
    QTimer::singleShot(5000, &window, [&] { window.done(-1); });
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowType(), Qt::Window);
        EXPECT_EQ(window.windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
        checked = true;
        QTest::mouseClick(window.Controls().Get(ControlId::Exit), Qt::LeftButton);
    });
    EXPECT_EQ(window.RunUntilExit(), QDialog::Rejected);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(ReadFile(QStringLiteral("Kalvex.ini")).isEmpty());
}

// Dialog units come from the font used: the window keeps the template's proportions.
TEST_F(MainWindowLayout, PlacesFollowTheTemplateInDialogUnits)
{
    const DialogUnits& units = dialog->Units();
    const auto templateRect = [&units](int id) {
        const auto row = std::find_if(MainControls().begin(), MainControls().end(),
                                      [id](const ControlSpec& s) { return s.id == id; });
        return units.Rect(row->x, row->y, row->w, row->h);
    };
    for (int id : {ControlId::L, ControlId::CoreList, ControlId::Calculate, ControlId::DeleteCore, ControlId::Ve})
        EXPECT_EQ(Control(id)->geometry(), templateRect(id)) << id;
    // A caption may only grow to the right from where the template put it.
    for (int id : {ControlId::AddMode, ControlId::UseWireDiameter, ControlId::UimpCaption}) {
        EXPECT_EQ(Control(id)->geometry().topLeft(), templateRect(id).topLeft()) << id;
        EXPECT_EQ(Control(id)->height(), templateRect(id).height()) << id;
        EXPECT_GE(Control(id)->width(), templateRect(id).width()) << id;
    }
    EXPECT_EQ(Control(ControlId::Calculate)->parentWidget()->size(), QSize(units.X(610), units.Y(260)));
}

// Every caption is readable: no text is wider than its control (a two-line label may use both of
// its lines), and no control that grew to fit its text covers another; with the voltage captions
// of either application kind.
TEST_F(MainWindowLayout, NoCaptionIsClippedOrCovered)
{
    const QList<QWidget*> all =
        Control(ControlId::Calculate)->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const int kind : {ControlId::OutputChoke, ControlId::OtherApplication}) {
        Click(kind);
        for (QWidget* control : all) {
            const QString text = ShownText(control);
            if (text.isEmpty())
                continue;
            const QFontMetrics metrics = control->fontMetrics();
            if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
                const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, text);
                EXPECT_LE(needed.width(), label->width()) << text.toStdString();
                EXPECT_LE(needed.height(), label->height()) << text.toStdString();
            } else if (qobject_cast<QLabel*>(control)) {
                EXPECT_LE(metrics.horizontalAdvance(text), control->width()) << text.toStdString();
            } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
                EXPECT_LE(control->sizeHint().width(), control->width()) << text.toStdString();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                for (const QString& line : button->text().split(u'\n'))
                    EXPECT_LT(metrics.horizontalAdvance(line) + 6, button->width()) << text.toStdString();
                EXPECT_LE(metrics.height() * button->text().count(u'\n') + metrics.height(), button->height());
            }
        }
        for (QWidget* a : all) {
            for (QWidget* b : all) {
                if (a < b && !qobject_cast<QGroupBox*>(a) && !qobject_cast<QGroupBox*>(b)) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << ShownText(a).toStdString() << " / " << ShownText(b).toStdString() << " "
                        << a->objectName().toStdString() << " " << b->objectName().toStdString();
                }
            }
        }
        // Nothing grew out of its group's frame.
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
            for (QWidget* control : all) {
                if (control != group && group->geometry().intersects(control->geometry())) {
                    EXPECT_TRUE(group->geometry().contains(control->geometry())) << control->objectName().toStdString();
                }
            }
        }
    }
}

// On a screen of 1024 x 768 pixels, the smallest the program is made for, the window fits with a
// frame of up to 12 pixels a side and a title bar of up to 60 pixels, at the dialog font.
TEST_F(MainWindowLayout, FitsASmallScreenWithItsFrame)
{
    EXPECT_LE(dialog->width() + 2 * 12, 1024);
    EXPECT_LE(dialog->height() + 60 + 12, 768);
}

TEST_F(MainWindowLayout, StylesThatMatter)
{
    EXPECT_EQ(Box(ControlId::L)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(dialog->Controls().Get<QLabel>(ControlId::Lnom)->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(List(ControlId::CoreList)->isEditable());
    EXPECT_TRUE(List(ControlId::MaterialList)->isEditable());
    EXPECT_TRUE(dialog->Controls().Get<QPushButton>(ControlId::Calculate)->isDefault());
    for (int id : {ControlId::Exit, ControlId::Save, ControlId::Load, ControlId::AddCore, ControlId::DeleteCore})
        EXPECT_FALSE(dialog->Controls().Get<QPushButton>(id)->isDefault()) << id;
    EXPECT_EQ(QApplication::focusWidget(), Control(ControlId::Calculate));
}

// Tab goes round the enabled controls in the template's order and never stops on a radio button.
TEST_F(MainWindowLayout, TabFollowsTheKeyboardOrderAndSkipsRadioButtons)
{
    QStringList visited;
    for (int step = 0; step < 20; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* list = qobject_cast<QComboBox*>(focus ? focus->parentWidget() : nullptr))
            focus = list;
        visited << (focus ? focus->objectName() : QStringLiteral("none"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The core boxes are closed outside add mode, and the minimum current while the inductance is given.
    QStringList expected;
    for (int id : {ControlId::Calculate, ControlId::Exit, ControlId::AddCore, ControlId::DeleteCore, ControlId::CoreList,
                   ControlId::AddMode, ControlId::Save, ControlId::Load, ControlId::Uimp, ControlId::Udc, ControlId::j,
                   ControlId::F, ControlId::L, ControlId::dprov, ControlId::Inom, ControlId::MaterialList,
                   ControlId::UseWireDiameter, ControlId::UseMinCurrent, ControlId::stek, ControlId::Calculate})
        expected << QString::number(id);
    EXPECT_EQ(visited, expected);
}

} // namespace
