// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_menus.h"

#include "app/help_search_field.h"
#include "model/app_model.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

namespace reelmend {

// The actions call the model by reference but are connected with it as context, so Qt drops those
// connections if the model is destroyed first. The menus belong to the window's menu bar.
void installApplicationMenus(QMainWindow& window, AppModel& model, HelpTopicNotifier& helpTopics) {
    QMenu* file =
        window.menuBar()->addMenu(QCoreApplication::translate("ApplicationMenus", "&File"));
    QAction* add =
        file->addAction(QCoreApplication::translate("ApplicationMenus", "Add AVI Files…"), &model,
                        [&model] { model.chooseFiles(); });
    // Object names let an action be looked up independently of its translated text.
    add->setObjectName(QStringLiteral("addFilesAction"));
    add->setShortcut(QKeySequence::Open);
    // Qt's dialogs pick either files or one folder, so a folder has an item of its own.
    QAction* addFolder =
        file->addAction(QCoreApplication::translate("ApplicationMenus", "Add Folder…"), &model,
                        [&model] { model.chooseFolder(); });
    addFolder->setObjectName(QStringLiteral("addFolderAction"));
    // Qt reads Ctrl as the Command key on macOS, so one sequence serves each platform.
    addFolder->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QAction* addPrinter =
        file->addAction(QCoreApplication::translate("ApplicationMenus", "Add Printer…"), &model,
                        [&model] { model.showAddPrinter(); });
    addPrinter->setObjectName(QStringLiteral("addPrinterAction"));
    // The selected row's movie as a small MP4; offered while that row has one and no share runs.
    QAction* share =
        file->addAction(QCoreApplication::translate("ApplicationMenus", "Share Video…"), &model,
                        [&model] { model.showShareForSelection(); });
    share->setObjectName(QStringLiteral("shareVideoAction"));
    // The share action is the connection's context, so this lambda is not called once the action
    // is gone.
    const auto offerShare = [&model, share] { share->setEnabled(model.canShareSelection()); };
    QObject::connect(&model, &AppModel::canShareSelectionChanged, share, offerShare);
    // The signal reports changes only, and a new action starts out enabled. Without this first
    // call, sharing would be offered before the model had said it was possible.
    offerShare();
    file->addSeparator();
    QAction* quit = file->addAction(QCoreApplication::translate("ApplicationMenus", "Quit"), qApp,
                                    &QApplication::quit);
    quit->setShortcut(QKeySequence::Quit);
    // On macOS an action with this role moves to the application menu. Setting it outright avoids
    // relying on Qt's guess from the text, which a translation could defeat.
    quit->setMenuRole(QAction::QuitRole);

    QMenu* help =
        window.menuBar()->addMenu(QCoreApplication::translate("ApplicationMenus", "&Help"));
    // The menu's own items leave a banner on screen; the window's buttons dismiss it.
    QAction* overview =
        help->addAction(QCoreApplication::translate("ApplicationMenus", "Quillbrook Reelmend Help"),
                        &model, [&model] { model.showHelpTopic(std::nullopt); });
    // Passing no topic asks for help in general rather than for one page.
    overview->setObjectName(QStringLiteral("helpAction"));
    overview->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(QStringLiteral("Ctrl+?"))});

    auto* search = new QWidgetAction(help);
    auto* field = new HelpSearchField(helpTopics, help);
    // The action takes ownership of the field here, so it needs no deletion of its own.
    search->setDefaultWidget(field);
    // Picking a topic inside an embedded widget does not trigger a menu action, so the menu would
    // stay open unless closed here.
    QObject::connect(field, &HelpSearchField::topicPicked, help, &QMenu::close);
    help->addAction(search);
    help->addSeparator();

    QAction* updates =
        help->addAction(QCoreApplication::translate("ApplicationMenus", "Check for Updates…"),
                        &model, [&model] { model.checkForUpdatesNow(); });
    updates->setObjectName(QStringLiteral("checkForUpdatesAction"));
    // This role also places the item in the application menu on macOS, where Qt has no dedicated
    // role for updates.
    updates->setMenuRole(QAction::ApplicationSpecificRole);
    // Whether updates can be checked is read once, while the menu is built; the item does not
    // follow later changes.
    updates->setVisible(model.updates().checksForUpdates());
    QAction* about = help->addAction(
        QCoreApplication::translate("ApplicationMenus", "About Quillbrook Reelmend"), &model,
        [&model] { model.setShowingAbout(true); });
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);
}

} // namespace reelmend
