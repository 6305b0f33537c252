/*
 * Dialogs for links, names, inline images, pop-up notes and the placement of a video. The link and
 * image dialogs build a tag in TagText, the video dialog fills AviPlacement, and the other two
 * only check their text in confirm() and build nothing. Checks often run on the text as derived
 * for the page, such as a link target or a bare file name, and not on the raw field. The note
 * editor keeps its own length limit by trimming after each change, so that confirm() doesn't have
 * to.
 */
#include "editor/tags/dialogs/link_dialogs.h"

#include "editor/tags/dialogs/controls.h"
#include "editor/tags/key_strokes.h"
#include "editor/tags/markup/attributes.h"
#include "editor/tags/markup/text_tags.h"
#include "editor/tags/markup/value_lists.h"
#include "platform/desktop.h"
#include "shared/utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace editor {
namespace {

constexpr int maxNoteLength = 250;
constexpr QLatin1String pixelHint("Set in pixels");

/// One wrapped paragraph of limited length.
class NoteEdit : public QPlainTextEdit {
public:
    NoteEdit()
    {
        setObjectName("Memo1");
        // Tab moves on to the next control and so can't put a tab character into the note.
        setTabChangesFocus(true);
        // The signal comes after the change, so typing, pasting and dropping meet the same limit.
        // Removing the excess raises it once more, but that call finds nothing left to drop.
        connect(this, &QPlainTextEdit::textChanged, this, [this] { dropExcess(); });
    }

    QSize sizeHint() const override
    {
        constexpr int digits = 50;
        constexpr int lines = 8;
        return {digits * fontMetrics().horizontalAdvance(u'0'), lines * fontMetrics().height()};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // An ignored key event goes on to the parent widget, so Enter can reach the dialog and
        // doesn't start a second paragraph.
        if (isEnterKey(event->key()))
            event->ignore();
        else
            QPlainTextEdit::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        // By the time of the release dropExcess() has cut the text back to the limit, so a full
        // note has exactly 250 characters and a test for more would never succeed.
        if (length() >= maxNoteLength)
            platform::beep();
        QPlainTextEdit::keyReleaseEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        // \R takes a carriage return and line feed as one break, so two lines joined by that pair
        // end up with a single space between them.
        static const QRegularExpression lineBreak(R"(\R)");
        insertPlainText(source->text().replace(lineBreak, " "));
    }

private:
    // QTextDocument counts the final paragraph separator too: an empty document has a
    // characterCount() of 1.
    int length() const { return document()->characterCount() - 1; }

    /// What has just been entered ends at the caret, so the older text stays whole.
    void dropExcess()
    {
        // With 248 characters and the caret at 100, pasting 5 gives 253 and a caret at 105. The
        // excess is 3, so positions 102 to 105 go, which are the last three pasted characters.
        const int excess = length() - maxNoteLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = textCursor();
        // Keeps the start of the selection from going below zero: with the caret at 1 and an
        // excess of 3 the caret moves to 3, and positions 0 to 3 are removed.
        cursor.setPosition(std::max(cursor.position(), excess));
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        // Joins the removal to the edit that caused it, so one undo takes back both.
        cursor.joinPreviousEditBlock();
        cursor.removeSelectedText();
        cursor.endEditBlock();
    }
};

} // namespace

TLink::TLink(QWidget* owner)
    : TagDialog("LINK", owner),
      EHREF(textField("EHREF", "Gives the URI of the head anchor of a hyperlink")),
      EName(textField("EName", "Gives the name of the anchor, and makes it available as a head "
                               "of a hyperlink")),
      ETitle(textField("ETitle", "Suggest a title for the destination resource")),
      CRelO(choiceList("CRelO", llenarRel())), CRelR(choiceList("CRelR", llenarRel())),
      EShape(textField("EShape", "Define a rectangular region: left,top,right,bottom"))
{
    setHint(CRelO, "Gives the relationship(s) describe by the hyperlink");
    setHint(CRelR, "Same as the REL attribute, but in the reverse direction");
    addRow(form(),
           "&HREF:", {EHREF, fileButton("Simage", EHREF, pageFilter, [this](const QString& path) {
                          // Kept apart from the field, whose text the user can still edit;
                          // splitLinkAddress() and linkTarget() are given both.
                          m_chosenFile = path;
                      })});
    form()->addRow("&Name:", EName);
    form()->addRow("&Title:", ETitle);
    form()->addRow("&Relationship:", CRelO);
    form()->addRow("Re&verse Relationship:", CRelR);
    form()->addRow("&Shape:", EShape);
}

void TLink::prepare()
{
    // Mode "b" leaves only row 0, the address. The loop relies on that row being added first.
    for (int row = 1; row < form()->rowCount(); ++row)
        form()->setRowVisible(row, TagText != "b");
}

