#pragma once

#include <QPlainTextEdit>

#include <limits>

namespace editor {

/// The source text of a page.
///
/// Texts come out with CR LF line ends, and positions are indexes into `text()`: a line end counts
/// two. On the way in a lone LF is a line end too, and a character outside Windows-1252 becomes a
/// character reference, so one position is always one byte of the file. As an insertion can thus
/// be longer than its argument, ask `selectionStart()` where it ended.
///
/// Change the text through these methods only: Qt's own lose some byte values.
///
/// With a size limit, an edit that would make the text longer than the limit and longer than it
/// was is undone whole, however it was made, and `refused` is signalled.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    /// Joins all edits made while it lives into one `changed` signal, and so into one undo step.
    class SingleChange {
    public:
        explicit SingleChange(Memo& memo);
        ~SingleChange();
        Q_DISABLE_COPY_MOVE(SingleChange)

    private:
        Memo& m_memo;
    };

    explicit Memo(QWidget* parent = nullptr);

    QString text() const;
    /// The text as it is saved.
    QByteArray bytes() const;
    /// Also the number of bytes of `bytes()`.
    qsizetype length() const;
    /// Leaves the caret at the start. The size limit does not apply: this is a page being loaded.
    void setText(QStringView text);
    /// For a new version of the same page: scrolls no further than the caret demands.
    void replaceText(QStringView text, qsizetype caret);

    /// The memo's own lines, in which a lone CR is a character; a line end that closes the text
    /// starts no further line.
    QStringList lines() const;
    /// The position of a line, counted from 0; the end of the text for a line beyond it.
    qsizetype lineStart(qsizetype index) const;
    /// Puts `line` and a line end before line `index`, or after the last line when there is no
    /// such line. The caret ends at the start of the line that follows.
    void insertLine(qsizetype index, QStringView line);
    void addLine(QStringView line);

    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    QString selectedText() const;
    /// Positions beyond the text go to its nearer end, one inside a line end goes behind it.
    void select(qsizetype start, qsizetype length);
    void setCaret(qsizetype position);

    /// The caret ends behind the new text.
    void replaceSelection(QStringView text);
    /// Replaces nothing; the caret ends behind the new text.
    void insertAt(qsizetype position, QStringView text);

    /// In bytes as saved.
    void setSizeLimit(qsizetype limit) { m_sizeLimit = limit; }
    /// Whether the last edit was undone for the size limit. While a `SingleChange` is open its
    /// edits are not judged yet, and this is false.
    bool lastEditRefused() const { return m_lastEditRefused; }

signals:
    /// The text differs from what it was at the last such signal.
    void changed();
    /// An edit was undone because it would have made the text `length` bytes long.
    void refused(qsizetype length);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    qsizetype textPosition(int documentPosition) const;
    int documentPosition(qsizetype textPosition) const;
    void beginChange();
    void announceChange();
    /// Goes back to the text of the last announcement, with the selection from before the edit.
    void restoreAnnouncedText();

    qsizetype m_sizeLimit = std::numeric_limits<qsizetype>::max();
    bool m_loading = false;
    bool m_lastEditRefused = false;
    int m_openChanges = 0;
    QString m_announcedText;
    qsizetype m_announcedLength = 0;
    /// The selection when the outermost open change began, in positions of the document.
    int m_anchorBefore = 0;
    int m_caretBefore = 0;
};

} // namespace editor
