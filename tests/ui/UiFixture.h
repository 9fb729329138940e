#pragma once

#include "QtPrinters.h"
#include "ScriptedModalWindows.h"
#include "calc/ChokeDesign.h"
#include "ui/shared/ControlIds.h"
#include "ui/main/KalvexDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

// Texts written in UTF-8, as a list.
QStringList Strings(std::initializer_list<const char*> texts);

// Types the text key by key into the widget.
void TypeChars(QWidget* target, const QString& text);

// One ring of a test catalogue, values as typed in the file.
struct TestCore {
    QString name, OD, ID, H, Ae, le;
};

// The reference ring of the default design, as the shipped catalogue lists it.
TestCore D2769();
// The ring of the worked example of a complete run.
TestCore WorkedExampleRing();
// Eight rings whose sorted order puts "G 60" seventh and "D 27,69" fourth.
std::vector<TestCore> EightRings();

// Every widget test runs in a folder of its own, with a scripted stand-in for every modal window.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Windows-1251 files in the test's folder.
    void WriteFile(const QString& name, const QByteArray& bytes);
    void WriteCatalogue(const std::vector<TestCore>& cores);
    // A settings file with the default inputs, the given keys replaced (texts in UTF-8).
    void WriteSettings(std::initializer_list<std::pair<const char*, const char*>> changed = {});
    QByteArray ReadFile(const QString& name) const;

    // Prepares the dialog as the program does and shows it as the active window.
    CKalvexDlg& Start();

    QWidget* Control(int id) const { return dialog->Controls().Get(id); }
    QLineEdit* Box(int id) const { return dialog->Controls().Get<QLineEdit>(id); }
    QComboBox* List(int id) const { return dialog->Controls().Get<QComboBox>(id); }
    QString Text(int id) const;
    // The texts of the controls named, in that order.
    QStringList Texts(std::initializer_list<int> ids) const;
    void SnapshotAtEachWindow(std::initializer_list<int> ids);

    // A user's actions.
    void Click(int id);
    void TypeInto(int id, const QString& text); // replaces the box's text as a user would
    void PressKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void PickEntry(int listId, int index);      // through the drop-down, as with the mouse
    // The command of that text, wherever it stands: on the menu bar or in one of its menus.
    void TriggerCommand(const QString& text);

    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<CKalvexDlg> dialog;
    ScriptedModalWindows* modal = nullptr;
};
