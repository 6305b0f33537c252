/*
 * Tests form controls through the Qt widgets a user would touch and the submissions that result.
 * The fixture builds controls from attribute text, puts them on a panel that is the host's parent
 * widget, and has the host callback write each submission as one line of method, action and
 * values. Most tests build a form, act on its widgets and compare that line or the widget's state.
 * A control's widget is reached through widget(), which sizes and places the control first.
 */
#include "engine/forms/form_list.h"

#include "engine/forms/control_look.h"
#include "engine/parse/tokenizer.h"
#include "tests/support/sandbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace engine {
namespace {

// The tag name is always input, even for the attributes of a form, select or text area, because
// only the attribute list is used. The tag is a named variable so that its text outlives the
// tokenizer reading it.
TAttributeList attributes(const std::string& text)
{
    const std::string tag = "<input " + text + '>';
    Tokenizer tokenizer(tag);
    tokenizer.NextToken();
    return tokenizer.attributes();
}

class Forms : public testing::Test {
protected:
    Forms()
    {
        panel.resize(600, 400);
        forms.host = {
            &panel, "Courier New",
            [this](const QString& action, const QString& method, const QStringList& results) {
                submissions << method + ' ' + action + ' ' + results.join(u'&');
            }};
    }

    TFormControlObj& input(const std::string& text) { return forms.addInput(attributes(text)); }

    /// An option is its letter; a capital one is selected.
    TFormControlObj& select(const std::string& text, const std::string& options)
    {
        TListBoxFormControlObj& list = forms.addSelect(attributes(text));
        // The option b gets the value "x", so a test can tell a submitted value from a submitted
        // text; the others have an empty value and are sent by their text. Capitals sort before
        // 'a', so "AbC" selects A and C.
        for (const char letter : options)
            list.AddOption({&letter, 1}, letter == 'b' ? "x" : "", letter < 'a');
        // Resetting after the last option puts the control into the state the page describes.
        list.ResetControl();
        return list;
    }

    TFormControlObj& textArea(const std::string& text, const std::vector<std::string>& lines = {})
    {
        TTextAreaFormControlObj& area = forms.addTextArea(attributes(text));
        for (const std::string& line : lines)
            area.AddLine(line);
        area.ResetControl();
        return area;
    }

    void addEveryKind()
    {
        input("name=q value=abc");
        input("type=HIDDEN name=k value=1");
        input("type=checkbox name=c value=on");
        input("type=checkbox name=d checked");
        select("name=m multiple", "AbC");
        select("name=s size=2", "AbC");
        select("name=o", "abc");
        // The byte F3 comes back as "ó" in pageValues, which shows that page text is decoded
        // before it is submitted.
        textArea("name=t", {"one", "tw\xF3", ""});
    }

    template <typename Widget>
    Widget* widget(TFormControlObj& control)
    {
        // Sizing and placing come before the request for the platform widget. The cast gives null
        // when the control has another kind of widget, so the caller must name the right one.
        forms.SizeControls();
        control.placeAt({0, 0});
        return qobject_cast<Widget*>(control.PlatformControl());
    }

    void click(TFormControlObj& control) { widget<QAbstractButton>(control)->click(); }

    QString submit(TFormControlObj& button)
    {
        click(button);
        // Taking the line out leaves nothing behind to be mistaken for the next submission; an
        // empty string means the click submitted nothing.
        return submissions.isEmpty() ? QString() : submissions.takeLast();
    }

