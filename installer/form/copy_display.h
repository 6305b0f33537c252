#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace installer {

/// The name of the file in hand above a gauge. Every change is painted at once.
class CopyDisplay : public QFrame {
public:
    explicit CopyDisplay(QWidget* parent);

    /// Empties the gauge. With a total of 0 it shows no progress until `showComplete`.
    void reset(qint64 totalBytes);
    void showFile(const QString& caption);
    void showProgress(qint64 copiedBytes);
    void showComplete();

private:
    QLabel* filecop;
    QProgressBar* Gauge1;
    int m_maxValue = 0;
};

} // namespace installer
