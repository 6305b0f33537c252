#pragma once

#include "shared/formats/publication_file.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QLineEdit;

namespace editor {

/// The viewer's options and the installation's settings of a publication.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPage(QWidget* parent = nullptr);

    QMap<shared::PubKey, QString> values() const;
    /// A control whose key is absent becomes empty or clear.
    void load(const shared::Publication& publication);

signals:
    void edited();

private:
    std::map<shared::PubKey, QCheckBox*> m_boxes;
    std::map<shared::PubKey, QLineEdit*> m_edits;
};

} // namespace editor
