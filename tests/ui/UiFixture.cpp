/*
 * Provides the catalogues, settings files and simulated user actions that the widget tests share.
 * SetUp moves the working directory into a fresh temporary folder, so files written by bare name
 * land where the dialog reads them; TearDown destroys the dialog and then moves back. Start gives
 * the dialog a ScriptedModalWindows and keeps a raw pointer to it in modal, while the dialog owns
 * it. Text and Texts read controls by id, and Click, TypeInto, PressKey and PickEntry drive them
 * through QTest events.
 */
#include "UiFixture.h"

#include <QAction>
#include <QMenuBar>

#include "files/Cp1251Codec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

TestCore D2769()
{
    // Values are written with decimal commas, just as they appear in the catalogue file.
    return {QStringLiteral("D 27,69"), QStringLiteral("27,69"), QStringLiteral("14,1"), QStringLiteral("11,94"),
            QStringLiteral("65,4"), QStringLiteral("63,5")};
}

TestCore WorkedExampleRing()
{
    // Same name as D2769, but with OD 27,7 and H 11,1.
    return {QStringLiteral("D 27,69"), QStringLiteral("27,7"), QStringLiteral("14,1"), QStringLiteral("11,1"),
            QStringLiteral("65,4"), QStringLiteral("63,5")};
}

std::vector<TestCore> EightRings()
{
    // Names mix upper and lower case, so the sorted list order only holds when case is ignored.
    const auto ring = [](const char* name, const char* od, const char* id, const char* h, const char* ae, const char* le) {
        return TestCore{QString::fromUtf8(name), QString::fromUtf8(od), QString::fromUtf8(id), QString::fromUtf8(h),
                        QString::fromUtf8(ae), QString::fromUtf8(le)};
    };
    // File order differs from list order on purpose.
    return {ring("H 70", "70", "35", "20", "330", "160"),   ring("b 20", "20", "11", "7", "22", "48"),
            D2769(),                                         ring("A 10", "10,8", "4,57", "4,6", "9,57", "23"),
            ring("g 60", "60", "30", "15", "210", "140"),    ring("C 30", "30", "15", "10", "70", "70"),
            ring("E 40", "40", "24", "15", "115", "98"),     ring("F 50", "50", "30", "14", "130", "124")};
}

void UiTest::SetUp()
{
    // ASSERT so that the directory is never changed to an invalid folder; the old path is kept for
    // TearDown.
    ASSERT_TRUE(folder.isValid());
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
}

void UiTest::TearDown()
{
    // The dialog is destroyed while the working directory is still the test's folder.
    dialog.reset();
    QDir::setCurrent(previousFolder);
}

void UiTest::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    // Truncate makes a second write replace the file rather than extend it; the ASSERT ends the
    // helper if the open fails.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void UiTest::WriteCatalogue(const std::vector<TestCore>& cores)
{
    QString text;
    for (const TestCore& c : cores)
        text += QStringLiteral("[%1]\r\nOD = %2\r\nID = %3\r\nH = %4\r\nAe = %5\r\nle = %6\r\n\r\n")
                    .arg(c.name, c.OD, c.ID, c.H, c.Ae, c.le);
    WriteFile(QStringLiteral("BaseRingCores.txt"), EncodeCp1251(text));
}

QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

void UiTest::WriteSettings(std::initializer_list<std::pair<const char*, const char*>> changes)
{
    QMap<QString, QString> changed;
    for (const auto& [key, value] : changes)
        changed.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    // Every key is written, in this fixed order, so keys in changes that are not listed here are
    // never written.
    const std::pair<const char*, const char*> defaults[] = {
        {"core", "D 27,69"}, {"mater", "125u Kool Mu Magnetics"}, {"L", "20"}, {"Uimp", "24"}, {"Udc", "12"},
        {"Inom", "10"},      {"Imin", "1"},  {"F", "100"}, {"j", "7"}, {"dprov", "1"}, {"stek", "1"},
        {"use_D", "0"},      {"us_Imin", "0"}, {"another", "0"}};
    QString text = QStringLiteral("[INI_DATA]\r\n");
    for (const auto& [key, value] : defaults) {
        const QString k = QString::fromUtf8(key);
        // A replacement overrides the default: {"stek", "7"} gives the line "stek\t= 7\r\n".
        text += k + QStringLiteral("\t= ") + changed.value(k, QString::fromUtf8(value)) + QStringLiteral("\r\n");
    }
    WriteFile(QStringLiteral("Kalvex.ini"), EncodeCp1251(text));
}

QByteArray UiTest::ReadFile(const QString& name) const
{
    QFile file(name);
    // A missing or unreadable file reads as an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

CKalvexDlg& UiTest::Start()
{
    auto scripted = std::make_unique<ScriptedModalWindows>();
    // The pointer is taken before the move, because after it the dialog owns the object.
    modal = scripted.get();
    dialog = std::make_unique<CKalvexDlg>(std::move(scripted));
    // OnInitDialog is called directly, so the files must already exist at this point.
    dialog->OnInitDialog();
    dialog->show();
    dialog->activateWindow();
    // EXPECT rather than ASSERT, because this function returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return *dialog;
}

QString UiTest::Text(int id) const
{
    // Line edits, labels and combo boxes are tried in that order; any other control records a
    // failure and yields an empty text.
    QWidget* control = Control(id);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentText();
    ADD_FAILURE() << "no text control " << id;
    return {};
}

QStringList UiTest::Texts(std::initializer_list<int> ids) const
{
    QStringList texts;
    for (int id : ids)
        texts << Text(id);
    return texts;
}

void UiTest::SnapshotAtEachWindow(std::initializer_list<int> ids)
{
    // The ids are copied into a vector, because the initializer_list does not outlive this call
    // while the lambda does.
    const std::vector<int> list(ids);
    modal->snapshot = [this, list] {
        QStringList texts;
        for (int id : list)
            texts << Text(id);
        return texts;
    };
}

void UiTest::Click(int id) { QTest::mouseClick(Control(id), Qt::LeftButton); }

void UiTest::TypeInto(int id, const QString& text)
{
    QWidget* control = Control(id);
    QWidget* target = control;
    // For an editable list the keys go to its line edit.
    if (auto* list = qobject_cast<QComboBox*>(control))
        target = list->lineEdit();
    target->setFocus();
    // Ctrl+A followed by Delete clears the old text before typing, as a user would.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    TypeChars(target, text);
}

void TypeChars(QWidget* target, const QString& text)
{
    // Letters beyond ASCII have no key code of their own: they arrive as text, as from a Russian layout.
    for (QChar c : text) {
        // ASCII characters are sent as key codes; all others are sent as text with
        // Qt::Key_unknown.
        if (c.unicode() < 128)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void UiTest::PressKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = Control(id);
    if (auto* list = qobject_cast<QComboBox*>(target))
        target = list->lineEdit();
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

void UiTest::TriggerCommand(const QString& text)
{
    // findChildren searches recursively, so actions inside menus are found as well; only the first
    // action with that exact text is triggered.
    for (QAction* action : dialog->MenuBar()->findChildren<QAction*>())
        if (action->text() == text) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no command " << text.toStdString();
}

void UiTest::PickEntry(int listId, int index)
{
    QComboBox* list = List(listId);
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The popup must be exposed before the click, or the item's rectangle would not yet be valid
    // to click on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // The click lands at the centre of the item, in viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}