    // What addEveryKind submits untouched: a checked box without a value sends an empty one, the
    // single-choice list s keeps only the last of its two selected options, and o, with none
    // selected, sends its first. Each line of the text area is a value of its own.
    const QString pageValues = "q=abc&k=1&d=&m=A&m=C&s=C&o=a&t=one&t=twó&t=";
    const ControlLook look{"Courier New", nullptr};
    QWidget panel;
    // Declared after the panel, so it is destroyed while the panel still exists.
    FormList forms;
    QStringList submissions;
};

TEST_F(Forms, SubmitWhatTheUserEnteredUntilReset)
{
    forms.openForm(attributes("method=post action=go.cgi"));
    TFormControlObj& go = input("type=submit name=go value=Find");
    TFormControlObj& reset = input("type=reset name=r");
    addEveryKind();
    EXPECT_EQ(submit(go), "Post go.cgi " + pageValues + "&go=Find");

    // The widgets carry their control's name as object name. Typing goes in at the start of the
    // text, hence "x abc" and "zone".
    QTest::keyClicks(panel.findChild<QLineEdit*>("q"), "x ");
    panel.findChild<QAbstractButton*>("c")->click();
    panel.findChild<QAbstractButton*>("d")->click();
    panel.findChild<QListWidget*>("m")->item(1)->setSelected(true);
    panel.findChild<QListWidget*>("s")->setCurrentRow(0);
    panel.findChild<QComboBox*>("o")->setCurrentIndex(1);
    QTest::keyClicks(panel.findChild<QPlainTextEdit*>("t"), "z");
    // Unchecking d removes it altogether, and the choice of b in m and o is sent as "x". The empty
    // last line of t is no longer sent once the text was edited, but returns after the reset.
    EXPECT_EQ(submit(go), "Post go.cgi q=x abc&k=1&c=on&m=A&m=x&m=C&s=A&o=x&t=zone&t=twó&go=Find");

    click(reset);
    EXPECT_EQ(submit(go), "Post go.cgi " + pageValues + "&go=Find");
}

TEST_F(Forms, ControlsOutsideAFormShareOneAndNeedNoWidgetToBeSubmitted)
{
    forms.openForm(attributes("method=post"));
    // These belong to a closed form, so none of their values may show up below. They also make the
    // widget count telling: one widget for each would go far beyond 200.
    for (int count = 0; count < 5000; ++count)
        textArea("name=other", {"text"});
    forms.closeForm();
    addEveryKind();
    TFormControlObj& go = input("type=submit");

    // The method falls back to Get outside the posted form, and the empty action leaves two
    // blanks. The nameless button adds no value.
    EXPECT_EQ(submit(go), "Get  " + pageValues);
    EXPECT_LT(panel.children().size(), 200);
    forms.clear();
    EXPECT_TRUE(panel.children().isEmpty());
}

TEST_F(Forms, RadioButtonsAreGroupedByFormAndName)
{
    input("type=radio name=r value=elsewhere checked");
    TFormControlObj& goElsewhere = input("type=submit");
    forms.openForm(attributes("method=put"));
    TFormControlObj& second = input("type=radio name=R value=2");
    input("type=radio name=other value=3 checked");
    // Unchecked and nameless, these add nothing to the submission; they only put distance between
    // the two buttons of the group.
    for (int count = 0; count < 200; ++count)
        input("type=checkbox");
    TFormControlObj& outOfView = input("type=radio name=r value=1 checked");
    TFormControlObj& go = input("type=submit");

    // R and r are one group, so this click unchecks the button beyond the checkboxes before its
    // widget is first asked for. The second click must leave the button checked. The r outside the
    // form keeps its own state.
    click(second);
    click(second);
    EXPECT_EQ(submit(go), "Get  R=2&other=3");
    EXPECT_FALSE(widget<QAbstractButton>(outOfView)->isChecked());
    EXPECT_EQ(submit(goElsewhere), "Get  r=elsewhere");
}

TEST_F(Forms, EnterSubmitsOnlyFromTheSoleVisibleControl)
{
    input("type=hidden name=k");
    // An image input behaves as a text field here. With maxlength 2 the c is dropped, and Enter
    // submits because the hidden control does not count as visible.
    auto* edit = widget<QLineEdit>(input("type=image name=q maxlength=2"));
    QTest::keyClicks(edit, "abc\r");
    EXPECT_EQ(submissions, QStringList{"Get  k=&q=ab"});

    // With a second visible control Enter does nothing, and with an empty callback the click
    // reports nothing, so the count stays at one.
    TFormControlObj& go = input("type=submit");
    QTest::keyClick(edit, Qt::Key_Return);
    forms.host.OnSubmit = {};
    click(go);
    EXPECT_EQ(submissions.size(), 1);
}

TEST_F(Forms, APasswordIsShownAsStarsAndALongValueIsKept)
{
    // maxlength does not cut a value set by the page: three stars appear although the limit is 2.
    EXPECT_EQ(widget<QLineEdit>(input("type=password value=abc maxlength=2"))->displayText(),
              "***");
}

TEST_F(Forms, ControlsHaveTheirSizesAndSaneOnesForAbsurdNumbers)
{
    const auto [width, height] = std::pair(look.letter.width(), look.letter.height());
    // A negative size falls back to 20 letters and a huge one stops at 200, as columns do from 30
    // to 200 and rows from 5 to 100. Nine options without a size give 8 rows and 14 pixels more
    // width than a list that shows all its options.
    const std::pair<TFormControlObj&, QSize> cases[] = {
        {input("size=7"), {7 * width + 5, 20}},
        {input("size=-7"), {20 * width + 5, 20}},
        {input("size=2000000000"), {200 * width + 5, 20}},
        {input("type=reset"), {20, panel.fontMetrics().height() + 8}},
        {input("type=checkbox"), {13, 13}},
        {input("type=radio"), {13, 14}},
        {select("multiple", ""), {3 * width + 17, height + 2}},
        {select("multiple size=1", "a"), {3 * width + 17, height + 2}},
        {select("multiple", "abcdefghi"), {3 * width + 31, 8 * height + 2}},
        {select("size=2000000000", "a"), {3 * width + 17, 100 * height + 2}},
        {textArea("rows=-1 cols=0"), {30 * width + 21, 5 * height + 21}},
        {textArea("rows=99999 cols=99999"), {200 * width + 21, 100 * height + 21}},
    };
    for (const auto& [control, size] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        EXPECT_EQ(widget<QWidget>(control)->size(), size);
        EXPECT_EQ(control.size(), size);
    }
}

TEST_F(Forms, TheRowsAndColumnsAskedForFitWithoutScrolling)
{
    // Qt works out scroll ranges when a visible widget is laid out, so the panel is shown and its
    // events are run before the ranges are read. A maximum of 0 means that everything fits.
    panel.show();
    auto* list = widget<QListWidget>(select("size=3", "abc"));
    auto* memo = widget<QPlainTextEdit>(textArea("rows=2 cols=4", {"WWWW", "WWWW"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace engine