bool TLink::confirm()
{
    // The address passes two stages: its file part must be a valid file name, then the finished
    // target must be present and fit for quotes. Presence is tested on the target because that is
    // what the link needs, not merely some text in the field.
    if (!accepts(EHREF, fileNameFault(splitLinkAddress(EHREF->text(), m_chosenFile).file)))
        return false;
    const QString address = linkTarget(EHREF->text(), m_chosenFile);
    if (!require(EHREF, address, missingValue) || !acceptsQuoted(EHREF, address))
        return false;
    for (QLineEdit* field : {EName, ETitle, EShape}) {
        if (!acceptsQuoted(field, shared::TrimBlanks(field->text())))
            return false;
    }
    // Until here TagText held the mode that prepare() reads; now the result replaces it.
    TagText = linkTag({.address = EHREF->text(),
                       .chosenFile = m_chosenFile,
                       .name = EName->text(),
                       .title = ETitle->text(),
                       .relationship = CRelO->currentText(),
                       .reverseRelationship = CRelR->currentText(),
                       .shape = EShape->text()});
    return true;
}

// The label is made by labelFor() because QFormLayout sets a buddy only for labels it creates from
// a string. Without one the mnemonic would not lead to the field.
TFName::TFName(QWidget* owner)
    : TagDialog({}, owner), EName(textField("EName")), Lname(labelFor(EName, "&Name:"))
{
    Lname->setObjectName("Lname");
    form()->addRow(Lname, EName);
}

bool TFName::confirm()
{
    if (!require(EName, missingName))
        return false;
    // A comment has rules of its own and is checked exactly as typed; for other uses the trimmed
    // name must fit between quotes.
    if (use == Use::Comment)
        return accepts(EName, commentFault(EName->text()));
    return acceptsQuoted(EName, shared::TrimBlanks(EName->text()));
}

TimagenN::TimagenN(QWidget* owner)
    : TagDialog("Inline Image", owner), EImage(textField("EImage")), EText(textField("EText")),
      Calignment(choiceList("Calignment", {"Top", "Middle", "Bottom", "Left", "Right"})),
      _border(checkBox("_border", "&Border")), CMap(checkBox("CMap", "Image &Map"))
{
    addRow(form(), "Image &Src:", {EImage, fileButton("Simage", EImage, imageFilter)});
    form()->addRow("Alt. &Text:", EText);
    addRow(form(), "&Alignment:", {Calignment});
    form()->addRow(QString(), sideBySide({_border, CMap}));
}

bool TimagenN::confirm()
{
    if (!acceptsFileName(EImage, EImage->text()))
        return false;
    const QString source = bareFileName(EImage->text());
    // The source must be present as a bare name, while the alternative text is only checked for
    // quoting and has no require().
    if (!require(EImage, source, missingName) || !acceptsQuoted(EImage, source) ||
        !acceptsQuoted(EText, shared::TrimBlanks(EText->text())))
        return false;
    TagText = imageTag({.source = EImage->text(),
                        .alignment = Calignment->currentText(),
                        .alternativeText = EText->text(),
                        .imageMap = CMap->isChecked(),
                        .border = _border->isChecked()});
    return true;
}

TpopUpF::TpopUpF(QWidget* owner)
    : TagDialog("Pop-up text (<250 char.)", owner, ButtonPlaces::CancelThenOk), Memo1(new NoteEdit)
{
    form()->addRow(Memo1);
}

QString TpopUpF::note() const
{
    // toRawText() keeps non-breaking spaces, which toPlainText() would turn into ordinary ones.
    return Memo1->document()->toRawText();
}

bool TpopUpF::confirm()
{
    // The check covers the complete target that popUpTarget() makes from the note, not the note
    // alone.
    return acceptsQuoted(Memo1, popUpTarget(note()));
}

TaviFORM::TaviFORM(QWidget* owner)
    : TagDialog("AVI Size & Position", owner), _left(numberField("_left", pixelHint)),
      _top(numberField("_top", pixelHint)), _width(numberField("_width", pixelHint)),
      _height(numberField("_height", pixelHint))
{
    auto* position = new QFormLayout;
    position->addRow("&Left:", _left);
    position->addRow("&Top:", _top);
    auto* size = new QFormLayout;
    size->addRow("&Width:", _width);
    size->addRow("&Height:", _height);
    form()->addRow(columns({position, size}));
}

bool TaviFORM::confirm()
{
    QString placement;
    // The order is fixed as left, top, width, height, with a comma after each. An empty field
    // keeps its comma, so 10, 20, nothing and 120 give "10,20,,120," and the later numbers don't
    // shift.
    for (const QLineEdit* field : {_left, _top, _width, _height})
        placement += shared::TrimBlanks(field->text()) + ',';
    // The file name is added just for the check, to test the text as a whole; AviPlacement gets
    // the numbers without it and ends in a comma. _left stands for all four fields here.
    if (!acceptsQuoted(_left, placement + videoFile))
        return false;
    AviPlacement = placement;
    return true;
}

} // namespace editor
