/*
 * Declares a dialog around a RecentList: callers fill it through add and load, show it with
 * present and get the chosen path through OnOpen.
 */
#pragma once

#include "editor/recent/recent_list.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;

namespace editor {

/// The Recent Files window. It stays above its parent, and closing only hides it.
class TrecFiles : public QDialog {
    Q_OBJECT

public:
    explicit TrecFiles(QWidget* parent);

    std::function<void(const QString& path)> OnOpen;

    bool isEmpty() const { return m_list.paths().isEmpty(); }
    void add(const QString& path);
    void load(const QString& file);
    void save() const { m_list.save(); }

    void present();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, const QString& hint,
                           void (TrecFiles::*click)());
    void showList();

    void OpenBtnClick();
    void recentFilesDblClick();
    void CancelBtnClick();
    void ClearBtnClick();
    void FormResize();

    RecentList m_list;
    QListWidget* recentFiles;
    // Must stay declared before the buttons: members are initialised in this order, and addButton
    // makes each button a child of the panel.
    QWidget* m_buttonPanel;
    QPushButton* OpenBtn;
    QPushButton* CancelBtn;
    QPushButton* ClearBtn;
};

} // namespace editor
